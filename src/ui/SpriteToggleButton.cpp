/*
 * Flips a state on each accepted click and shows it as frame 0 or 1 of the sheet. The flip comes
 * before the base click, so the new frame is already set when the callback runs.
 */
#include "ui/SpriteToggleButton.h"

#include "ui/SpriteAnimation.h"

namespace velmora {

bool SpriteToggleButton::initWithParams(SpriteAnimation* twoFrames, bool state)
{
    m_State = state;
    return SpriteButton::initWithParams(twoFrames, true, false, 0, false);
}

void SpriteToggleButton::updateDisplay()
{
    if (auto* frames = dynamic_cast<SpriteAnimation*>(getSheet()))
        frames->changeFrame(m_State ? 1 : 0);
}

void SpriteToggleButton::touchEvent()
{
    m_State = !m_State;
    updateDisplay();
    SpriteButton::touchEvent();
}

} // namespace velmora

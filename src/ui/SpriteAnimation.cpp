/*
 * Steps through the frames of one texture by moving the visible rectangle. `runAnimation`
 * schedules `update` for every engine frame; it gathers time, advances the frame and cancels the
 * schedule once the loops are used up. `changeFrame` picks a frame directly and needs no running
 * animation.
 */
#include "ui/SpriteAnimation.h"

#include <algorithm>

namespace velmora {

bool SpriteAnimation::initWithParams(Texture* texture, int frameWidth, int frameHeight, int delayMs, int frameCount)
{
    if (!Sprite::init(texture) || frameWidth < 1)
        return false;

    m_FrameWidth = frameWidth;
    m_FrameHeight = frameHeight;
    m_DelayMs = delayMs;
    m_Columns = std::max(1, static_cast<int>(width()) / frameWidth); // a stand-in may be narrower than one frame
    m_FrameCount = frameCount == kAllColumns ? m_Columns : frameCount;
    render();
    return true;
}

void SpriteAnimation::runAnimation(int loops, bool resetOnEnd, bool hideOnEnd, int)
{
    // The current frame and elapsed time are left alone, so a run continues from the frame that is
    // showing.
    m_LoopsLeft = loops;
    m_ResetOnEnd = resetOnEnd;
    m_HideOnEnd = hideOnEnd;
    schedules().every("frames", Scheduler::kEveryFrame, [this](float dt) { update(dt); });
    render();
}

void SpriteAnimation::stopAnimation()
{
    schedules().cancel("frames");
}

void SpriteAnimation::changeFrame(int frame)
{
    m_Frame = frame;
    render();
}

void SpriteAnimation::render()
{
    // With 4 columns, frame 6 is column 2 of row 1, both counted from 0.
    const int column = m_Frame % m_Columns;
    const int row = m_Frame / m_Columns;
    setTextureRect({m_FrameWidth * column, m_FrameHeight * row, m_FrameWidth, m_FrameHeight});
}

void SpriteAnimation::update(float dt)
{
    // Time does not count while hidden, so the animation later goes on from the same frame.
    if (!isVisible())
        return;
    m_ElapsedMs += static_cast<int>(dt * 1000);
    // The delay must be exceeded: at 16 ms a tick, a delay of 100 advances on the seventh tick, at
    // 112, and the extra 12 are dropped.
    if (m_ElapsedMs <= m_DelayMs)
        return;

    m_ElapsedMs = 0;
    m_Frame = m_Frame + 1 < m_FrameCount ? m_Frame + 1 : 0;
    // A loop is counted when the frame wraps to 0, so a loop count of 0 also ends after one pass.
    const bool ended = m_Frame == 0 && m_LoopsLeft != kForever && --m_LoopsLeft <= 0;
    // Without a reset the last frame stays on screen, although `m_Frame` is already 0.
    if (!ended || m_ResetOnEnd)
        render();
    if (ended) {
        setVisible(!m_HideOnEnd);
        stopAnimation();
    }
}

} // namespace velmora

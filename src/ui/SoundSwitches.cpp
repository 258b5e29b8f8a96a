/*
 * Builds three toggle buttons from the sound manager's current switches and flips the matching
 * switch on each click. The buttons hold their own picture state, while the handlers read and
 * write the manager, so both must start out in agreement.
 */
#include "ui/SoundSwitches.h"

#include "ui/Kit.h"
#include "ui/SoundManager.h"
#include "ui/SpriteToggleButton.h"

namespace velmora {
namespace {

SpriteButton* toggle(const std::string& file, bool on, kit::Click click)
{
    // The toggle shows its first frame while its state is false, so a switch that is on starts
    // with state false.
    SpriteButton* button = SpriteToggleButton::create(kit::strip(file, {101, 78}), !on);
    button->m_ClickCallback = [click = std::move(click)](void*) { click(); };
    return button;
}

} // namespace

bool SoundSwitches::init()
{
    setCascading(true);
    const SoundManager* sound = SoundManager::getInstance();
    add(toggle("images/popup/common/btn_bgm.png", sound->m_BgmEnabled, onToggleBGMHandler), {-114, 0});
    add(toggle("images/popup/common/btn_effect.png", sound->m_SoundEnabled, onToggleSoundHandler), {0, 0});
    add(toggle("images/popup/common/btn_vibe.png", sound->m_VibeEnabled, onToggleVibeHandler), {114, 0});
    return true;
}

void SoundSwitches::onToggleBGMHandler()
{
    SoundManager* sound = SoundManager::getInstance();
    // Flipped before the calls below, because `resumeBgm` reads the switch to decide whether music
    // may play.
    sound->setBgmEnabled(!sound->m_BgmEnabled);
    if (sound->m_BgmEnabled)
        sound->resumeBgm();
    else
        sound->pauseBgm();
}

void SoundSwitches::onToggleSoundHandler()
{
    SoundManager* sound = SoundManager::getInstance();
    // The button plays its click before calling this handler, so switching off is still heard and
    // switching on is silent.
    sound->setSoundEnabled(!sound->m_SoundEnabled);
}

void SoundSwitches::onToggleVibeHandler()
{
    SoundManager* sound = SoundManager::getInstance();
    sound->setVibeEnabled(!sound->m_VibeEnabled);
}

} // namespace velmora

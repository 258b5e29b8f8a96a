/*
 * Brings up a mascot and a success picture from the bottom with a sound, and starts a timer in
 * onInit that closes the popup after 1.5 seconds.
 */
#include "stage/StageClear.h"

#include "ui/Kit.h"
#include "ui/SoundManager.h"

namespace velmora {

bool StageClear::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_BOTTOM, 0.4f, false))
        return false;

    place(kit::hoppingMascot(3), {0, 64});
    place(kit::picture("images/popup/stage/stage_success.png"), {0, -88});
    SoundManager::getInstance()->playSound("sound/stage/stage_clear.mp3");
    return true;
}

void StageClear::onInit()
{
    BasePopup::onInit();
    schedules().after("close", 1.5f, [this](float dt) { onScheduleOnceHandler(dt); });
}

} // namespace velmora

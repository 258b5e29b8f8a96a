/*
 * Builds the pause menu and turns the player's choice into an event for the stage. "pause" goes
 * out before the menu is shown, and resume, retry and quit each dispatch an event of their own and
 * then close the popup.
 */
#include "stage/StagePause.h"

#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "ui/Kit.h"
#include "ui/SoundSwitches.h"

namespace velmora {

bool StagePause::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    place(kit::brownFrame({457, 388}), {0, -4});
    place(kit::brownPanel({407, 269}), {0, -32});
    place(kit::title("popup_title_pause", {430, 60}), {0, 139});
    place(kit::closeButton(this), {208, 170});

    SpriteButton* retry =
        kit::button(kit::picture("images/common/btn/btn_yellow.png"),
                    {"btn_sans_001", 35, "common_button_retry", 35, 6, 10}, [this] { onRetryHandler(); });
    retry->addIcon(kit::picture("images/common/icon/retry.png"), 35, 6);
    place(retry, {0, -49});
    place(kit::button(kit::picture("images/common/btn/btn_orangy.png"),
                      {"btn_sans_001", 35, "common_button_quit", 0, 6, 2}, [this] { onQuitHandler(); }),
          {0, -118});

    place(SoundSwitches::create(), {0, 35});
    return true;
}

void StagePause::pauseStage()
{
    dispatch("pause");
    GameManager::getInstance()->showPopup(create(), true);
}

void StagePause::onResumeHandler()
{
    dispatch("resume");
    // The base is named on purpose: onClose() is overridden to call onResumeHandler(), so an
    // unqualified call would recurse without end here, and after a retry or a quit it would send a
    // "resume" as well.
    BasePopup::onClose();
}

void StagePause::onRetryHandler()
{
    dispatch("retry");
    BasePopup::onClose();
}

void StagePause::onQuitHandler()
{
    GameManager::getInstance()->episodeLoading(UserInfo::getInstance()->getCurrentEpisode());
    dispatch("stage_abandoned");
    BasePopup::onClose();
}

} // namespace velmora

/*
 * Shows the popup for setting off to the player's current city, with its flag and a departure
 * stamp that drops onto it. The check box built in init is read only when the cheer button is
 * pressed, and decides whether the departure is shared before the popup closes.
 */
#include "map/Departure.h"

#include "data/UserInfo.h"
#include "host/ShareUtil.h"
#include "map/TravelKit.h"
#include "ui/RichTextBox.h"
#include "ui/SoundManager.h"
#include "util/CommonUtil.h"

namespace velmora {

bool Departure::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    const int episode = UserInfo::getInstance()->getCurrentEpisode();
    placeTopLeft(kit::landmarkFrame({632, 512}), {480, 322});
    placeTopLeft(kit::cheeringTitle("popup_title_departure", {520, 50}, 20), {480, 121});
    placeTopLeft(kit::citySentence("popup_msg_departure", episode, kWhite, {580, 60}, "popup_arial_011", 24),
                 {480, 182});
    placeTopLeft(kit::ninePatch("images/popup/stage/cbg_03.png", {40, 40, 2, 2}, {538, 207}), {480, 325});
    placeTopLeft(CommonUtil::getEpisodeFlag(episode, 187, 93, 3), {428, 326});

    m_ShareCheck = kit::shareCheckBox();
    placeTopLeft(kit::message("popup_txt_share_check", {560, 40}), {480, 462})->addLeftIcon(m_ShareCheck, 5, 3);
    placeTopLeft(kit::cheerButton([this] { onShareHandler(); }), {480, 523});
    placeTopLeft(kit::closeButton(this), {775, 86});
    addStamp();
    return true;
}

void Departure::addStamp()
{
    Sprite* stamp = placeTopLeft(kit::picture("images/popup/citymap/stamp_departure.png"), {567, 326});
    // Starts hidden at three times its size, so that it seems to fall onto the flag as it shrinks
    // to normal.
    stamp->setVisible(false);
    stamp->setScale(3);
    // The steps run one after another: the stamp appears after 0.4 seconds, shrinks for 0.5, and
    // the sound plays once it has landed.
    stamp->run(sequence(wait(0.4f), show(), scaleTo(0.5f, 1, Ease::BackInOut), call(onAniCompleted)));
}

void Departure::onAniCompleted()
{
    SoundManager::getInstance()->playSound("sound/game/landmark_build.mp3");
}

void Departure::onShareHandler()
{
    if (m_ShareCheck->isChecked())
        ShareUtil::getInstance()->fbDeparture(UserInfo::getInstance()->getCurrentEpisode());
    onClose();
}

} // namespace velmora

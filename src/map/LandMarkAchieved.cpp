/*
 * Celebrates a newly achieved landmark with a postcard and a sound, and offers to share it. The
 * check box made here is read when the cheer button is pressed.
 */
#include "map/LandMarkAchieved.h"

#include "data/UserInfo.h"
#include "host/ShareUtil.h"
#include "map/TravelKit.h"
#include "ui/SoundManager.h"
#include "util/CommonUtil.h"

namespace velmora {

bool LandMarkAchieved::initWithParams(int landmark)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    // Set before addPostcard, which takes the picture and the name from it.
    m_Landmark = landmark;

    placeTopLeft(kit::landmarkFrame({657, 548}), {480, 322});
    placeTopLeft(kit::cheeringTitle("popup_title_landmark_achieved", {420, 50}, 10), {480, 97});
    placeTopLeft(kit::message("popup_msg_landmark_achieved", {580, 40}), {480, 146});
    addPostcard();

    m_ShareCheck = kit::shareCheckBox();
    placeTopLeft(kit::message("popup_txt_share_check", {560, 40}), {480, 480})->addIcon(m_ShareCheck, 5);
    placeTopLeft(kit::cheerButton([this] { onShareHandler(); }), {480, 542});
    placeTopLeft(kit::closeButton(this), {788, 67});

    SoundManager::getInstance()->playSound("sound/game/landmark_earn.mp3");
    return true;
}

void LandMarkAchieved::addPostcard()
{
    // Flag and city name follow the current episode, picture and landmark name follow m_Landmark.
    // The postcard therefore agrees with itself only for a landmark of the current episode.
    const int episode = UserInfo::getInstance()->getCurrentEpisode();
    placeTopLeft(kit::ninePatch("images/popup/stage/cbg_01.png", kit::kSmallCorners, {581, 273}), {480, 309});
    placeTopLeft(kit::ninePatch("images/popup/stage/cbg_02.png", kit::kSmallCorners, {359, 231}), {570, 310});
    placeTopLeft(kit::landmarkPicture(m_Landmark), {571, 309});
    placeTopLeft(CommonUtil::getEpisodeFlag(episode, 135, 68, 0), {292, 257});
    placeTopLeft(kit::picture("images/popup/stage/cbg_line.png"), {292, 348});
    placeTopLeft(kit::label(kit::cityName(episode), {135, 30}, "popup_arial_008", 24), {292, 336});
    placeTopLeft(kit::label(kit::landmarkName(m_Landmark), {135, 26}, "popup_arial_011", 20), {292, 360});
}

void LandMarkAchieved::onShareHandler()
{
    // Read before onClose, while the check box is still part of an open popup. Sharing or not, the
    // button closes the popup.
    if (m_ShareCheck->isChecked())
        ShareUtil::getInstance()->fbLandmarkAchieved(m_Landmark);
    onClose();
}

} // namespace velmora

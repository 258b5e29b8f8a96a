/*
 * Lays out the popup for a city's finished landmarks: a title and sentence on top, a row of cards,
 * and below them a strip with the reward button. Everything is built once in initWithParams from
 * the episode number. The button only fills in the Result and closes the popup; going to the
 * reward is left to whoever opened it.
 */
#include "map/AllLandMark.h"

#include "data/GameTypes.h"
#include "map/TravelKit.h"
#include "ui/RichTextBox.h"

namespace velmora {

bool AllLandMark::initWithParams(int episode)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    m_Episode = episode;

    placeTopLeft(kit::landmarkFrame({811, 456}), {480, 344});
    placeTopLeft(kit::picture("images/popup/stage/title_bg.png"), {480, 112});
    placeTopLeft(kit::text("popup_title_all_landmarks", {350, 55}, "popup_sans_013", 43), {480, 101});
    placeTopLeft(kit::citySentence("popup_msg_all_landmarks", episode, kWhite, {740, 35}, "popup_arial_011", 24),
                 {480, 196});
    // Four cards stand at x = 195, 385, 575 and 765, a row centred on 480 like the title.
    for (int i = 0; i < kLandmarksPerEpisode; ++i)
        addCard(firstLandmarkOf(episode) + i, 195 + 190 * i);

    placeTopLeft(kit::ninePatch("images/popup/stage/cbg_03.png", {40, 41, 2, 0}, {751, 82}), {480, 499});
    placeTopLeft(kit::picture("images/popup/stage/cha_gift.png"), {178, 488});
    placeTopLeft(kit::text("popup_txt_getgift", {350, 40}, "popup_arial_011", 24, ALIGN_LEFT_MIDDLE), {423, 499});
    placeTopLeft(kit::button(kit::picture("images/common/btn/btn_goto.png"),
                             {"btn_sans_005", 24, "popup_button_goandchoose", 2, 0, 2},
                             [this] { onGoLandmarkReward(); }),
                 {735, 499});
    return true;
}

void AllLandMark::addCard(int landmark, int x)
{
    placeTopLeft(kit::picture("images/popup/stage/cbg_landmark.png"), {x, 332});
    placeTopLeft(kit::landmarkPicture(landmark, 0.7f), {x, 315});
    placeTopLeft(kit::label(kit::landmarkName(landmark), {150, 28}, "popup_arial_013", 18), {x, 411});
}

void AllLandMark::onGoLandmarkReward()
{
    // The Result is filled in before onClose, so that it is complete by the time the popup closes.
    m_Result.value = m_Episode;
    m_Result.ok = true;
    onClose();
}

} // namespace velmora

/*
 * Runs one visit to the map: it builds the background and the HUD, opens popups from the buttons,
 * and takes a tap on a pin through to the loading of the stage. Pins and pointer speak to it by
 * events, so onEnter has to listen before addHud creates the EpisodeMap, which may send its event
 * at once. Both kinds of pin and the automatic start set m_PlayedStage and meet in onPlayStage;
 * from there each popup's Result leads to the next step through the callback given to open.
 */
#include "map/EpisodeMain.h"

#include "data/GameConfig.h"
#include "data/StageFiles.h"
#include "data/UserInfo.h"
#include "engine/io/Files.h"
#include "frame/GameManager.h"
#include "host/GameCenterUtil.h"
#include "host/HostBridge.h"
#include "map/CityMap.h"
#include "map/DownloadPopup.h"
#include "map/EpisodeMap.h"
#include "map/OfferPanel.h"
#include "map/OptionList.h"
#include "map/PagerPanel.h"
#include "map/PassPort.h"
#include "map/StageLandMark.h"
#include "map/UserPanel.h"
#include "popups/MessagePopup.h"
#include "popups/OutOfPopup.h"
#include "popups/SettingPopup.h"
#include "stage/StageStart.h"
#include "ui/GameTutorial.h"
#include "ui/Kit.h"
#include "ui/SoundManager.h"

namespace velmora {
namespace {

void teach(TutorialStep step, int param = 0)
{
    GameManager::getInstance()->showTutorial(GameTutorial::create({step}, param));
}

} // namespace

bool EpisodeMain::init()
{
    if (!BaseLayer::init())
        return false;

    // Looks like a black layer of alpha 30 over the sea, without blending the whole screen once more.
    constexpr Rgb kDimmed{225, 225, 225};
    m_Ground = add(StillLayer::create());
    // Black of alpha 30 leaves 255 - 30 = 225 of a white channel, hence the tint.
    addBackground("images/episode/bg_map.jpg", GameConfig::getInstance()->m_FillScale960, m_Ground)->setColor(kDimmed);
    SoundManager::getInstance()->playBgm(BGM_MAP);
    return true;
}

void EpisodeMain::onEnter()
{
    // Noted on arrival, because startPendingStage clears m_NextLandmark during the visit and
    // onExit still has to know.
    m_CameForLandmark = m_NextLandmark > 0;
    listen("stage_move_completed", [this] { onStageMoveCompleted(); });
    listen("stage_click", [this](const Event& event) { onStageClickHandler(event); });
    listen("landmark_stage_click", [this](const Event& event) { onLandMarkStageClickHandler(event); });
    addHud();
}

void EpisodeMain::addHud()
{
    const auto width = static_cast<float>(GameConfig::getInstance()->m_ContentWidth);
    const auto height = static_cast<float>(GameConfig::getInstance()->m_ContentHeight);
    // The same inset serves both sides: with a width of 1136 and an x of 44, the HUD runs from 44
    // to 1092.
    const float left = view().safeArea().x;
    const float bottom = view().safeArea().y;
    const float right = width - left;
    const float top = height - bottom;

    if (getStore() == "googleplay") {
        m_OptionList = add(OptionList::create(), {width + 20, height - 52});
        add(kit::button("images/panels/icon_googleplay.png", [this] { onOpenGoogleGameService(); }),
            {right - 57, height - 52});
    }
    add(EpisodeMap::create(m_Ground));
    add(kit::button("images/panels/icon_passport.png", [this] { onOpenPassPort(); }), {right - 55, bottom + 64});
    add(kit::button("images/panels/btn_option.png", [this] { onOpenSetting(); }), {left + 49, bottom + 49});
    add(PagerPanel::create(), {left + 189, bottom + 49});
    add(UserPanel::create(GAME_STATE_MAP), {left, top - 47});
    add(OfferPanel::create(), {left + 108, top - 130});
    // m_OptionList exists with the Google Play store alone. There the corner belongs to that
    // store's button, so the map button moves from 52 to 132 below the top.
    add(kit::button("images/panels/icon_map.png", [this] { onOpenCityMap(); }),
        {right - 57, top - (m_OptionList ? 132 : 52)});
}

void EpisodeMain::onEnterFinished()
{
    if (UserInfo::getInstance()->m_Stage == 0)
        teach(TUTORIAL_FIRST_STAGE);
    else if (m_UpdateStage == kStagesPerLandmark)
        teach(TUTORIAL_LANDMARK_CHECK);
}

void EpisodeMain::onExit()
{
    BaseLayer::onExit();

    // A landmark chosen during this visit, in the passport, is meant for the next one.
    const int chosenLandmark = m_CameForLandmark ? 0 : m_NextLandmark;
    // The choice is read before forgetVisit and written back after it. A visit that itself came
    // for a landmark writes back 0, so the same landmark does not start again next time.
    forgetVisit();
    m_NextLandmark = chosenLandmark;
}

void EpisodeMain::open(BasePopup* popup, void (EpisodeMain::*onClosed)(const Result&))
{
    // The callback has to be in place before the popup is shown. whileAlive keeps a popup that
    // outlasts this layer from calling into it.
    if (popup && onClosed)
        popup->m_CloseCallback = whileAlive(this, onClosed);
    GameManager::getInstance()->showPopup(popup);
}

void EpisodeMain::onStageClickHandler(const Event& event)
{
    // The sender must attach an int, the stage's number.
    m_PlayedStage = *event.payload<int>();
    onPlayStage(false);
}

void EpisodeMain::onLandMarkStageClickHandler(const Event& event)
{
    m_PlayedStage = *event.payload<int>();
    // A landmark can be played once its stages have kMaxStars; until then a tap explains the
    // condition.
    if (StageLandMark::stagesHave(kMaxStars, m_PlayedStage))
        onPlayStage(true);
    else
        teach(TUTORIAL_LANDMARK_LOCKED, m_PlayedStage);
}

void EpisodeMain::onPlayStage(bool landmark)
{
    const int number = std::exchange(m_PlayedStage, 0);
    // A stage still waiting to start by itself is dropped, or startPendingStage would open it on
    // top of the player's own choice when the news ends.
    m_NextStage = 0;
    // The one frame sheet stands for the whole pack. Without it the number and the flag travel
    // through DownloadPopup and come back in onStageStart.
    if (files::isFile(StageFiles::frameSheet(number, landmark)))
        open(StageStart::create(number, landmark, m_ItemUnlockShown), &EpisodeMain::onStageStartCallback);
    else
        open(DownloadPopup::create(number, landmark), &EpisodeMain::onStageStart);
}

void EpisodeMain::onStageStart(const Result& download)
{
    // A popup closed without success stops here, and so does a value of 0, which means no stage.
    // Stage 37 as an ordinary stage comes back as value 37 and value2 0.
    if (download.ok && download.value > 0)
        open(StageStart::create(download.value, download.value2 == 1, false), &EpisodeMain::onStageStartCallback);
}

void EpisodeMain::onStageStartCallback(const Result& choice)
{
    // Here ok is not a sign of success but an argument handed on. What starts the stage is a
    // positive number together with a text that is not empty.
    if (choice.value > 0 && !choice.text.empty())
        GameManager::getInstance()->stageLoading(choice.value, choice.ok, choice.text);
}

void EpisodeMain::showPopupOutOfLife(int stage, bool landmark)
{
    open(OutOfPopup::create(POPUP_OUT_OF_LIFE, stage, landmark), &EpisodeMain::onStageStart);
}

void EpisodeMain::onOpenGoogleGameService()
{
    if (m_OptionList)
        m_OptionList->toggle(false);
}

void EpisodeMain::onOpenSetting()
{
    open(SettingPopup::create());
}

void EpisodeMain::onOpenCityMap()
{
    open(CityMap::create(UserInfo::getInstance()->getCurrentEpisode()));
}

void EpisodeMain::onOpenPassPort()
{
    open(PassPort::create(0, false));
}

void EpisodeMain::onOpenMessage()
{
    open(MessagePopup::create());
}

void EpisodeMain::onOpenLeaderBoard()
{
    GameCenterUtil::getInstance()->playShowLeaderboard();
}

void EpisodeMain::onUpdateInboxCount()
{
    if (!m_InboxBadge)
        return;

    // The old badge goes before the count is looked at, so a count of zero leaves nothing behind.
    m_InboxBadge->removeChildren();
    const int count = UserInfo::getInstance()->m_InboxCount;
    if (count <= 0)
        return;

    const int width = count <= 10 ? 30 : count <= 100 ? 39 : 49;
    m_InboxBadge->add(kit::ninePatch("images/panels/cbg_count.png", {14, 14, 2, 2}, {width, 30}));
    m_InboxBadge->add(kit::label(std::to_string(count), {40, 30}, "ui_arial_002", 20));
}

} // namespace velmora

/*
 * Runs the popup before a stage, from building the page to handing over the player's choice. On
 * entering, it lays out everything with its buttons disabled and then asks the server for the
 * stage's ranking; the answer, or its failure, enables the buttons and fills the right page. Play
 * packs stage, landmark flag and boosters into m_Result and closes. The free booster takes a
 * longer way: video, request, updated user data, reward popup, and from there back to the same
 * play handler if the player wishes.
 */
#include "stage/StageStart.h"

#include "data/UserInfo.h"
#include "engine/scene/Sprite.h"
#include "frame/GameManager.h"
#include "host/AdsUtil.h"
#include "net/NetworkRequest.h"
#include "stage/BoosterItem.h"
#include "stage/StageRewardBooster.h"
#include "ui/GameTutorial.h"

#include <algorithm>

namespace velmora {
namespace {

enum Tag { TAG_PLAY, TAG_FREE_BOOSTER };

constexpr int kFreeBoosterFromStage = 11;
constexpr int kFreeBoosterRestSeconds = 60 * 60;

// All conditions must hold at once: stage 11 reached, more than an hour since the last video, no
// unlimited booster running and a video ready. Exactly 3600 seconds are not yet enough, 3601 are.
bool offersFreeBooster()
{
    const UserInfo* user = UserInfo::getInstance();
    return user->m_Stage >= kFreeBoosterFromStage && user->m_WatchLastSeconds > kFreeBoosterRestSeconds &&
           user->m_UnlimitedItemType == ITEM_NONE && AdsUtil::getInstance()->isReady(kRewardedVideo);
}

} // namespace

bool StageStart::initWithParams(int stage, bool isLandmark, bool boosterTutorial)
{
    m_Stage = stage;
    m_IsLandmark = isLandmark;
    m_BoosterTutorial = boosterTutorial;
    return StagePopup::init();
}

void StageStart::onEnter()
{
    StagePopup::onEnter();

    addBg();
    if (m_IsLandmark)
        addLandmarkPanel();
    else
        addStagePanel();
    placeTopLeft(kit::picture("images/popup/stage/booster_cbg2.png"), {334, 366});
    placeTopLeft(kit::text("popup_msg_boosters", {238, 40}, "popup_arial_005", 24), {335, 292});
    addButtons();
    addItem();
    // Comes after addButtons, as the lesson points at the Play button placed there.
    showTutorial();

    GameManager::getInstance()->showProgress(false);
    queueRequest("stage/getStageInfo", Offline::Capable,
                 {{"stage", m_Stage},
                  {"episode", UserInfo::getInstance()->getCurrentEpisode()},
                  {"gametype", gameTypeOf(m_IsLandmark)}},
                 [showAnswer = whileAlive(this, &StageStart::onRequestCompleted)](bool answered, JsonDocument& answer) {
                     // Done outside the whileAlive callback, so that the progress display goes
                     // away whether or not this popup still exists when the answer comes.
                     GameManager::getInstance()->hideProgress();
                     showAnswer(answered, answer);
                 });
}

void StageStart::addStagePanel()
{
    addStarPlaces();
    // Capped, because a higher count would put stars beyond the last place.
    const int stars = std::min(UserInfo::getInstance()->getStageCount(m_Stage, false), kMaxStars);
    for (int place = 0; place < stars; ++place)
        addStar(place);
    placeTopLeft(kit::text("popup_msg_findall", {330, 35}, "popup_arial_003", 24), {336, 244});
}

void StageStart::addLandmarkPanel()
{
    const bool collected = UserInfo::getInstance()->getStageCount(m_Stage, true) >= 1;
    placeTopLeft(
        kit::picture(collected ? "images/popup/stage/landmark_badge.png" : "images/popup/stage/landmark_badge_bg.png"),
        {250, 188});
    placeTopLeft(kit::text("popup_msg_stage_landmark", {170, 120}, "popup_arial_003", 20), {416, 192});
}

void StageStart::addButtons()
{
    const auto addPlay = [this](float width, int textSize, Vec2 position) {
        SpriteButton* play =
            waitingButton(kYellowButton, 39, {width, 79}, {"btn_sans_001", textSize, "common_button_play", 0, 6, 2},
                          [this] { onPlayHandler(); });
        // The tag is how onRequestCompleted finds the button again to enable it.
        placeTopLeft(kit::oneShot(play), position)->setTag(TAG_PLAY);
    };

    // Without an offer, Play stands alone and wide; with one, it shrinks from 204 to 180 and moves
    // right to make room for the video button.
    if (!offersFreeBooster()) {
        addPlay(204, 35, {335, 520});
        return;
    }

    SpriteButton* video = waitingButton(
        kBlueButton, 39, {180, 79}, {"btn_sans_002", 30, "popup_button_booter", 60, 6, 5}, [this] { onFreeBooster(); });
    video->addIcon(kit::picture("images/popup/stage/free_booster.png"), 35, 11);
    placeTopLeft(kit::oneShot(video), {245, 520})->setTag(TAG_FREE_BOOSTER);
    addPlay(180, 30, {425, 520});
}

void StageStart::showTutorial()
{
    // A new player opening stage 1 gets the start lesson even if the booster lesson was asked for,
    // as just one of them is shown.
    const bool firstStage = UserInfo::getInstance()->m_Stage == 0 && m_Stage == 1;
    m_ShowsTutorial = firstStage || m_BoosterTutorial;
    if (m_ShowsTutorial)
        GameManager::getInstance()->showTutorial(
            GameTutorial::create({firstStage ? TUTORIAL_STAGE_START : TUTORIAL_BOOSTER}, 0));
}

// m_Result.value tells the ways of closing apart: onPlayHandler has put the stage number there,
// any other way leaves it at 0.
void StageStart::onClose()
{
    // Left by the back key while its lesson shows: the lesson would go on pointing at a Play that is gone.
    if (m_ShowsTutorial && m_Result.value == 0)
        GameManager::getInstance()->removeTutorial();
    StagePopup::onClose();
}

void StageStart::onRequestCompleted(bool answered, JsonDocument& answer)
{
    for (const int tag : {TAG_PLAY, TAG_FREE_BOOSTER}) {
        // The video button exists only when it was offered, so the lookup may find nothing. An
        // unanswered request enables the buttons too, which keeps the stage playable offline.
        if (auto* button = m_Content->childByTag<SpriteButton>(tag))
            button->setEnabled(true);
    }
    addRanking(answered, answer);
}

void StageStart::onPlayHandler()
{
    // Here `ok` carries the landmark flag and does not mean success: stage 12 with the second
    // booster gives value 12, ok false and text "010". It must be filled in before onClose(),
    // which checks the value.
    m_Result = {.value = m_Stage, .ok = m_IsLandmark, .text = getUseItem()};
    onClose();
}

void StageStart::onFreeBooster()
{
    // Asked again at the tap, since the video that was ready when the button was built may be gone
    // by now.
    if (AdsUtil* ads = AdsUtil::getInstance(); ads->isReady(kRewardedVideo))
        ads->showVideo(kRewardedVideo, whileAlive(this, &StageStart::onFreeBoosterCallback));
}

void StageStart::onFreeBoosterCallback(bool rewarded)
{
    if (!rewarded)
        return;

    GameManager::getInstance()->showProgress(false);
    queueRequest(
        "stage/postBoosterUnlimit", Offline::Capable, {{"stage", m_Stage}},
        [showAnswer = whileAlive(this, &StageStart::onBoosterRequestCompleted)](bool answered, JsonDocument& answer) {
            GameManager::getInstance()->hideProgress();
            // Stored before showAnswer, because onBoosterRequestCompleted reads the new booster
            // from UserInfo and not from the answer. It also does not depend on this popup still
            // being there, so the reward is recorded either way.
            if (answered)
                UserInfo::getInstance()->setUserInfo(answer);
            showAnswer(answered, answer);
        });
}

void StageStart::onBoosterRequestCompleted(bool answered, JsonDocument&)
{
    // An answer that brought no booster ends here as well, without a reward popup.
    const ItemType booster = UserInfo::getInstance()->m_UnlimitedItemType;
    if (!answered || booster <= ITEM_NONE)
        return;

    for (BoosterItem* slot : m_BoosterItems)
        slot->onUnlimited();

    StageRewardBooster* reward = StageRewardBooster::create(booster);
    reward->m_CloseCallback = whileAlive(this, &StageStart::onBoosterCallback);
    GameManager::getInstance()->showPopup(reward, false);
}

void StageStart::onBoosterCallback(const Result& result)
{
    // Goes through the play handler, so the flags are read from the slots after onUnlimited() has
    // reached them. Otherwise this popup stays open.
    if (result.ok)
        onPlayHandler();
}

} // namespace velmora

/*
 * Builds the result popup from the running StageInfo and reports the play once the popup enters
 * the scene. The figures are copied first, then the penalty for misses is taken off, and the stars
 * and the total follow from what is left. The report carries a FinishedPlay by value, which
 * updates the player's record, while the popup itself only adds the ranking and enables its
 * buttons. Next and share close it through the callback; retry drops the callback and dispatches
 * an event instead.
 */
#include "stage/StageComplete.h"

#include "data/GameConfig.h"
#include "data/MapNews.h"
#include "data/UserInfo.h"
#include "engine/scene/Sprite.h"
#include "frame/GameManager.h"
#include "host/AdsUtil.h"
#include "host/GameCenterUtil.h"
#include "host/ShareUtil.h"
#include "net/NetworkRequest.h"
#include "stage/StageInfo.h"
#include "ui/SoundManager.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <climits>

namespace velmora {
namespace {

constexpr int kPenaltyPerMiss = 100;
constexpr int kPenaltyFreeScore = 2500; // misses never take a score below this
constexpr int kMostPaymentWithAds = 4;

// Never below 0: a score under the free score, which a stage with fewer differences gives, would otherwise grow.
int penaltyFor(int score, int misses)
{
    // A score of 4000 with 3 misses loses 300; with 20 misses it loses 1500, not 2000, and stops
    // at 2500. A score of 2000 gives min(-500, 300), which is raised to 0.
    return std::max(0, std::min(score - kPenaltyFreeScore, kPenaltyPerMiss * misses));
}

// After these the map has something to show, or there is no stage to go on to.
bool restsOnMap(int stage)
{
    return stage == 1 || stage == kStagesPerLandmark || stage == kStageCount ||
           stage == GameConfig::getLastStage(UserInfo::getInstance()->getCurrentEpisode());
}

NinePatch* scorePanel(float height)
{
    return kit::ninePatch("images/popup/stage/contents_cbg.png", {20, 20, 40, 40}, {328, height});
}

// A play whose report is under way. It keeps the earlier stars, as the offline mirror raises the record before the
// report completes, and it needs no popup.
struct FinishedPlay {
    UserStage result;
    bool isLandmark = false;
    // Can be more than result's stars: with the default thresholds, 8100 points earn three stars,
    // but 3 misses leave 7800 and two.
    int starsWithoutPenalty = 0;
    int earlierStars = 0;
    int earlierTotalStars = 0;

    void settle(bool answered, const JsonValue& answer) const;
};

// Without an answer the result is added locally, and the episode ends on the first clear of its
// last stage. With one, the answer decides whether the episode ended, and the result is added only
// if the status is PACKET_OK.
void FinishedPlay::settle(bool answered, const JsonValue& answer) const
{
    UserInfo* user = UserInfo::getInstance();
    const bool firstClear = earlierStars == 0;
    const bool endsEpisode =
        answered ? JsonUtil::getInt(answer, "episode_completed") == 1
                 : firstClear && !isLandmark && result.stage == GameConfig::getLastStage(user->getCurrentEpisode());

    if (!answered)
        user->addStageResult(result, isLandmark);
    else if (JsonUtil::getInt(answer, "packet_status") == PACKET_OK)
        user->addAnsweredStageResult(result, isLandmark, endsEpisode);

    // A repeated clear brings the map nothing new, so only a first one is announced.
    if (firstClear)
        (isLandmark ? MapNews::m_UpdateLandmark : MapNews::m_UpdateStage) = result.stage;
    if (endsEpisode)
        MapNews::m_EpisodeCompleted = true;

    if (isLandmark) {
        GameCenterUtil::getInstance()->playLandMarkAchieved(result.stage);
        return;
    }
    // Replaying an earlier stage must not lower the player's progress.
    user->m_Stage = std::max(user->m_Stage, result.stage);
    // Going from 1 star to 3 with 40 in total submits 42. The sum is made in a wider type and
    // capped, so it can't overflow, and a play without a gain submits nothing.
    if (const int gain = starsWithoutPenalty - earlierStars; gain >= 1)
        GameCenterUtil::getInstance()->playSubmitStarCount(
            static_cast<int>(std::min<long long>(static_cast<long long>(earlierTotalStars) + gain, INT_MAX)));
}

} // namespace

bool StageComplete::initWithParams(int stage, bool isLandmark)
{
    if (!StagePopup::init())
        return false;

    const StageInfo& running = *StageInfo::running();
    m_Stage = stage;
    m_IsLandmark = isLandmark;
    m_Score = running.m_Score;
    m_TimeBonusScore = running.m_TimeBonusScore;
    m_MissCount = running.m_MissCount;
    // Has to be worked out before the report, because settling it raises the user's m_Stage to
    // this stage and the comparison would then fail.
    m_IsNewestStage = !isLandmark && !restsOnMap(stage) && stage - 1 == UserInfo::getInstance()->m_Stage;

    addBg();
    if (isLandmark) {
        m_StarCount = kMaxStars; // a landmark is collected or not
        addLandmark();
    } else {
        const int penalty = penaltyFor(m_Score, m_MissCount);
        // Shows the score before the penalty, so it must come ahead of the subtraction. The stars
        // and addTotal need the reduced score and come after it.
        addScore(penalty);
        m_Score -= penalty;
        // The time bonus doesn't count towards stars, only towards the total.
        m_StarCount = running.starsFor(m_Score);
        addStars();
    }
    addTotal();
    createButtons();
    return true;
}

void StageComplete::addLandmark()
{
    placeTopLeft(kit::picture("images/popup/stage/landmark_cbg.png"), {334, 248});
    placeTopLeft(kit::picture(fmt::format("images/landmark/{}.png", m_Stage)), {334, 248});

    Sprite* badge = placeTopLeft(kit::picture("images/popup/stage/landmark_badge.png", {139, 124}), {218, 171});
    // Fitting the picture to 139 by 124 has already given the badge a scale, which stamp
    // overwrites. The smaller side is passed on as the final scale, so the badge stays within that
    // box.
    stamp(badge, 0.4f, 2, std::min(badge->scale().x, badge->scale().y));
}

void StageComplete::addScore(int penalty)
{
    placeTopLeft(scorePanel(137), {334, 304});
    placeTopLeft(kit::picture("images/popup/stage/number_cbg.png"), {391, 304});

    const auto addLine = [this](const char* caption, const std::string& number, int y) {
        placeTopLeft(kit::text(caption, {75, 40}, "popup_arial_003", 18), {338, y});
        placeTopLeft(kit::picture("images/popup/stage/icon_score_bar.png"), {383, y});
        placeTopLeft(kit::label(number, {85, 50}, "popup_arial_004", 24, ALIGN_RIGHT_MIDDLE), {435, y});
    };
    addLine("popup_txt_finalscore", StringUtil::getStringToPrice(m_Score), 279);
    addLine("popup_txt_missscore", m_MissCount >= 1 ? fmt::format("-{}", penalty) : "0", 332);

    placeTopLeft(kit::picture("images/common/character/completed.png"), {232, 297});
}

void StageComplete::addStars()
{
    addStarPlaces();
    // The stars start at 0, 0.4 and 0.8 seconds and take half a second each, so one is still
    // falling when the next appears.
    for (int place = 0; place < m_StarCount; ++place)
        stamp(addStar(place), 0.4f * static_cast<float>(place), 3, 1);
}

void StageComplete::addTotal()
{
    const char* caption = m_IsLandmark ? "popup_txt_finalscore" : "popup_txt_totalscore";
    const std::string total = StringUtil::getStringToPrice(totalScore());

    placeTopLeft(scorePanel(87), {334, 422});
    placeTopLeft(kit::text(caption, {130, 40}, "popup_arial_003", 28), {253, 422});
    placeTopLeft(kit::picture("images/popup/stage/icon_score_bar.png"), {340, 422});
    placeTopLeft(kit::label(total, {172, 80}, "popup_arial_004", 36, ALIGN_RIGHT_MIDDLE), {391, 422});
}

void StageComplete::createButtons()
{
    const char* next = m_IsNewestStage ? "common_button_next" : "common_button_good";
    m_NextButton =
        waitingButton(kYellowButton, 36, {126, 76}, {"btn_sans_001", 32, next, 0, 6, 2}, [this] { onNextHandler(); });
    // With no share button on a landmark, the two others move closer to the middle.
    placeTopLeft(m_NextButton, {m_IsLandmark ? 291 : 231, 515});

    if (!m_IsLandmark) {
        m_ShareButton = waitingButton(kBlueButton, 39, {126, 76}, {"btn_sans_002", 38, "common_button_share", 0, 6, 2},
                                      [this] { onShareHandler(); });
        placeTopLeft(m_ShareButton, {355, 515});
    }

    m_RetryButton = waitingButton(kYellowButton, 36, {86, 76}, {"btn_sans_001", 20, "common_button_retry", 0, -5, 2},
                                  [this] { onRetryHandler(); });
    m_RetryButton->addIcon(kit::picture("images/popup/stage/icon_retry.png"), 43, 17);
    placeTopLeft(m_RetryButton, {m_IsLandmark ? 407 : 457, 515});
}

void StageComplete::stamp(Node* mark, float delay, float fromScale, float toScale)
{
    // Hidden until its delay is over, or the enlarged mark would stand over the popup while it
    // waits.
    mark->setVisible(false);
    mark->setScale(fromScale);
    mark->run(
        sequence(wait(delay), show(), scaleTo(0.5f, toScale, Ease::BackInOut), call([this] { onStarAniCompleted(); })));
}

void StageComplete::onStarAniCompleted()
{
    SoundManager::getInstance()->playSound("sound/game/landmark_build.mp3");
}

void StageComplete::onEnter()
{
    StagePopup::onEnter();

    const UserInfo* user = UserInfo::getInstance();
    if (AdsUtil* ads = AdsUtil::getInstance();
        ads->canPlayStageInterstitial() && user->m_TotalPayment <= kMostPaymentWithAds)
        ads->showVideo(kStageInterstitial, nullptr);

    const StageInfo& running = *StageInfo::running();
    // Taken before the request is queued, so that the gain is measured against the record as it
    // was before this play. A play count of 0 is recorded as 1.
    const FinishedPlay play{
        .result = {m_StarCount, m_Stage, std::max(1, running.m_PlayCount), totalScore()},
        .isLandmark = m_IsLandmark,
        .starsWithoutPenalty = running.m_Star,
        .earlierStars = user->getStageCount(m_Stage, m_IsLandmark),
        .earlierTotalStars = user->getTotalStarCount(),
    };

    GameManager::getInstance()->showProgress(false);
    queueRequest(
        "stage/postStageCompleted", Offline::Capable,
        {{"stage", m_Stage},
         {"episode", user->getCurrentEpisode()},
         {"step", running.m_Step},
         {"bestscore", totalScore()},
         {"playidx", running.m_PlayIdx},
         {"star", m_StarCount},
         {"usehint", running.m_AdHintCount},
         {"gametype", gameTypeOf(m_IsLandmark)}},
        [play, showAnswer = whileAlive(this, &StageComplete::onRequestCompleted)](bool answered, JsonDocument& answer) {
            // Hiding the progress and settling the play are kept apart from the whileAlive
            // handler, so neither depends on the popup still being there.
            GameManager::getInstance()->hideProgress();
            play.settle(answered, answer);
            showAnswer(answered, answer);
        });
}

// Runs with or without an answer, so the buttons come alive offline too.
void StageComplete::onRequestCompleted(bool answered, JsonDocument& answer)
{
    addRanking(answered, answer);
    addButton();
}

void StageComplete::addButton()
{
    // m_ShareButton is null on a landmark stage.
    for (SpriteButton* button : {m_NextButton, m_ShareButton, m_RetryButton}) {
        if (button)
            button->setEnabled(true);
    }
}

void StageComplete::onNextHandler()
{
    // Set before closing, since the close callback goes on to load the map.
    if (m_IsNewestStage)
        MapNews::m_NextStage = m_Stage + 1;
    onClose();
}

void StageComplete::onShareHandler()
{
    ShareUtil::getInstance()->fbStageClear(m_Stage);
    onNextHandler();
}

void StageComplete::onRetryHandler()
{
    // Without this, closing would call StageMain::onStageFinished a second time and load the map,
    // just as "retry" asks for the start popup.
    m_CloseCallback = nullptr;
    onClose();
    dispatch("retry");
}

} // namespace velmora

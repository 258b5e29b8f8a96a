// The popups that the map shows on the player's return, one after the other.

#include "data/GameConfig.h"
#include "data/SettingKeys.h"
#include "data/StageFiles.h"
#include "data/UserInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "host/HostBridge.h"
#include "map/AllLandMark.h"
#include "map/DownloadPopup.h"
#include "map/EpisodeMain.h"
#include "map/ItemUnlock.h"
#include "map/LandMarkAchieved.h"
#include "map/LandMarkReward.h"
#include "map/OfferPanel.h"
#include "map/PassPort.h"
#include "popups/DailyStamp.h"
#include "popups/ItemGift.h"
#include "popups/RatePopup.h"

#include <algorithm>

namespace velmora {
namespace {

// Hands out one gift per visit, since its step runs once. Without a connection the list is left as
// it is.
BasePopup* adminGift()
{
    std::vector<std::string>& gifts = MapNews::m_AdminGiftList;
    if (gifts.empty() || !checkInternetConnected())
        return nullptr;

    // A copy, because the erase below destroys the entry. A blank gift is used up in the same way
    // but shows no popup.
    const std::string gift = gifts.front();
    gifts.erase(gifts.begin());
    return gift.empty() || gift == " " ? nullptr : ItemGift::create(POPUP_ADMIN_GIFT, gift);
}

BasePopup* dailyStamp()
{
    // This step runs before the one that unlocks the boosters, so a new player's first stamp has
    // to wait for a later return. The flag is cleared below only when the popup really comes.
    if (!MapNews::m_DailyGift || !checkInternetConnected() || !settings().getBool(setting::kItemUnlock, false))
        return nullptr;

    MapNews::m_DailyGift = false;
    return DailyStamp::create();
}

BasePopup* offer()
{
    // The order matters: without a live offer the exchange is not reached and the flag stays as it
    // is. With one, the first call sets it, and later calls find it set.
    if (!OfferPanel::isOfferLive() || std::exchange(MapNews::m_OpenedOffer, true))
        return nullptr;
    return OfferPanel::createOfferPopup();
}

BasePopup* landmarkAchieved()
{
    // Cleared on reading, so the same landmark is not celebrated twice.
    const int landmark = std::exchange(MapNews::m_UpdateLandmark, 0);
    return landmark > 0 ? LandMarkAchieved::create(landmark) : nullptr;
}

// A city past the last one has no landmarks, so it never has them all.
bool hasAllLandmarks(int episode)
{
    if (episode > kEpisodeCount)
        return false;
    // The end is exclusive, and a single landmark with a count of 0 settles the answer.
    for (int landmark = firstLandmarkOf(episode); landmark < endLandmarkOf(episode); ++landmark)
        if (UserInfo::getInstance()->getStageCount(landmark, true) == 0)
            return false;
    return true;
}

BasePopup* allLandmarks()
{
    // Takes the first city that has all its landmarks and no reward yet; another one waits for a
    // later visit. The list may hold null entries.
    for (const UserEpisode* episode : UserInfo::getInstance()->getEpisodeList())
        if (episode && episode->m_RewardType == LANDMARK_REWARD_NONE && hasAllLandmarks(episode->m_Episode))
            return AllLandMark::create(episode->m_Episode);
    return nullptr;
}

BasePopup* rate()
{
    const bool goodMoment = MapNews::m_UpdateStage == 11 || MapNews::m_UpdateStage == 20;
    return goodMoment && !settings().getBool(setting::kRateOpen, false) ? RatePopup::create() : nullptr;
}

BasePopup* download()
{
    const int episode = UserInfo::getInstance()->getCurrentEpisode();
    if (episode < 2)
        return nullptr;

    // A version that the server announces but that no download can bring must not be offered for ever.
    const std::string wanted = std::min(GameConfig::m_ResourceVersion, GameConfig::getResourceVersion());
    // The wanted version is the lower of the two: if the server announces "12" and the app knows
    // "10", a stored "10" is not outdated. These are strings, compared character by character.
    const bool outdated = settings().getString(setting::kResourceVersion) < wanted;
    const bool missing = !files::isFile(StageFiles::frameSheet(firstStageOf(episode), false));
    // Stage 0 makes this a download that leads to no stage.
    return missing || outdated ? DownloadPopup::create(0, false) : nullptr;
}

} // namespace

// Starts the news with an empty Result. The landmark has to be read here, since landmarkAchieved
// clears it later.
void EpisodeMain::onStageMoveCompleted()
{
    // A new landmark's building lands first.
    run(sequence(wait(m_UpdateLandmark > 0 ? 0.8f : 0.2f), call([this] { onShowPopup({}); })));
}

// Runs steps until one yields a popup, then returns; closing that popup calls this method again
// with its Result. The Result reaches just the next step and is emptied after it. The step is
// counted up before it runs, so a step may set m_PopupStep itself.
void EpisodeMain::onShowPopup(const Result& previous)
{
    for (Result handed = previous; !hasToldAllNews(); handed = {}) {
        if (BasePopup* popup = runStep(static_cast<PopupStep>(m_PopupStep++), handed)) {
            open(popup, &EpisodeMain::onShowPopup);
            return;
        }
    }
}

BasePopup* EpisodeMain::runStep(PopupStep step, const Result& previous)
{
    switch (step) {
    case POPUP_STEP_ADMIN_GIFT:
        return adminGift();
    case POPUP_STEP_DAILY_STAMP:
        return dailyStamp();
    case POPUP_STEP_OFFER:
        return offer();
    case POPUP_STEP_ITEM_UNLOCK:
        return itemUnlock();
    case POPUP_STEP_LANDMARK_ACHIEVED:
        return landmarkAchieved();
    case POPUP_STEP_ALL_LANDMARK:
        return allLandmarks();
    case POPUP_STEP_LANDMARK_REWARD:
        // The previous Result can come only from AllLandMark, the step before; if that showed
        // nothing, it is empty.
        return previous.ok && previous.value > 0 ? LandMarkReward::create(previous.value) : nullptr;
    case POPUP_STEP_RATE:
        return rate();
    case POPUP_STEP_DOWNLOAD:
        return download();
    case POPUP_STEP_PASSPORT:
        return passport();
    case POPUP_STEP_AUTO_PLAY:
        startPendingStage();
        return nullptr;
    default:
        return nullptr;
    }
}

BasePopup* EpisodeMain::itemUnlock()
{
    // Kept for the rest of the visit, as onPlayStage passes it on to StageStart.
    m_ItemUnlockShown = UserInfo::getInstance()->m_Stage > 0 && !settings().getBool(setting::kItemUnlock, false);
    return m_ItemUnlockShown ? ItemUnlock::create() : nullptr;
}

// Leads a player who has cleared every stage to the landmarks still missing, unless one is about to start.
BasePopup* EpisodeMain::passport()
{
    const UserInfo* user = UserInfo::getInstance();
    const int episode = user->getPlayLandmarkEpisode();
    if (user->m_Stage != kStageCount || episode < 1 || m_NextLandmark > 0)
        return nullptr;

    // Ends the news: when the passport closes, the loop finds no step left and the automatic start
    // is skipped. A landmark chosen there is kept by onExit for the next visit.
    m_PopupStep = POPUP_STEP_COUNT;
    return PassPort::create(episode, true);
}

void EpisodeMain::startPendingStage()
{
    // A stage goes before a landmark. The upper bound stops the number that follows the last
    // stage. onPlayStage clears m_NextStage, while the landmark has to be cleared here.
    if (m_NextStage > 0 && m_NextStage <= kStageCount) {
        m_PlayedStage = m_NextStage;
        onPlayStage(false);
    } else if (m_NextLandmark > 0) {
        m_PlayedStage = std::exchange(m_NextLandmark, 0);
        onPlayStage(true);
    }
}

} // namespace velmora

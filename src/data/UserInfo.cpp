/*
 * Answers questions about the player from the records in memory, and changes the item counts and
 * the current episode. Lookups by number or id go through one linear search, and a miss becomes
 * null, 0 or a default text. Item counts live twice, in m_ItemList and in the settings: the
 * constructor loads them from there, and storeItemCount writes both. Whoever calls storeItemCount
 * must then flush the settings and send "update_items", as setItemCount does.
 */
#include "data/UserInfo.h"

#include "data/SettingKeys.h"
#include "engine/io/Settings.h"
#include "engine/scene/Events.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace velmora {

namespace {

constexpr std::size_t kMaxFriendsPerRequest = 50;

// The first record whose field has that value, or null.
template <class List, class Value, class Field>
auto* findBy(List& list, const Value& value, Field field)
{
    const auto found = std::ranges::find(list, value, field);
    return found != list.end() ? &*found : nullptr;
}

std::string tokenOf(std::string_view userIdx)
{
    // The brackets keep one id from matching inside another: "[1]" is not found in "[12]", while a
    // bare "1" would be.
    return fmt::format("[{}]", userIdx);
}

bool holdsToken(const std::string& tokens, std::string_view userIdx)
{
    return tokens.find(tokenOf(userIdx)) != std::string::npos;
}

std::vector<FriendInfo> friendsOutside(const std::vector<FriendInfo>& friends, const std::string& tokens)
{
    std::vector<FriendInfo> rest;
    for (const FriendInfo& candidate : friends) {
        if (rest.size() < kMaxFriendsPerRequest && !holdsToken(tokens, candidate.userIdx))
            rest.push_back(candidate);
    }
    return rest;
}

} // namespace

UserInfo* UserInfo::getInstance()
{
    return immortal<UserInfo>();
}

UserInfo::UserInfo()
{
    initItemList();
}

UserEpisode* UserInfo::getUserEpisode(int episode) const
{
    // The episode is found by its position, not by its m_Episode, so this holds only while the
    // list runs from episode 1 without gaps.
    return episode >= 1 && episode <= std::ssize(m_EpisodeList) ? m_EpisodeList[episode - 1].get() : nullptr;
}

std::vector<UserEpisode*> UserInfo::getEpisodeList() const
{
    return {m_EpisodeList.begin(), m_EpisodeList.end()};
}

int UserInfo::getCurrentEpisode() const
{
    return m_CurrentEpisode ? m_CurrentEpisode->m_Episode : 1;
}

int UserInfo::getLastEpisode() const
{
    return std::max(1, static_cast<int>(m_EpisodeList.size()));
}

void UserInfo::selectEpisode(int episode)
{
    if (UserEpisode* reached = getUserEpisode(episode))
        m_CurrentEpisode = reached;
}

void UserInfo::makeCurrent(UserEpisode* episode)
{
    // The given object becomes the current one even if the list already has a record of that
    // episode. The listed object then stays in place and only takes over the values, so pointers
    // to it remain good, but the two are separate objects from here on.
    m_CurrentEpisode = episode;
    const auto listed = std::ranges::find(m_EpisodeList, episode->m_Episode, &UserEpisode::m_Episode);
    if (listed != m_EpisodeList.end())
        (*listed)->copyProgress(*episode);
    else
        m_EpisodeList.emplace_back(episode);
}

UserStage* UserInfo::getStageRecord(int number, bool landmark)
{
    return findBy(stageList(landmark), number, &UserStage::stage);
}

const UserStage& UserInfo::addStageResult(const UserStage& result, bool landmark)
{
    UserStage* record = getStageRecord(result.stage, landmark);
    // A known record is overwritten in place and a new one is appended. Either way the reference
    // points into the vector, so use it before the list grows or is replaced.
    return record ? *record = bestOf(*record, result) : stageList(landmark).emplace_back(result);
}

int UserInfo::getStageCount(int number, bool landmark) const
{
    const UserStage* record = findBy(landmark ? m_LandmarkStageList : m_StageList, number, &UserStage::stage);
    return record ? record->star : 0;
}

int UserInfo::getTotalStarCount() const
{
    long long stars = 0;
    for (const UserStage& record : m_StageList)
        stars += std::max(0, record.star);
    // The total is capped at what the cleared stages can give, so with m_Stage at 0 it is 0
    // whatever the records hold. The factor is widened first so that the product cannot overflow
    // an int.
    return static_cast<int>(std::min<long long>({stars, static_cast<long long>(kMaxStars) * m_Stage, INT_MAX}));
}

int UserInfo::getPlayLandmarkStage(int episode)
{
    for (int landmark = firstLandmarkOf(episode); landmark < endLandmarkOf(episode); ++landmark) {
        // A record alone does not count as played: one with a best score of 0 is still offered.
        const UserStage* record = getLandmarkStage(landmark);
        if (!record || record->bestScore == 0)
            return landmark;
    }
    return 0;
}

int UserInfo::getPlayLandmarkEpisode() const
{
    // The list holds references, so findBy returns a pointer to a Ref, which is why the result is
    // dereferenced twice.
    const auto* episode = findBy(m_EpisodeList, LANDMARK_REWARD_NONE, &UserEpisode::m_RewardType);
    return episode ? (*episode)->m_Episode : 0;
}

int UserInfo::getBestBuyCoin() const
{
    // From the largest pack down, so that a tie goes to the larger one. Counters from the server may be negative.
    const auto best = std::max_element(m_BuyCoin.rbegin(), m_BuyCoin.rend());
    // The distance to rend is the pack number, as it counts from 1: the entry at index 2 gives 3.
    return *best != 0 ? static_cast<int>(m_BuyCoin.rend() - best) : 0;
}

int UserInfo::getMaxBuyCoin() const
{
    // If no count is above 0, the search stops at rend and the distance below becomes 0, which
    // stands for none.
    const auto largest = std::find_if(m_BuyCoin.rbegin(), m_BuyCoin.rend(), [](int bought) { return bought > 0; });
    return static_cast<int>(m_BuyCoin.rend() - largest);
}

int UserInfo::getAdsBuyCount(std::string_view productCode) const
{
    const AdsPaymentInfo* product = findBy(m_AdsPaymentList, productCode, &AdsPaymentInfo::productCode);
    return product ? product->viewCount : 0;
}

int UserInfo::getItemAdsCount(std::string_view productCode, int fallback) const
{
    const AdsPaymentInfo* product = findBy(m_AdsPaymentList, productCode, &AdsPaymentInfo::productCode);
    // An entry without a positive adsCount is treated like a missing one, so the caller's fallback
    // decides.
    return product && product->adsCount > 0 ? product->adsCount : fallback;
}

std::string UserInfo::getUserName() const
{
    return m_UserName.empty() ? "Me" : m_UserName;
}

const FriendInfo* UserInfo::getFriendInfo(std::string_view userIdx) const
{
    return findBy(m_FriendList, userIdx, &FriendInfo::userIdx);
}

bool UserInfo::hasFriend(std::string_view socialId) const
{
    return findBy(m_FriendList, socialId, &FriendInfo::socialId) != nullptr;
}

std::string UserInfo::getFriendName(std::string_view socialId) const
{
    const FriendInfo* found = findBy(m_FriendList, socialId, &FriendInfo::socialId);
    return found ? found->name : "";
}

std::vector<FriendInfo> UserInfo::getSendLifeList() const
{
    return friendsOutside(m_FriendList, m_NoGiftFriends);
}

std::vector<FriendInfo> UserInfo::getAskForLifeList() const
{
    return friendsOutside(m_FriendList, m_NoAskFriends);
}

void UserInfo::setFriendSendGift(std::string_view userIdx)
{
    // Adding the same friend twice does no harm, since holdsToken only asks whether the token
    // occurs. The next full answer replaces the whole text.
    m_NoGiftFriends += tokenOf(userIdx);
}

bool UserInfo::hasNoGift(std::string_view userIdx) const
{
    return holdsToken(m_NoGiftFriends, userIdx);
}

ItemInfo* UserInfo::getItemInfo(int item)
{
    // Every number that is not stocked shares the ITEM_NONE entry, so a write through this pointer
    // would show up for all of them.
    return &m_ItemList[isStockedItem(item) ? item : ITEM_NONE];
}

void UserInfo::initItemList()
{
    const bool unlocked = settings().getBool(setting::kItemUnlock, false);
    for (int item = 0; item < std::ssize(m_ItemList); ++item)
        m_ItemList[item] = createItemInfo(settings().getInt(setting::itemCount(item), 0), unlocked);
}

void UserInfo::setItemCount(int item, int delta)
{
    if (!isStockedItem(item))
        return;

    // The sum is formed in long long and then clamped, so it cannot wrap: a count of 3 with a
    // delta of -5 gives 0, and one beyond INT_MAX stays at INT_MAX.
    const long long count = static_cast<long long>(m_ItemList[item].count) + delta;
    storeItemCount(item, static_cast<int>(std::clamp<long long>(count, 0, INT_MAX)));
    settings().flush();
    dispatch("update_items");
}

void UserInfo::storeItemCount(int item, int count)
{
    ItemInfo& info = m_ItemList[item];
    // An item can become unlocked here but not locked again. Reading the setting each time lets a
    // flag that setUserItem has just stored take effect with the count.
    info.unlocked = info.unlocked || settings().getBool(setting::kItemUnlock, false);
    info.count = count;
    settings().setInt(setting::itemCount(item), count);
}

void UserInfo::itemReset()
{
    // Only the entries in memory are reset. The counts in the settings remain, and initItemList
    // would bring them back.
    m_ItemList.fill({});
}

void setPlayId(const std::string& id)
{
    UserInfo::getInstance()->m_PlayerId = id;
    settings().setString(setting::kPlayerId, id);
    settings().flush();
}

} // namespace velmora

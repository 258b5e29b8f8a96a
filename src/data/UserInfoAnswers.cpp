// The part of UserInfo that is filled from server answers.
#include "data/DatabaseUtil.h"
#include "data/GameConfig.h"
#include "data/MapNews.h"
#include "data/ProgressTables.h"
#include "data/SettingKeys.h"
#include "data/UserInfo.h"
#include "engine/io/Settings.h"
#include "engine/scene/Events.h"
#include "util/JsonUtil.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <unordered_map>

namespace velmora {

namespace {

constexpr int kLastLiveSeasonStatus = 9;

bool isLiveOffer(int type, int status)
{
    // OFFER_FIRST is live at status 0 alone, while later types are live up to and including 9.
    // Status 5 therefore ends the first offer but not a later one, and a type below OFFER_FIRST is
    // not live at any status.
    return type == OFFER_FIRST ? status == 0 : type > OFFER_FIRST && status <= kLastLiveSeasonStatus;
}

FriendInfo readFriend(const JsonValue& object)
{
    return {.userIdx = JsonUtil::getStr(object, "A"),
            .socialId = JsonUtil::getStr(object, "B"),
            .name = JsonUtil::getStr(object, "C"),
            .d = JsonUtil::getStringToInt(object, "D"),
            .e = JsonUtil::getStringToInt(object, "E"),
            .g = JsonUtil::getStringToInt(object, "G"),
            .h = JsonUtil::getStringToInt(object, "H") == 1};
}

UserStage readStage(const JsonValue& object, bool compact)
{
    // The compact form names its fields by letter, and no play count is read from it. The 0 is a
    // placeholder that mergeStages replaces with the count already known.
    return {.star = JsonUtil::getInt(object, compact ? "B" : "star"),
            .stage = JsonUtil::getInt(object, compact ? "A" : "stage"),
            .playCount = compact ? 0 : JsonUtil::getInt(object, "playcount"),
            .bestScore = JsonUtil::getInt(object, compact ? "C" : "bestscore")};
}

// The server has not heard of what an unsynced row holds, so its answer must not take that back.
void keepUnsyncedProgress(UserEpisode& answered, const UserEpisode& unsynced)
{
    answered.m_StarCount = std::max(answered.m_StarCount, unsynced.m_StarCount);
    answered.m_CollectionCount = std::max(answered.m_CollectionCount, unsynced.m_CollectionCount);
    // A reward in the answer wins; the unsynced one only fills the gap when the answer has none.
    if (answered.m_RewardType == LANDMARK_REWARD_NONE)
        answered.m_RewardType = unsynced.m_RewardType;
    // Status and departure move together, so that a completed episode does not end up with the
    // departure of one still being played. If the answer already has it completed, both stay as
    // answered.
    if (answered.m_Status < EPISODE_COMPLETED && unsynced.m_Status >= EPISODE_COMPLETED) {
        answered.m_Status = unsynced.m_Status;
        answered.m_Departure = unsynced.m_Departure;
    }
}

std::vector<Ref<UserEpisode>> readAndStoreEpisodes(std::span<const JsonValue> objects)
{
    SqlConnection store = DatabaseUtil::getInstance()->open();
    const SqlTransaction transaction(store);
    // The unsynced rows are read before the loop writes any answered episode, so each merge starts
    // from what the store held before this answer.
    const std::vector<Ref<UserEpisode>> unsynced = tables::readEpisodes(store, tables::Rows::Unsynced);

    std::vector<Ref<UserEpisode>> episodes;
    for (const JsonValue& object : objects) {
        UserEpisode* episode = episodes.emplace_back(UserEpisode::create(object));
        const auto row = std::ranges::find(unsynced, episode->m_Episode, &UserEpisode::m_Episode);
        if (row != unsynced.end())
            keepUnsyncedProgress(*episode, **row);
        tables::writeAnsweredEpisode(store, *episode);
    }
    return episodes;
}

} // namespace

// Takes the full answer. Plain values are overwritten without asking whether their key is there,
// unlike in setUserInfo; friends and episodes are replaced, and stages are merged with the known
// ones. It sends no "update_userinfo" itself, so screens hear of the new values only if the caller
// announces them.
void UserInfo::setUserinfoAll(const JsonValue& answer)
{
    if (!answer.IsObject())
        return;

    m_UserIdx = JsonUtil::getStr(answer, "useridx");
    m_UserName = JsonUtil::getStr(answer, "name");
    m_Coin = JsonUtil::getInt(answer, "coin");
    setHighestStage(JsonUtil::getInt(answer, "stage"));
    m_RateCount = JsonUtil::getInt(answer, "ratecount");
    m_Collection = JsonUtil::getInt(answer, "collection");
    m_WatchLastSeconds = JsonUtil::getInt(answer, "watchlastseconds");
    m_InboxCount = JsonUtil::getInt(answer, "inboxcount");
    m_NoGiftFriends = JsonUtil::getStr(answer, "nogiftfriends");
    m_NoAskFriends = JsonUtil::getStr(answer, "noaskfriends");

    if (const JsonValue* bought = JsonUtil::getObject(answer, "buycoin")) {
        // The names count from 1 and the array from 0, so "coin1" fills m_BuyCoin[0].
        for (int pack = 1; pack <= kGemPackCount; ++pack)
            m_BuyCoin[pack - 1] = JsonUtil::getStringToInt(*bought, fmt::format("coin{}", pack));
    }
    if (const JsonValue* payment = JsonUtil::getObject(answer, "user_payment")) {
        m_TotalPayment = JsonUtil::getInt(*payment, "totalpayment");
        // Two counters of the answer make up the one field: 2 and 3 give 5. The first is widened
        // so that the addition is not done in int.
        const long long oneMoreCount = JsonUtil::getStringToInt(*payment, "onemorecount");
        m_OneMorePayment = static_cast<int>(oneMoreCount + JsonUtil::getStringToInt(*payment, "onemorepayment"));
    }

    m_FriendList.clear();
    for (const JsonValue& object : JsonUtil::getElements(answer, "friends"))
        m_FriendList.push_back(readFriend(object));

    setEpisodes(JsonUtil::getMember(answer, "episodes"));
    setStageData(JsonUtil::getMember(answer, "stages"), false);
    setLandmarkStageData(JsonUtil::getMember(answer, "landmarks"), false);

    // The answer can only raise this flag; one without the gift leaves it as it was.
    if (JsonUtil::getInt(answer, "welcomebackgift") == 1)
        MapNews::m_WelcomeBackGift = true;
    setAdminGiftList(JsonUtil::getMember(answer, "admingiftlist"));
    setExtras(answer);
}

void UserInfo::setUserInfo(const JsonValue& answer)
{
    // A partial answer may carry any subset of these, and a counter it does not name keeps its
    // value. The stage is handled apart from the table because it must be compared with the
    // unsynced rows.
    constexpr std::pair<const char*, int UserInfo::*> kCounters[] = {
        {"coin", &UserInfo::m_Coin},
        {"collection", &UserInfo::m_Collection},
        {"inboxcount", &UserInfo::m_InboxCount},
        {"ratecount", &UserInfo::m_RateCount},
        {"watchlastseconds", &UserInfo::m_WatchLastSeconds},
    };
    for (const auto& [name, counter] : kCounters) {
        if (JsonUtil::has(answer, name))
            this->*counter = JsonUtil::getInt(answer, name);
    }
    if (JsonUtil::has(answer, "stage"))
        setHighestStage(JsonUtil::getInt(answer, "stage"));
    setExtras(answer);

    m_IsNewUser = false;
    // Sent last, so that listeners read a model that has taken in the whole answer.
    dispatch("update_userinfo");
}

// The stages cleared offline stay cleared until the server has been told of them.
void UserInfo::setHighestStage(int answered)
{
    SqlConnection store = DatabaseUtil::getInstance()->open();
    // The old m_Stage plays no part, so the number can also go down to the answered one. If the
    // unsynced rows reach stage 23, an answer of 20 gives 23; without such rows it gives 20.
    m_Stage = std::max(answered, tables::highestCleared(tables::readStages(store, false, tables::Rows::Unsynced)));
}

// What the full and the partial answer carry alike.
void UserInfo::setExtras(const JsonValue& answer)
{
    const JsonValue& offer = JsonUtil::getMember(answer, "offer");
    const int offerType = JsonUtil::getInt(offer, "offertype");
    // An offer that is not live, or none at all, leaves the type and the seconds of an earlier one
    // untouched.
    if (isLiveOffer(offerType, JsonUtil::getInt(offer, "status"))) {
        m_OfferType = static_cast<OfferType>(offerType);
        m_OfferSeconds = JsonUtil::getInt(offer, "offerseconds");
    }
    setUserItem(JsonUtil::getMember(answer, "items"));
    if (JsonUtil::getInt(answer, "daily") >= 1)
        MapNews::m_DailyGift = true;
    if (const JsonValue* unlimited = JsonUtil::getObject(answer, "unlimiteditem")) {
        m_UnlimitedItemType = static_cast<ItemType>(JsonUtil::getInt(*unlimited, "itemtype"));
        m_UnlimitedLeftSeconds = JsonUtil::getInt(*unlimited, "unlimitedleftseconds");
    }
    setAdsPayment(JsonUtil::getMember(answer, "adspaymentlist"));
}

void UserInfo::setUserItem(const JsonValue& items)
{
    if (!items.IsObject())
        return;

    // This must come before the counts, because storeItemCount reads the flag to unlock each item.
    // An answer without it does not take an earlier unlock back.
    if (JsonUtil::getInt(items, "U") > 0)
        settings().setBool(setting::kItemUnlock, true);
    // The answered counts replace the old ones and are not added to them. One flush and one event
    // after the loop serve all items.
    for (const int item : kStockedItems)
        storeItemCount(item, JsonUtil::getInt(items, fmt::format("I{}", item)));
    settings().flush();
    dispatch("update_items");
}

void UserInfo::setAdsPayment(const JsonValue& list)
{
    // A value of another type keeps the old list, while an empty array clears it.
    if (!list.IsArray())
        return;

    m_AdsPaymentList.clear();
    for (const JsonValue& object : JsonUtil::getElements(list))
        m_AdsPaymentList.push_back({.productCode = JsonUtil::getStr(object, "productcode"),
                                    .adsCount = JsonUtil::getInt(object, "adscount"),
                                    .viewCount = JsonUtil::getInt(object, "viewcount")});
}

void UserInfo::setEpisodes(const JsonValue& array)
{
    if (!array.IsArray())
        return;

    // The last element becomes the current episode, so the answer has to list its episodes in
    // ascending order from 1. An empty array empties the list but leaves m_CurrentEpisode on its
    // old record, which its Ref keeps alive.
    m_EpisodeList = readAndStoreEpisodes(JsonUtil::getElements(array));
    if (!m_EpisodeList.empty())
        m_CurrentEpisode = m_EpisodeList.back();
}

void UserInfo::setEpisodeData(const JsonValue& object)
{
    if (!object.IsObject())
        return;

    // The row is stored too: a city reached online must still be there when the next run is offline.
    makeCurrent(readAndStoreEpisodes({&object, 1}).front());
    // makeCurrent copies everything but the play total into a record that was already listed, so
    // the total is brought over here.
    for (UserEpisode* listed : m_EpisodeList) {
        if (listed->m_Episode == m_CurrentEpisode->m_Episode)
            listed->m_TotalTimes = m_CurrentEpisode->m_TotalTimes;
    }
}

void UserInfo::setStageData(const JsonValue& array, bool compact)
{
    mergeStages(array, compact, false);
}

void UserInfo::setLandmarkStageData(const JsonValue& array, bool compact)
{
    mergeStages(array, compact, true);
}

// Works in three passes: the answer goes into the list in memory, then the unsynced rows of the
// store are merged on top, and last the answered stages are written back. That order matters,
// since the written records must already contain the progress made offline. An empty or unusable
// array returns before anything is touched, so it cannot clear the list.
void UserInfo::mergeStages(const JsonValue& array, bool compact, bool landmark)
{
    if (JsonUtil::getElements(array).empty())
        return;

    std::vector<UserStage>& list = stageList(landmark);
    // Maps a stage number to its place in the list. Places are kept instead of addresses because
    // appending may move the records.
    std::unordered_map<int, std::size_t> places;
    for (std::size_t place = 0; place < list.size(); ++place)
        places.emplace(list[place].stage, place);
    const auto recordOf = [&](int number) -> UserStage& {
        // The current size is the place that an appended record will get: with 3 records, a new
        // stage is entered as place 3 and then stored there. For a known number the emplace
        // changes nothing and returns the old place. The returned reference holds only until the
        // next call, which may append.
        const auto [entry, isNew] = places.emplace(number, list.size());
        return isNew ? list.emplace_back(UserStage{.stage = number}) : list[entry->second];
    };

    std::vector<int> answeredNumbers;
    for (const JsonValue& object : JsonUtil::getElements(array)) {
        UserStage answered = readStage(object, compact);
        UserStage& record = recordOf(answered.stage);
        // Without this, the placeholder 0 of a compact answer would wipe the play count of a
        // landmark record, which is replaced as a whole below.
        if (compact)
            answered.playCount = record.playCount;
        // For a landmark stage the answer replaces the record, even a better one; a better result
        // that is still unsynced comes back in the loop over the store. An ordinary stage keeps
        // the best of both.
        record = landmark ? answered : bestOf(record, answered);
        answeredNumbers.push_back(answered.stage);
    }

    SqlConnection store = DatabaseUtil::getInstance()->open();
    const SqlTransaction transaction(store);
    for (const UserStage& unsynced : tables::readStages(store, landmark, tables::Rows::Unsynced)) {
        // A stage that the answer did not mention joins the list here too, but it is not written
        // back below, because the server has not confirmed it.
        UserStage& record = recordOf(unsynced.stage);
        record = bestOf(record, unsynced);
    }
    for (const int number : answeredNumbers)
        tables::writeAnsweredStage(store, landmark, recordOf(number), !compact);
}

void UserInfo::addAnsweredStageResult(const UserStage& result, bool landmark, bool endsEpisode)
{
    SqlConnection store = DatabaseUtil::getInstance()->open();
    const SqlTransaction transaction(store);
    // The result is combined with the stored row and then, in addStageResult, with the record in
    // memory. What gets written is the best of all three, even if memory and store had drifted
    // apart.
    const UserStage stored = tables::readStage(store, landmark, result.stage);
    tables::writeAnsweredStage(store, landmark, addStageResult(bestOf(result, stored), landmark), true);

    const int episode = GameConfig::getEpisodeOf(result.stage, landmark);
    // The recount follows the write, so that the stage just stored is already in the table.
    tables::recountEpisode(store, landmark, episode);
    // The max keeps a status beyond EPISODE_COMPLETED from falling back. Only the stored row
    // changes; the episode objects in memory keep their status.
    if (endsEpisode)
        store.run("UPDATE tbl_episode SET status = max(status, ?) WHERE episode = ?", {EPISODE_COMPLETED, episode});
}

void UserInfo::setFriendsEpisodeData(const JsonValue& array)
{
    if (!array.IsArray())
        return;

    m_FriendEpisodeList.clear();
    for (const JsonValue& object : JsonUtil::getElements(array))
        m_FriendEpisodeList.push_back({JsonUtil::getStr(object, "A"), JsonUtil::getStringToInt(object, "B"),
                                       JsonUtil::getStringToInt(object, "D")});
}

void UserInfo::setAdminGiftList(const JsonValue& list)
{
    if (!list.IsString())
        return;

    const std::string_view text = list.GetString();
    MapNews::m_AdminGiftList.clear();
    // An empty text and a single blank both mean no gifts, and the list then stays cleared. A text
    // such as "3,7" is split into two entries.
    if (!text.empty() && text != " ")
        StringUtil::split(text, MapNews::m_AdminGiftList, ",");
}

} // namespace velmora

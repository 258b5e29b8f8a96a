/*
 * Plays the server's part for a request by looking its command up in kCommands and running the
 * handler found there. The handlers read their fields from the request, write rows marked
 * unsynced, and change the player model, the settings or MapNews to match. Stage rows are merged
 * with what the row and the model already know before they are written. Episode counts are then
 * derived from those rows, so the stage has to be stored first.
 */
#include "data/OfflineMirror.h"

#include "data/GameConfig.h"
#include "data/MapNews.h"
#include "data/ProgressTables.h"
#include "data/SettingKeys.h"
#include "data/UserInfo.h"
#include "engine/io/Settings.h"
#include "util/JsonUtil.h"
#include "util/TimerUtil.h"

#include <climits>

namespace velmora {

namespace {

constexpr int kItemsAtUnlock = 2;

bool isLandmark(const JsonValue& request)
{
    return JsonUtil::getInt(request, "gametype") == GAME_TYPE_LANDMARK;
}

// The model learns of a first offline play only on the next map, so the row may know more than the record.
UserStage bestKnown(SqlConnection& store, bool landmark, int number)
{
    const UserStage row = tables::readStage(store, landmark, number);
    const UserStage* record = UserInfo::getInstance()->getStageRecord(number, landmark);
    // Without a record in the model the row decides alone; readStage returns zeros for a missing
    // row, so a caller has something to merge with in either case.
    return record ? bestOf(row, *record) : row;
}

void recordItemUse(SqlConnection& store, int item, int count)
{
    store.run("INSERT INTO tbl_item_use VALUES (?, ?)", {item, count});
}

void chargeItem(SqlConnection& store, int item)
{
    UserInfo* user = UserInfo::getInstance();
    // With nothing in stock, or for an item that is not stocked, neither the use log nor the count
    // changes.
    if (!isStockedItem(item) || user->getItemInfo(item)->count < 1)
        return;

    recordItemUse(store, item, 1);
    user->setItemCount(item, -1);
}

void unlockItems(SqlConnection& store, const JsonValue& /*request*/)
{
    // The flag makes the gift a single one: a repeated command stops here instead of setting the
    // counts back to 2.
    if (settings().getBool(setting::kItemUnlock, false))
        return;

    settings().setBool(setting::kItemUnlock, true);
    for (const int item : kStockedItems) {
        *UserInfo::getInstance()->getItemInfo(item) = UserInfo::createItemInfo(kItemsAtUnlock, true);
        settings().setInt(setting::itemCount(item), kItemsAtUnlock);
    }
    settings().flush();
    // One row under ITEM_NONE records the whole unlock, not one row per item.
    recordItemUse(store, ITEM_NONE, kItemsAtUnlock);
}

void startStage(SqlConnection& store, const JsonValue& request)
{
    UserStage record = bestKnown(store, isLandmark(request), JsonUtil::getInt(request, "stage"));
    if (record.playCount < INT_MAX)
        ++record.playCount;
    // The write replaces the whole row, so the record must already carry the best star and score;
    // a blank one would erase them.
    tables::writeUnsyncedStage(store, isLandmark(request), record);

    const std::string flags = JsonUtil::getStr(request, "itemuse");
    // Character i of the flags belongs to kBoosters[i], and the shorter of the two ends the loop.
    // "101" charges the first and third booster, except one that equals unlimited_type.
    for (std::size_t i = 0; i < std::min(flags.size(), std::size(kBoosters)); ++i) {
        if (flags[i] == '1' && kBoosters[i] != JsonUtil::getInt(request, "unlimited_type"))
            chargeItem(store, kBoosters[i]);
    }
}

void completeEpisode(SqlConnection& store, int number)
{
    // A reconnect during the stage may have made another episode the current one.
    UserInfo* user = UserInfo::getInstance();
    UserEpisode* episode =
        user->getCurrentEpisode() == number ? user->m_CurrentEpisode.get() : user->getUserEpisode(number);
    // Replaying the last stage of a completed episode stops here, so its departure date stays and
    // the map gets no second announcement.
    if (!episode || episode->m_Status > EPISODE_PLAYING)
        return;

    episode->m_Status = EPISODE_COMPLETED;
    MapNews::m_EpisodeCompleted = true;
    store.run("UPDATE tbl_episode SET status = ?, departure = ?, sync = 0 WHERE episode = ?",
              {EPISODE_COMPLETED, TimerUtil::getToday(), number});
}

void completeStage(SqlConnection& store, const JsonValue& request)
{
    const bool landmark = isLandmark(request);
    const int number = JsonUtil::getInt(request, "stage");
    UserStage* record = UserInfo::getInstance()->getStageRecord(number, landmark);

    // A landmark that the model already has a record of gets full stars whatever the request says;
    // a new landmark and an ordinary stage take the star sent.
    const UserStage play{.star = landmark && record ? kMaxStars : JsonUtil::getInt(request, "star"),
                         .stage = number,
                         .playCount = 1,
                         .bestScore = JsonUtil::getInt(request, "bestscore")};
    const UserStage best = bestOf(play, bestKnown(store, landmark, number));
    tables::writeUnsyncedStage(store, landmark, best);
    if (record) {
        record->star = best.star;
        record->bestScore = best.bestScore;
    }

    const int episode = GameConfig::getEpisodeOf(number, landmark);
    // The row must exist before the updates below, which would otherwise match nothing.
    tables::ensureEpisode(store, episode);
    tables::recountEpisode(store, landmark, episode);
    // Neither ensureEpisode nor recountEpisode clears the flag of an existing row, so the new
    // counts are marked for sending here.
    store.run("UPDATE tbl_episode SET sync = 0 WHERE episode = ?", {episode});
    if (!landmark && number == GameConfig::getLastStage(episode))
        completeEpisode(store, episode);
}

void useItem(SqlConnection& store, const JsonValue& request)
{
    chargeItem(store, JsonUtil::getInt(request, "item"));
}

void visitEpisode(SqlConnection& store, const JsonValue& request)
{
    tables::ensureEpisode(store, JsonUtil::getInt(request, "episode"));
}

void takeLandmarkReward(SqlConnection& store, const JsonValue& request)
{
    // Makes sure that the row exists for the update to change.
    visitEpisode(store, request);
    store.run("UPDATE tbl_episode SET rewardtype = ?, itemtype = ?, sync = 0 WHERE episode = ?",
              {JsonUtil::getInt(request, "rewardtype"), JsonUtil::getInt(request, "itemtype"),
               JsonUtil::getInt(request, "episode")});
}

constexpr std::pair<std::string_view, void (*)(SqlConnection&, const JsonValue&)> kCommands[] = {
    {"postItemUnlock", unlockItems},
    {"stage/postStageStart", startStage},
    {"stage/postStageCompleted", completeStage},
    {"stage/postStageUseItem", useItem},
    {"getUserEpisode", visitEpisode},
    {"postLandmarkReward", takeLandmarkReward},
};

} // namespace

void mirrorOffline(SqlConnection& store, const JsonValue& request)
{
    const std::string command = JsonUtil::getStr(request, "cmd");
    for (const auto& [name, apply] : kCommands) {
        if (name == command) {
            // Begins before the handler and commits when this scope ends, so its writes form one
            // transaction; an unlisted command opens none.
            const SqlTransaction transaction(store);
            apply(store, request);
        }
    }
}

} // namespace velmora

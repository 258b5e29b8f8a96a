/*
 * Keeps the player's progress in a local SQL file, with gems, highest stage and item counts in the
 * settings, and tracks what is still to be sent to the server. Rows with sync = 0 and all rows of
 * tbl_item_use are pending; the list getters turn them into text and syncComplete settles them.
 * init has to run first, because open gives an unopened connection until the tables are known to
 * be usable. Most operations then take a short-lived connection of their own.
 */
#include "data/DatabaseUtil.h"

#include "data/OfflineMirror.h"
#include "data/ProgressTables.h"
#include "data/SettingKeys.h"
#include "data/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

#include <fmt/format.h>

namespace velmora {

namespace {

constexpr std::string_view kRowSeparator = "&&";
constexpr int kSyncedItemCount = 6;

std::string storePath()
{
    return files::writableDirectory() + "velmora.db3";
}

} // namespace

DatabaseUtil* DatabaseUtil::getInstance()
{
    return immortal<DatabaseUtil>();
}

void DatabaseUtil::init()
{
    // Opened directly, since open() would refuse while m_CanUse is still false.
    SqlConnection store(storePath());
    m_CanUse = tables::create(store);
    if (!m_CanUse) {
        logWarning("{} cannot be used, so the game needs a network", storePath());
        return;
    }

    UserInfo* user = UserInfo::getInstance();
    user->m_Coin = settings().getInt(setting::kUserCoin, kStartingGems);
    user->m_Stage = settings().getInt(setting::kUserStage, 0);
    user->m_PlayerId = settings().getString(setting::kPlayerId);
    user->m_UserIdx = settings().getString(setting::kUserIdx);
    settings().flush();
}

SqlConnection DatabaseUtil::open() const
{
    return m_CanUse ? SqlConnection(storePath()) : SqlConnection();
}

bool DatabaseUtil::execute(const std::string& sql) const
{
    return open().run(sql);
}

bool DatabaseUtil::execute(SqlConnection& connection, const std::string& sql, bool closeAfter)
{
    // The result is saved before closing, and the connection is closed after a failure as well.
    const bool succeeded = connection.run(sql);
    if (closeAfter)
        close(connection);
    return succeeded;
}

int DatabaseUtil::getValue(const std::string& sql) const
{
    return open().value(sql);
}

void DatabaseUtil::reset()
{
    SqlConnection store = open();
    // Puts the four deletes into one transaction; the settings and the model below are not part of
    // it.
    const SqlTransaction transaction(store);
    store.run("DELETE FROM tbl_stage");
    store.run("DELETE FROM tbl_landmark_stage");
    store.run("DELETE FROM tbl_episode");
    store.run("DELETE FROM tbl_item_use");

    settings().setInt(setting::kUserCoin, kStartingGems);
    settings().setInt(setting::kUserStage, 0);
    settings().setBool(setting::kItemUnlock, false);
    for (const int item : kStockedItems)
        settings().setInt(setting::itemCount(item), 0);
    settings().flush();

    UserInfo* user = UserInfo::getInstance();
    user->m_StageList.clear();
    user->m_LandmarkStageList.clear();
    user->m_EpisodeList.clear();
    user->m_CurrentEpisode = UserEpisode::create(); // a map that is showing still needs one
    user->itemReset();
}

bool DatabaseUtil::hasSync() const
{
    // Item uses have no sync flag: a row's mere presence means that it is pending. The other
    // tables keep their rows after a sync and are judged by the flag.
    return getValue("SELECT EXISTS (SELECT 1 FROM tbl_stage WHERE sync = 0) "
                    "OR EXISTS (SELECT 1 FROM tbl_landmark_stage WHERE sync = 0) "
                    "OR EXISTS (SELECT 1 FROM tbl_item_use) "
                    "OR EXISTS (SELECT 1 FROM tbl_episode WHERE sync = 0)") != 0;
}

std::string DatabaseUtil::joinRows(std::string_view sql) const
{
    std::vector<std::string> rows;
    // Only the first column is read, so a query has to build its whole row as one text. Two stages
    // may give "3|1|5|2|900&&4|1|1|3|1200".
    open().run(sql, {}, [&](const SqlRow& row) { rows.push_back(row.text(0)); });
    return fmt::to_string(fmt::join(rows, kRowSeparator));
}

std::string DatabaseUtil::getStageList() const
{
    return joinRows("SELECT printf('%d|%d|%d|%d|%d', stage, episode, playcount, star, bestscore) "
                    "FROM tbl_stage WHERE sync = 0 ORDER BY stage");
}

std::string DatabaseUtil::getLandmarkStageList() const
{
    return joinRows("SELECT printf('%d|%d|%d|%d|%d', stage, episode, playcount, star, bestscore) "
                    "FROM tbl_landmark_stage WHERE sync = 0 ORDER BY stage");
}

std::string DatabaseUtil::getEpisodeList() const
{
    return joinRows("SELECT printf('%d|%d|%d|%s|%s', episode, rewardtype, itemtype, arrive, departure) "
                    "FROM tbl_episode WHERE sync = 0 ORDER BY episode");
}

std::string DatabaseUtil::getItemList() const
{
    SqlConnection store = open();
    // While items are locked the text is empty, and not a list of zeros.
    if (!store || !settings().getBool(setting::kItemUnlock, false))
        return "";

    std::vector<int> uses;
    // The receiver can tell items only by position, so each number from 1 to 6 has its place,
    // including 6, which is no stocked item.
    for (int item = 1; item <= kSyncedItemCount; ++item)
        uses.push_back(store.value("SELECT sum(count) FROM tbl_item_use WHERE item = ?", {item}));
    return fmt::to_string(fmt::join(uses, kRowSeparator));
}

void DatabaseUtil::syncComplete()
{
    SqlConnection store = open();
    const SqlTransaction transaction(store);
    // Uses are amounts that are summed for sending, so they must go once counted, or the next sync
    // would send them again. Stages and episodes hold totals and are only marked.
    store.run("DELETE FROM tbl_item_use");
    store.run("UPDATE tbl_episode SET sync = 1");
    store.run("UPDATE tbl_landmark_stage SET sync = 1");
    store.run("UPDATE tbl_stage SET sync = 1");
}

void DatabaseUtil::send(const JsonValue& request)
{
    // Without a usable store the request is not mirrored at all.
    if (SqlConnection store = open())
        mirrorOffline(store, request);
}

void DatabaseUtil::keepGrants(const UserEpisode& episode)
{
    // max keeps a grant from being taken back: a stored status of 3 stays 3 when the episode
    // passed in says 2. The sync flag is left alone, as the server already knows of the grant, and
    // an episode without a row is not added.
    open().run("UPDATE tbl_episode SET status = max(status, ?), rewardtype = max(rewardtype, ?) WHERE episode = ?",
               {episode.m_Status, episode.m_RewardType, episode.m_Episode});
}

} // namespace velmora

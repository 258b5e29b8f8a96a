/*
 * Holds the SQL for the four tables of the local store and turns their rows into UserStage and
 * UserEpisode records. create has to succeed before the other functions can rely on the tables.
 * Reads go through selectStages and selectEpisodes, which differ only in the condition they are
 * given. Writes come in two kinds: answered ones leave the sync flag of an existing row alone,
 * while unsynced ones set it to 0. Ordinary stages and landmarks share one layout, and a landmark
 * flag picks the table.
 */
#include "data/ProgressTables.h"

#include "data/GameConfig.h"
#include "util/TimerUtil.h"

#include <fmt/core.h>

#include <array>

namespace velmora::tables {

namespace {

struct Table {
    const char* name;
    const char* definition;
    // Selected by create to find out whether a table that already existed has all these columns.
    const char* columns;
};

// The INSERT statements below name no columns, so their values must follow this order, with sync
// last.
constexpr char kStageDefinition[] =
    "stage integer primary key, episode integer, playcount integer, star integer, bestscore integer, sync integer";
constexpr char kStageColumns[] = "stage, episode, playcount, star, bestscore, sync";

// Without a primary key each use adds a row of its own, and there is no sync flag.
constexpr Table kItemUses{"tbl_item_use", "item integer, count integer", "item, count"};
constexpr Table kStages{"tbl_stage", kStageDefinition, kStageColumns};
constexpr Table kLandmarks{"tbl_landmark_stage", kStageDefinition, kStageColumns};
constexpr Table kEpisodes{"tbl_episode",
                          "episode integer primary key, status integer, star integer, collection integer, "
                          "itemtype integer, rewardtype integer, arrive text, departure text, sync integer",
                          "episode, status, star, collection, itemtype, rewardtype, arrive, departure, sync"};

// One statement for the two stage tables; index it with the landmark flag.
std::array<std::string, 2> forBothStageTables(std::string_view sql)
{
    // Element 0 is for stages and element 1 for landmarks, matching false and true as an index.
    return {fmt::format(fmt::runtime(sql), kStages.name), fmt::format(fmt::runtime(sql), kLandmarks.name)};
}

std::string_view conditionFor(Rows rows)
{
    // "TRUE" keeps the WHERE clause valid when all rows are wanted.
    return rows == Rows::Unsynced ? "sync = 0" : "TRUE";
}

std::vector<UserStage> selectStages(SqlConnection& store, bool landmark, std::string_view condition,
                                    SqlConnection::Values values = {})
{
    std::vector<UserStage> records;
    // The condition becomes part of the statement text, so pass fixed SQL with placeholders and
    // hand the numbers over in values.
    store.run(fmt::format("SELECT star, stage, playcount, bestscore FROM {} WHERE {} ORDER BY stage",
                          landmark ? kLandmarks.name : kStages.name, condition),
              values, [&](const SqlRow& row) {
                  // Filled by position: the SELECT lists its columns in the order of UserStage's
                  // fields, which is not the order of the table.
                  records.push_back({row.integer(0), row.integer(1), row.integer(2), row.integer(3)});
              });
    return records;
}

std::vector<Ref<UserEpisode>> selectEpisodes(SqlConnection& store, std::string_view condition,
                                             SqlConnection::Values values = {})
{
    std::vector<Ref<UserEpisode>> episodes;
    store.run(fmt::format("SELECT episode, status, star, collection, rewardtype, arrive, departure FROM tbl_episode "
                          "WHERE {} ORDER BY episode",
                          condition),
              values, [&](const SqlRow& row) {
                  UserEpisode& episode = *episodes.emplace_back(UserEpisode::create());
                  episode.m_Episode = row.integer(0);
                  episode.m_Status = static_cast<EpisodeStatus>(row.integer(1));
                  episode.m_StarCount = row.integer(2);
                  episode.m_CollectionCount = row.integer(3);
                  episode.m_RewardType = static_cast<LandmarkRewardType>(row.integer(4));
                  episode.m_Arrive = row.text(5);
                  episode.m_Departure = row.text(6);
              });
    return episodes;
}

} // namespace

bool create(SqlConnection& store)
{
    // A damaged file opens without complaint.
    if (store.value("SELECT quick_check = 'ok' FROM pragma_quick_check") != 1)
        return false;

    const SqlTransaction transaction(store);
    for (const Table& table : {kItemUses, kStages, kLandmarks, kEpisodes}) {
        // An existing table is left as it is by CREATE, whatever its columns. The SELECT then
        // fails if one is missing; LIMIT 0 makes it check the names without fetching a row.
        if (!store.run(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, table.definition)) ||
            !store.run(fmt::format("SELECT {} FROM {} LIMIT 0", table.columns, table.name)))
            return false;
    }
    // Gives a new store its first episode, and a failure to write makes the whole check fail.
    return ensureEpisode(store, 1);
}

std::vector<UserStage> readStages(SqlConnection& store, bool landmark, Rows rows)
{
    return selectStages(store, landmark, conditionFor(rows));
}

std::vector<Ref<UserEpisode>> readEpisodes(SqlConnection& store, Rows rows)
{
    return selectEpisodes(store, conditionFor(rows));
}

UserStage readStage(SqlConnection& store, bool landmark, int number)
{
    const std::vector<UserStage> found = selectStages(store, landmark, "stage = ?", {number});
    // The zero record keeps its number, so a caller can raise its counts and write it back
    // directly.
    return found.empty() ? UserStage{.stage = number} : found.front();
}

Ref<UserEpisode> readEpisode(SqlConnection& store, int episode)
{
    const std::vector<Ref<UserEpisode>> found = selectEpisodes(store, "episode = ?", {episode});
    return found.empty() ? Ref<UserEpisode>() : found.front();
}

void writeAnsweredStage(SqlConnection& store, bool landmark, const UserStage& record, bool withPlayCount)
{
    // A new row takes all values and sync 1. On a conflict the play count changes only when ?6 is
    // 1: a stored 7 stays 7 against a record of 3 if withPlayCount is false, while star and score
    // are replaced.
    static const auto kUpsert =
        forBothStageTables("INSERT INTO {} VALUES (?1, ?2, ?3, ?4, ?5, 1) ON CONFLICT (stage) DO UPDATE "
                           "SET playcount = iif(?6, ?3, playcount), star = ?4, bestscore = ?5");
    store.run(kUpsert[landmark], {record.stage, GameConfig::getEpisodeOf(record.stage, landmark), record.playCount,
                                  record.star, record.bestScore, withPlayCount ? 1 : 0});
}

void writeAnsweredEpisode(SqlConnection& store, const UserEpisode& episode)
{
    // The item type is not part of the values passed, so a new row gets 0 and an existing row
    // keeps its own, as it does its sync flag.
    store.run("INSERT INTO tbl_episode VALUES (?1, ?2, ?3, ?4, 0, ?5, ?6, ?7, 1) ON CONFLICT (episode) DO UPDATE "
              "SET status = ?2, star = ?3, collection = ?4, rewardtype = ?5, arrive = ?6, departure = ?7",
              {episode.m_Episode, episode.m_Status, episode.m_StarCount, episode.m_CollectionCount,
               episode.m_RewardType, episode.m_Arrive, episode.m_Departure});
}

void writeUnsyncedStage(SqlConnection& store, bool landmark, const UserStage& record)
{
    // Replaces the row entirely, so the record must hold the merged values and not just the
    // changed ones.
    static const auto kReplace = forBothStageTables("INSERT OR REPLACE INTO {} VALUES (?, ?, ?, ?, ?, 0)");
    store.run(kReplace[landmark], {record.stage, GameConfig::getEpisodeOf(record.stage, landmark), record.playCount,
                                   record.star, record.bestScore});
}

bool ensureEpisode(SqlConnection& store, int episode)
{
    // An existing row is ignored without an error, so true means that the row is there, not that
    // it was created.
    return store.run("INSERT OR IGNORE INTO tbl_episode VALUES (?, ?, 0, 0, 0, 0, ?, '', 0)",
                     {episode, EPISODE_PLAYING, TimerUtil::getToday()});
}

void recountEpisode(SqlConnection& store, bool landmark, int episode)
{
    // Stars are summed but landmarks are counted: stars of 3, 2 and 0 make 5 for stages and 2 for
    // landmarks. A sum over no rows is NULL, which SqlRow reads as 0. The sync flag is left to the
    // caller.
    store.run(landmark ? "UPDATE tbl_episode SET collection = "
                         "(SELECT count(*) FROM tbl_landmark_stage WHERE episode = ?1 AND star > 0) WHERE episode = ?1"
                       : "UPDATE tbl_episode SET star = "
                         "(SELECT sum(star) FROM tbl_stage WHERE episode = ?1) WHERE episode = ?1",
              {episode});
}

int highestCleared(const std::vector<UserStage>& records)
{
    int highest = 0;
    for (const UserStage& record : records) {
        // Skips stages that were started but not cleared: with 2 stars on stage 4 and none on
        // stage 5 the result is 4. The records need not be sorted.
        if (record.star >= 1)
            highest = std::max(highest, record.stage);
    }
    return highest;
}

} // namespace velmora::tables

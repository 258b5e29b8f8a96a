#pragma once

#include "data/SqlConnection.h"
#include "data/UserEpisode.h"
#include "data/UserRecords.h"

#include <vector>

// The tables of the local store and their rows as records. A row with sync 0 was changed offline and is not yet sent.
namespace velmora::tables {

enum class Rows { All, Unsynced };

// Creates what is missing; false unless the file is sound and every table can then be read and written.
bool create(SqlConnection& store);

// Both in ascending order.
std::vector<UserStage> readStages(SqlConnection& store, bool landmark, Rows rows);
std::vector<Ref<UserEpisode>> readEpisodes(SqlConnection& store, Rows rows);

// Without a row: a record of zeros, and null.
UserStage readStage(SqlConnection& store, bool landmark, int number);
Ref<UserEpisode> readEpisode(SqlConnection& store, int episode);

// A row that these create counts as synced; one that exists keeps its flag.
void writeAnsweredStage(SqlConnection& store, bool landmark, const UserStage& record, bool withPlayCount);
void writeAnsweredEpisode(SqlConnection& store, const UserEpisode& episode);

void writeUnsyncedStage(SqlConnection& store, bool landmark, const UserStage& record);
// Creates the row of an episode reached today, unsynced, when there is none.
bool ensureEpisode(SqlConnection& store, int episode);
// Counts the episode's collected landmarks, or else its stars, anew from its rows.
void recountEpisode(SqlConnection& store, bool landmark, int episode);

// The highest stage with a star, or 0.
int highestCleared(const std::vector<UserStage>& records);

} // namespace velmora::tables

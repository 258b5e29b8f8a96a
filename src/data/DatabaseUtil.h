#pragma once

#include "data/SqlConnection.h"
#include "util/JsonFwd.h"

#include <string>

namespace velmora {

class UserEpisode;

// The local store: keeps the player's progress for play without a network, and knows what the server has yet to hear.
class DatabaseUtil {
public:
    static DatabaseUtil* getInstance();

    // Sets the file up and loads the stored gems, highest stage and ids into UserInfo. A damaged file is left as it is.
    void init();
    bool canUse() const { return m_CanUse; }

    // Each operation has a connection of its own. It is not open while the store cannot be used.
    SqlConnection open() const;
    static void close(SqlConnection& connection) { connection.close(); }
    bool execute(const std::string& sql) const;
    static bool execute(SqlConnection& connection, const std::string& sql, bool closeAfter);
    int getValue(const std::string& sql) const;

    // Empties the store and the model's lists for a different player.
    void reset();

    bool hasSync() const;
    // The texts of "mobile/sync": values joined by "|", rows by "&&".
    std::string getStageList() const;
    std::string getLandmarkStageList() const;
    std::string getEpisodeList() const;
    std::string getItemList() const;
    void syncComplete();

    // Does to the store and the model what the server would have done for a request that cannot reach it.
    void send(const JsonValue& request);
    // Stores the ticket or the landmark reward that the server has just granted, as the next map or run may be offline.
    void keepGrants(const UserEpisode& episode);

private:
    std::string joinRows(std::string_view sql) const;

    bool m_CanUse = false;
};

} // namespace velmora

#pragma once

#include "desktop/server/Command.h"
#include "desktop/server/RecordFile.h"

#include <ctime>
#include <string>

namespace desktop {

struct Visit;

// Answers commands: checks the session, applies the rules and saves the record before it answers. Not thread-safe.
class GameService {
public:
    explicit GameService(const std::string& dataFolder);

    // Gives the plain JSON of the answer.
    std::string answer(const Command& command, std::time_t now);

    // Notes a command that arrived, so that its resending is not taken for that of an equal one before it.
    void notice(const Command& command);

    const PlayerRecord& player() const { return m_Player; }

    // False, with nothing changed, when the record cannot be saved.
    bool replacePlayer(PlayerRecord player);

    void expireSession();

private:
    std::string connect(Visit& visit) const;
    std::string login(Visit& visit) const;
    std::string carryOut(Visit& visit) const;

    RecordFile m_File;
    PlayerRecord m_Player;
    std::string m_UserKey;
    std::string m_SessionKey;

    // The client has one queued command in flight at a time, so only the last can come again.
    Command m_LastCommand;
    std::string m_LastAnswer; // empty while that command has not been carried out
};

} // namespace desktop

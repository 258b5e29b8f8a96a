#pragma once

#include "desktop/server/Command.h"
#include "desktop/server/Fault.h"
#include "desktop/server/PlayerRecord.h"

#include <climits>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// Stands in for the game server and the content host, on a free port of 127.0.0.1; any thread may call it.
class LocalServer {
public:
    struct Options {
        std::string dataFolder;
        std::string cipherKey;
        std::string packTool;   // the path of velmora-content
        std::string packFolder; // keeps the packs once made; processes may share it
        std::function<std::time_t()> now = [] { return std::time(nullptr); }; // called on the server's threads
    };

    // What a script or requests() can name besides a command.
    static constexpr std::string_view kAnyCommand{};
    static constexpr std::string_view kPack = "<pack>";
    static constexpr std::string_view kVersionFile = "<version file>";

    static constexpr int kAlways = INT_MAX;

    explicit LocalServer(Options options);
    ~LocalServer();

    // False when no port could be had, and while connections are refused.
    bool isListening() const;
    std::string endpoint() const;
    std::string contentUrl() const; // ends in "/"

    PlayerRecord player() const;
    int starsOf(int stage) const;
    int bestScoreOf(int stage) const;
    int gems() const;
    int itemCount(int item) const;
    void arrange(const std::function<void(PlayerRecord&)>& change);

    // The latest thousand, oldest first. A download has the one member "path"; kAnyCommand leaves downloads out.
    std::vector<Command> requests(std::string_view name = kAnyCommand) const;
    void forgetRequests();

    // Spoils the next `times` answers to `name`. A request takes the oldest fault that fits it.
    void script(Fault fault, std::string_view name = kAnyCommand, int times = 1);
    void clearScript();

    // The answers that Fault::held keeps back at this moment, and their release.
    int heldCount() const;
    void release();

    // The port stays reserved meanwhile, and requests already accepted run on.
    void refuseConnections(bool refuse = true);

    // Does the work while the server has no thread, which makes it safe to fork. It first waits for the requests under
    // way, so none may be held. For one caller at a time.
    void whileStopped(const std::function<void()>& work);

    // The client's next command is answered with status 100.
    void expireSession();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace desktop

/*
 * Puts a layer of scripted faults between the HTTP server and the game service. A command or known
 * download is recorded, takes the first scripted fault that fits it, gets its content from the
 * game or the pack shelf, and is then altered, held or delayed before it goes back. Worker threads
 * and outside callers share the game, the recorded requests and the script under one mutex. It is
 * not held while packs are fetched or answers encoded, and the waits let go of it, so one slow
 * request does not stop the others.
 */
#include "desktop/server/LocalServer.h"

#include "desktop/Cipher.h"
#include "desktop/server/GameService.h"
#include "desktop/server/HttpServer.h"
#include "desktop/server/PackShelf.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>

namespace desktop {
namespace {

constexpr std::string_view kCommandPath = "api/interface.php";
constexpr size_t kRequestsKept = 1000;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

bool fits(std::string_view wanted, std::string_view name)
{
    if (wanted == LocalServer::kAnyCommand)
        return name != LocalServer::kPack && name != LocalServer::kVersionFile;
    return name == wanted;
}

// The episode that a file name such as "002.zip" stands for, or 0. The first episode ships with the game.
int episodeOfPack(const std::string& file)
{
    const int episode = toNumber(file);
    // The name has to be seven characters long, so "02.zip" gives 0; "001.zip" does too, as
    // episode 1 is below the range.
    const bool named = file.size() == sizeof "002.zip" - 1 && file.ends_with(".zip");
    return named && episode >= 2 && episode <= PlayerRecord::kEpisodes ? episode : 0;
}

} // namespace

struct LocalServer::State {
    struct Scripted {
        Fault fault;
        std::string name;
        int times;
    };

    explicit State(Options given)
        : options(std::move(given)), packs(options.packTool, options.packFolder), game(options.dataFolder),
          http([this](const HttpServer::Request& request) {
              return request.isPost ? serveCommand(request) : serveContent(request.path);
          })
    {
    }

    // Ends held and delayed answers and passes the stop to a fetch, before the destructor of http
    // waits for its workers. Without it a held answer would keep that wait from ending.
    ~State() { stop.request_stop(); }

    HttpServer::Reply serveCommand(const HttpServer::Request& request)
    {
        if (request.path != "/" + std::string(kCommandPath))
            return {kNotFound};

        const Command command = Command::parse(decode(options.cipherKey, request.params));
        const Fault fault = receive(command);
        // Done before the answer leaves, so the client finds new connections refused once it has
        // it. This runs on a worker, and closing joins only the accepting thread, so it does not
        // wait for itself.
        if (fault.refuses)
            http.setListening(false);
        const std::time_t now = options.now();
        std::string answer;
        {
            const std::lock_guard lock(mutex);
            if (fault.applies)
                answer = game.answer(command, now);
            else
                game.notice(command);
        }
        return deliver(fault, std::move(answer), true);
    }

    // Every version has the same packs.
    HttpServer::Reply serveContent(const std::string& path)
    {
        const std::vector<std::string> folders = split(path, "/");
        if (folders.size() != 4 || folders[1] != "mobile")
            return {kNotFound};
        if (folders[3] == "version.txt")
            return deliver(receive({std::string(kVersionFile), {{"path", path}}}), folders[2] + "\n", false);

        const int episode = episodeOfPack(folders[3]);
        if (episode == 0)
            return {kNotFound};
        // Only a path that names a pack gets this far, so a wrong one is not recorded and uses up
        // no fault.
        const Fault fault = receive({std::string(kPack), {{"path", path}}});
        std::string pack = fault.applies ? packs.fetch(episode, stop.get_token()) : "";
        if (fault.applies && pack.empty())
            return {kServerError};
        return deliver(fault, std::move(pack), false);
    }

    // Gives the fault scripted for the request, or one that spoils nothing.
    Fault receive(const Command& request)
    {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        if (requests.size() > kRequestsKept)
            requests.pop_front();

        const auto next = std::ranges::find_if(script, [&](auto& entry) { return fits(entry.name, request.name); });
        if (next == script.end())
            return {};
        // Copied first, as the erasing below destroys the entry. With times at 2, the first
        // request leaves 1 and the second removes the entry.
        Fault fault = next->fault;
        if (--next->times == 0)
            script.erase(next);
        return fault;
    }

    HttpServer::Reply deliver(const Fault& fault, std::string body, bool encoded)
    {
        // For a download, which is not encoded, both changes work on the same plain bytes.
        if (fault.beforeEncoding)
            body = fault.beforeEncoding(std::move(body));
        if (encoded)
            body = encode(options.cipherKey, body);
        if (fault.afterEncoding)
            body = fault.afterEncoding(std::move(body));

        std::unique_lock lock(mutex);
        if (fault.holds) {
            ++heldCount;
            // The count tells one release from the next: an answer held at 3 waits until release()
            // makes it 4, and one held after that waits for 5. A stop ends the wait too.
            wakeUp.wait(lock, stop.get_token(), [this, before = releases] { return releases != before; });
        }
        // The condition stays false, so release() does not cut the delay short; only the time or a
        // stop ends it.
        if (fault.delay.count() > 0)
            wakeUp.wait_for(lock, stop.get_token(), fault.delay, [] { return false; });
        return {fault.status, std::move(body), fault.delivery};
    }

    const Options options;
    const PackShelf packs;
    std::stop_source stop;

    std::mutex mutex; // guards all down to `releases`
    std::condition_variable_any wakeUp;
    GameService game;
    std::deque<Command> requests;
    std::list<Scripted> script;
    int heldCount = 0;
    int releases = 0;

    HttpServer http; // last, so that its threads end first
};

LocalServer::LocalServer(Options options) : m_State(std::make_unique<State>(std::move(options))) {}

LocalServer::~LocalServer() = default;

bool LocalServer::isListening() const
{
    return m_State->http.isListening();
}

std::string LocalServer::endpoint() const
{
    return contentUrl().append(kCommandPath);
}

std::string LocalServer::contentUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_State->http.port()) + "/";
}

PlayerRecord LocalServer::player() const
{
    const std::lock_guard lock(m_State->mutex);
    return m_State->game.player();
}

int LocalServer::starsOf(int stage) const
{
    return player().stages.at(stage).stars;
}

int LocalServer::bestScoreOf(int stage) const
{
    return player().stages.at(stage).bestScore;
}

int LocalServer::gems() const
{
    return player().gems;
}

int LocalServer::itemCount(int item) const
{
    return player().items.at(item);
}

// The change runs with the mutex held, so it must not call methods of this server that lock it, or
// it would wait for itself.
void LocalServer::arrange(const std::function<void(PlayerRecord&)>& change)
{
    const std::lock_guard lock(m_State->mutex);
    PlayerRecord player = m_State->game.player();
    change(player);
    m_State->game.replacePlayer(std::move(player));
}

std::vector<Command> LocalServer::requests(std::string_view name) const
{
    const std::lock_guard lock(m_State->mutex);
    std::vector<Command> found;
    std::ranges::copy_if(m_State->requests, std::back_inserter(found),
                         [&](const Command& request) { return fits(name, request.name); });
    return found;
}

void LocalServer::forgetRequests()
{
    const std::lock_guard lock(m_State->mutex);
    m_State->requests.clear();
}

void LocalServer::script(Fault fault, std::string_view name, int times)
{
    const std::lock_guard lock(m_State->mutex);
    // receive() drops an entry when its count comes down to exactly 0, which a count starting at 0
    // or below would miss.
    if (times > 0)
        m_State->script.push_back({std::move(fault), std::string(name), times});
}

void LocalServer::clearScript()
{
    const std::lock_guard lock(m_State->mutex);
    // Answers already held or delayed have their own copy of the fault, so this does not let them
    // go.
    m_State->script.clear();
}

int LocalServer::heldCount() const
{
    const std::lock_guard lock(m_State->mutex);
    return m_State->heldCount;
}

void LocalServer::release()
{
    const std::lock_guard lock(m_State->mutex);
    // Reset here and not by the waking threads, so that the count does not depend on when they get
    // to run.
    m_State->heldCount = 0;
    ++m_State->releases;
    m_State->wakeUp.notify_all();
}

void LocalServer::refuseConnections(bool refuse)
{
    m_State->http.setListening(!refuse);
}

void LocalServer::whileStopped(const std::function<void()>& work)
{
    m_State->http.whileStopped(work);
}

void LocalServer::expireSession()
{
    // The lock keeps the key from changing in the middle of an answer.
    const std::lock_guard lock(m_State->mutex);
    m_State->game.expireSession();
}

} // namespace desktop

/*
 * Hands out the bytes of an episode's zip and runs an external tool to build it when it is missing
 * or older than that tool. Callers meet at a lock file beside the pack. The holder checks the pack
 * only once it has the lock, so one who waited finds the finished pack and builds nothing. A build
 * goes to a side file and becomes the pack by a rename.
 */
#include "desktop/server/PackShelf.h"

#include "desktop/server/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;

bool waitUntil(const std::stop_token& stop, auto isDone)
{
    while (!isDone()) {
        if (stop.stop_requested())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace

PackShelf::PackShelf(std::string tool, std::string folder) : m_Tool(std::move(tool)), m_Folder(std::move(folder)) {}

std::string PackShelf::fetch(int episode, const std::stop_token& stop) const
{
    std::error_code ignored;
    fs::create_directories(m_Folder, ignored);
    const std::string pack = fs::path(m_Folder) / ("episode-" + std::to_string(episode) + ".zip");
    const int lock = open((pack + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return {};

    const bool ready = waitUntil(stop, [&] { return flock(lock, LOCK_EX | LOCK_NB) == 0; }) &&
                       (isCurrent(pack) || make(episode, pack, lock, stop));
    close(lock);
    return ready ? readFile(pack) : "";
}

// A rebuilt tool may make other stages than those in an older pack.
bool PackShelf::isCurrent(const std::string& pack) const
{
    std::error_code ignored;
    // On an error the time reads as the earliest possible one, so an existing pack stays current
    // when the tool is gone.
    return fs::exists(pack, ignored) && fs::last_write_time(pack, ignored) >= fs::last_write_time(m_Tool, ignored);
}

bool PackShelf::make(int episode, const std::string& pack, int lock, const std::stop_token& stop) const
{
    std::string tool = m_Tool;
    std::string verb = "pack";
    std::string number = std::to_string(episode);
    std::string unfinished = pack + ".part";
    char* arguments[] = {tool.data(), verb.data(), number.data(), unfinished.data(), nullptr};
    std::remove(unfinished.c_str());

    // The tool inherits the lock: should it outlive a killed game, no second one writes the same file meanwhile.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The lock was opened close-on-exec; duplicating it onto itself keeps it open in the child.
    posix_spawn_file_actions_adddup2(&actions, lock, lock);
    pid_t child = 0;
    const int error = posix_spawn(&child, tool.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;

    int status = -1;
    // Zero from waitpid means still running. If the wait itself fails, status stays -1 and the
    // pack is not replaced.
    if (!waitUntil(stop, [&] { return waitpid(child, &status, WNOHANG) != 0; })) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    return status == 0 && std::rename(unfinished.c_str(), pack.c_str()) == 0;
}

} // namespace desktop

/*
 * Downloads a pack when its version has changed, and swaps it in for the old folder. start copies
 * what the thread needs into a Download and runs install as a job: version, lock, zip, unpacking,
 * then the swap by rename. The job's second half, back on the main thread, stores the new identity
 * and calls the callbacks. The thread itself leaves the settings alone, and sends progress by
 * posting it.
 */
#include "engine/net/PackDownloader.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Owned.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/net/Fetch.h"
#include "engine/net/Jobs.h"
#include "engine/net/Unpack.h"

#include <dirent.h>
#include <sys/file.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersionKey = "unpacked_pack";
constexpr std::size_t kLongestVersion = 4096;
constexpr std::int64_t kLargestZip = 256 << 20;
constexpr std::chrono::milliseconds kLockRetry{20};

using Progress = std::function<void(int percent)>;

// One download, as its thread sees it.
struct Download {
    std::string packUrl;
    std::string versionUrl;
    std::string target;
    std::string identity; // address and version: of the pack unpacked last, then of this one
    std::optional<PackError> error;
};

// Waits until no other download, of this process or another, works in the folder; holds it until it is closed.
Owned<DIR, closedir> lockFolder(const fs::path& path, const std::stop_token& stop)
{
    // Each opendir gives a lock holder of its own, so two downloads of one process exclude each
    // other too. Polling, rather than a blocking flock, lets a stop be noticed within about 20 ms.
    Owned<DIR, closedir> folder(files::createDirectory(path) ? opendir(path.c_str()) : nullptr);
    while (folder && flock(dirfd(folder.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (stop.stop_requested())
            return nullptr;
        std::this_thread::sleep_for(kLockRetry);
    }
    return folder;
}

std::optional<PackError> fetchVersion(Download& download, const std::stop_token& stop)
{
    const HttpResponse response = fetch({.url = download.versionUrl}, stop, kLongestVersion);
    // Trims the end: 12 with a line break becomes 12. For a blank body npos + 1 is 0, which leaves
    // an empty version.
    const std::string version = response.body.substr(0, response.body.find_last_not_of(" \t\r\n") + 1);
    if (!response.succeeded || version.empty())
        return PackError::Network;

    // With the address in it, the same version from another address counts as new.
    const std::string identity = download.packUrl + " " + version;
    if (std::exchange(download.identity, identity) == identity)
        return PackError::NoNewVersion;
    return std::nullopt;
}

std::optional<PackError> fetchZip(const std::string& url, const std::string& path, const std::stop_token& stop,
                                  const Progress& progress)
{
    std::ofstream file(path, std::ios::binary);
    std::int64_t received = 0;
    // The -1 makes the first piece report even 0 percent. Later only a changed number is passed
    // on, such as 25 for 50 of 200 bytes.
    int reported = -1;
    bool tooLarge = false;
    const HttpResponse response = fetch({.url = url}, stop, [&](std::string_view piece, std::int64_t total) {
        received += std::ssize(piece);
        // The announced length counts as well, so an oversized pack is given up at its first
        // piece.
        tooLarge = std::max(received, total) > kLargestZip;
        const int percent = total > 0 ? static_cast<int>(received * 100 / total) : 0;
        if (std::exchange(reported, percent) != percent)
            progress(percent);
        return !tooLarge && file << piece;
    });
    file.close();

    // A sink that gives up makes the response fail as well, so its own reasons are asked first and
    // Network last. The file is closed by then, because its last buffered bytes may fail too.
    if (tooLarge) {
        logWarning("bad pack: the file is too large");
        return PackError::BadPack;
    }
    if (!file)
        return PackError::CannotWrite;
    return response.succeeded ? std::nullopt : std::optional(PackError::Network);
}

// What the target held goes to `aside`, and comes back if the new folder cannot take its place.
bool moveIntoPlace(const std::string& folder, const std::string& target, const std::string& aside)
{
    // This may fail, as a first install has no target yet; the next rename decides.
    std::rename(target.c_str(), aside.c_str());
    if (std::rename(folder.c_str(), target.c_str()) == 0)
        return true;
    std::rename(aside.c_str(), target.c_str());
    return false;
}

std::optional<PackError> install(Download& download, const std::stop_token& stop, const Progress& progress)
{
    // Comes before the lock and the folders, so that an unchanged version leaves the disk
    // untouched.
    if (const std::optional<PackError> error = fetchVersion(download, stop))
        return error;

    // For /data/pack this locks /data and works in /data/pack.tmp, beside the target, so that a
    // rename can put the folder in place. The lock is held until the return, when the workshop has
    // been removed.
    const auto lock = lockFolder(fs::path(download.target).parent_path(), stop);
    const std::string workshop = download.target + ".tmp"; // a run that was killed has left its own behind
    if (!lock || !files::remove(workshop) || !files::createDirectory(workshop))
        return PackError::CannotWrite;

    std::optional<PackError> error = fetchZip(download.packUrl, workshop + "/pack.zip", stop, progress);
    if (!error)
        error = unpack(workshop + "/pack.zip", workshop + "/new", stop);
    if (!error && !moveIntoPlace(workshop + "/new", download.target, workshop + "/old"))
        error = PackError::CannotWrite;
    files::remove(workshop);
    return error;
}

} // namespace

PackDownloader* PackDownloader::create(std::string packUrl, std::string versionUrl, std::string directory,
                                       Callbacks callbacks)
{
    return make<PackDownloader>(std::move(packUrl), std::move(versionUrl), std::move(directory), std::move(callbacks));
}

bool PackDownloader::init(std::string packUrl, std::string versionUrl, std::string directory, Callbacks callbacks)
{
    m_PackUrl = std::move(packUrl);
    m_VersionUrl = std::move(versionUrl);
    m_Directory = std::move(directory);
    // A slash left at the end would put the workshop inside the target folder. Of a path of
    // slashes alone nothing remains, and init returns false.
    m_Directory.erase(m_Directory.find_last_not_of('/') + 1);
    m_Callbacks = std::move(callbacks);
    return !m_Directory.empty();
}

// A download under way has its own copy of the old identity, and stores the new one if it
// succeeds.
void PackDownloader::forgetVersion()
{
    settings().setString(kVersionKey, "");
}

void PackDownloader::start()
{
    if (m_Job != 0)
        return;

    const auto download = std::make_shared<Download>(
        Download{m_PackUrl, m_VersionUrl, files::fullPath(m_Directory), settings().getString(kVersionKey)});

    // Until the job is stopped, its second half keeps `this` alive.
    const auto work = [this, download](const std::stop_token& stop) {
        download->error = install(*download, stop, [this, stop](int percent) {
            // This may run after a cancel, when `this` may be gone, so the token is asked first.
            // The Ref keeps the object alive should the callback cancel the download.
            postToMainThread([this, stop, percent] {
                if (!stop.stop_requested() && m_Callbacks.progressed)
                    Ref<PackDownloader>(this)->m_Callbacks.progressed(percent);
            });
        });
    };
    m_Job = jobs::start(work, [this, download, alive = Ref<PackDownloader>(this)] {
        // Cleared before the callbacks, so that one of them may call start again.
        m_Job = 0;
        if (download->error == PackError::CannotWrite)
            logWarning("cannot write the pack to {}", download->target);
        // Stored after a success alone, so that a failed pack is fetched again next time.
        if (!download->error)
            settings().setString(kVersionKey, download->identity);

        if (download->error && m_Callbacks.failed)
            m_Callbacks.failed(*download->error);
        else if (!download->error && m_Callbacks.succeeded)
            m_Callbacks.succeeded();
    });
}

void PackDownloader::cancel()
{
    // m_Job is zeroed before the call, since the job may hold the last reference to this object.
    // Ids are above 0, so a 0 cancels nothing.
    jobs::cancel(std::exchange(m_Job, 0));
}

} // namespace engine

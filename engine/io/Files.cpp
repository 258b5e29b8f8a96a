/*
 * Resolves paths against two folders kept in one shared Folders object, and reads, writes and
 * removes files there. The functions that work on an existing or new file send its path through
 * fullPath first, so the folders must be set before them. Failures come back as false or as an
 * empty optional. Writing and removing both lean on rename, so that a name changes in one step.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;

struct Folders {
    std::string assets;
    std::string writable;
};

// The appended empty piece adds the closing slash that fullPath's plain joining relies on: /data
// becomes /data/, and /data/ stays as it is.
std::string asFolder(const fs::path& path)
{
    std::error_code error;
    return fs::absolute(path, error) / "";
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // A short write drops what was taken and goes round again; after EINTR the -1 counts as 0,
        // so the same bytes are tried once more.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

} // namespace

void setAssetDirectory(const std::string& path)
{
    immortal<Folders>()->assets = asFolder(path);
}

bool setWritableDirectory(const std::string& path)
{
    immortal<Folders>()->writable = asFolder(path);
    return createDirectory(writableDirectory()) && access(writableDirectory().c_str(), W_OK) == 0;
}

const std::string& writableDirectory()
{
    return immortal<Folders>()->writable;
}

std::string programDirectory()
{
    std::error_code error;
    return asFolder(fs::read_symlink("/proc/self/exe", error).parent_path());
}

std::string fullPath(const std::string& path)
{
    return path.starts_with('/') ? path : immortal<Folders>()->assets + path;
}

bool isFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(fullPath(path), error);
}

bool isDirectory(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(fullPath(path), error);
}

std::optional<std::string> read(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath(path), error);
    if (error || size > kLargestFile)
        return std::nullopt;

    std::string bytes(size, '\0');
    // Fails too when the file has shrunk since its size was taken. An empty file gives an empty
    // string, not nothing.
    if (!std::ifstream(fullPath(path), std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeAtomically(const std::string& path, std::string_view bytes)
{
    const std::string target = fullPath(path);
    const std::string draft = target + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The bytes must reach the disk before the rename, or a power cut could leave the name on an
    // incomplete file.
    const bool written = file >= 0 && writeAll(file, bytes) && fdatasync(file) == 0;
    if (file >= 0)
        close(file);
    if (written && rename(draft.c_str(), target.c_str()) == 0)
        return true;

    logWarning("cannot write {}: {}", target, std::generic_category().message(errno));
    unlink(draft.c_str());
    return false;
}

bool createDirectory(const std::string& path)
{
    std::error_code error;
    fs::create_directories(fullPath(path), error);
    return isDirectory(path);
}

bool remove(const std::string& path)
{
    fs::path target = fs::path(fullPath(path)).lexically_normal();
    // Without this, /a/b/ would get its suffix as /a/b/.removed, a place inside the very folder to
    // be moved.
    if (!target.has_filename())
        target = target.parent_path();

    // A folder leaves its name at once, so that a process killed while it is being emptied leaves no half of it there.
    fs::path doomed = target;
    doomed += ".removed";
    std::error_code error;
    fs::remove_all(doomed, error); // what such a process left
    if (fs::is_directory(target, error)) {
        if (fs::rename(target, doomed, error); !error)
            target = doomed;
    }
    // Sets the error afresh: after a failed rename the folder is emptied in place, and a missing
    // target counts as removed.
    fs::remove_all(target, error);
    return !error;
}

bool staysInside(std::string_view path)
{
    const fs::path pieces(path);
    // Judged by the text alone: a/../b is refused although it ends up inside, while a..b passes.
    // The explicit length 2 keeps the NUL among the refused characters.
    return !path.empty() && pieces.is_relative() && path.find_first_of(std::string_view("\\\0", 2)) == path.npos &&
           std::none_of(pieces.begin(), pieces.end(), [](const fs::path& piece) { return piece == ".."; });
}

} // namespace engine::files

/*
 * Unpacks a zip into a folder in two passes. The first goes through the zip's list of entries and
 * refuses bad names, links and sizes before anything is written; the second reads, checks and
 * stores one entry after another. A failure there leaves behind what was stored so far, which
 * install in the pack downloader removes with its workshop.
 */
#include "engine/net/Unpack.h"

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/gfx/FrameSheet.h"
#include "engine/io/Files.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>

namespace engine {
namespace {

constexpr zip_int64_t kMostEntries = 10'000;
constexpr zip_uint64_t kLargestEntry = 64 << 20;
constexpr zip_uint64_t kLargestTotal = 512 << 20;

PackError refuse(std::string_view what, std::string_view reason)
{
    logWarning("bad pack: {} {}", what, reason);
    return PackError::BadPack;
}

bool isFileOrFolder(zip_t* zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    // The upper half holds a Unix mode: 0x81A4, a regular file with 0644, gives 0x8000, which is
    // S_IFREG. A zip made without such modes gives 0, and is accepted.
    const zip_uint32_t type = attributes >> 16 & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

std::optional<std::string> contentOf(zip_t* zip, const zip_stat_t& entry)
{
    // Reading on to the end is what verifies the checksum, and shows an entry that is longer than it claims.
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(zip, entry.index, 0));
    // Sized by the zip's own claim, so the entry must have passed the limits of unpack's first
    // pass.
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        return std::nullopt;
    return bytes;
}

bool store(const std::string& path, const std::string& bytes)
{
    // A zip need not list its folders, so the parent is made here. For a folder's own entry, such
    // as a/b/, this is the whole work.
    if (!files::createDirectory(path.substr(0, path.rfind('/'))))
        return false;
    if (path.ends_with('/'))
        return true;

    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing writes out what is still buffered, so good() is asked afterwards.
    file.close();
    return file.good();
}

} // namespace

std::optional<PackError> unpack(const std::string& zipFile, const std::string& folder, const std::stop_token& stop)
{
    const Owned<zip_t, zip_discard> zip(zip_open(zipFile.c_str(), ZIP_RDONLY, nullptr));
    const zip_int64_t count = zip ? zip_get_num_entries(zip.get(), 0) : 0;
    if (count <= 0 || count > kMostEntries)
        return refuse("the file", "is no zip, is empty or has too many entries");

    std::vector<zip_stat_t> entries(count);
    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; zip_stat_t & entry : entries) {
        if (zip_stat_index(zip.get(), index++, 0, &entry) != 0)
            return refuse("an entry", "is damaged");
        if (!files::staysInside(entry.name))
            return refuse(entry.name, "leads out of its folder");
        if (!isFileOrFolder(zip.get(), entry.index))
            return refuse(entry.name, "is a link or a device");
        total += entry.size;
        // Both tests are needed at each step: a huge size could wrap the total round to a small
        // one, but then fails on its own.
        if (entry.size > kLargestEntry || total > kLargestTotal)
            return refuse(entry.name, "makes it too large");
    }

    for (const zip_stat_t& entry : entries) {
        // Nobody is told of this error, as a stopped job's second half is not called.
        if (stop.stop_requested())
            return PackError::Network;

        const std::string path = folder + "/" + entry.name;
        const std::optional<std::string> bytes = contentOf(zip.get(), entry);
        if (!bytes)
            return refuse(entry.name, "is damaged");
        // Parsed just as a check, before anything of it is stored; the bytes are written as they
        // came.
        if (path.ends_with(".plist") && !FrameSheet::parse(*bytes))
            return refuse(entry.name, "is no frame sheet, or names a picture outside its folder");
        if (!store(path, *bytes))
            return PackError::CannotWrite;
    }
    return std::nullopt;
}

} // namespace engine

/*
 * Reads and writes whole files as raw bytes, and ends the tool through fail() when one cannot be
 * opened or written.
 */
#include "content/tool/Files.h"

#include "content/tool/Fail.h"

#include <filesystem>
#include <fstream>

namespace content {

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        fail("cannot read {}", path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const std::string& path, std::string_view bytes)
{
    // Not checked here: a folder that cannot be made shows when the write fails.
    std::error_code seenOnWrite;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), seenOnWrite);

    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush))
        fail("cannot write {}", path);
}

} // namespace content

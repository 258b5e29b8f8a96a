/*
 * Sets up the folder, clock, random seed and log before a test's body runs, and clears up after
 * it. The log sink captures this object and writes to m_Log under the mutex, so it must be gone
 * before the members are.
 */
#include "support/Sandbox.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr std::int64_t kNoonOfFirstJune2026 = 1'780'315'200'000;

} // namespace

Sandbox::Sandbox() : m_Folder(testing::TempDir() + "velmora-XXXXXX")
{
    // mkdtemp replaces the X's in m_Folder itself, so the lines after it see the real name.
    EXPECT_TRUE(mkdtemp(m_Folder.data()));
    files::setWritableDirectory(m_Folder + "/data");
    gameClock().hold(kNoonOfFirstJune2026);
    std::srand(1);

    setLogSink([this](LogLevel, std::string_view line) {
        const std::lock_guard lock(m_Mutex);
        m_Log.append(line).push_back('\n');
        if (line.starts_with("missing ") && !m_AllowsMissing)
            ADD_FAILURE() << line;
    });
}

Sandbox::~Sandbox()
{
    // The sink goes first, since m_Log is read below without the lock.
    setLogSink({});
    if (HasFailure())
        fmt::print("The log:\n{}", m_Log);
    files::remove(m_Folder);
}

std::string Sandbox::log() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Log;
}

std::string Sandbox::writeFile(const std::string& name, std::string_view bytes)
{
    std::string path = files::writableDirectory() + name;
    files::createDirectory(path.substr(0, path.rfind('/')));
    EXPECT_TRUE(files::writeAtomically(path, bytes));
    return path;
}

/*
 * Checks the file functions and the stored settings against a real disk, inside the sandbox's
 * writable directory. The tests bring about trouble on purpose, such as a killed process, a
 * blocked temporary file or damaged contents, and then look at what is left on disk. A newly made
 * Settings object plays the part of the next start of the program, as it knows only what was
 * written.
 */
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "support/Sandbox.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

using Files = Sandbox;

class StoredSettings : public Sandbox {
protected:
    const std::string path = files::writableDirectory() + "settings.xml";
};

TEST_F(Files, ARelativePathNamesAnAssetAndDoubledSlashesAreFine)
{
    EXPECT_TRUE(files::isFile("fonts//en.json"));
    EXPECT_FALSE(files::isFile("fonts"));
    EXPECT_TRUE(files::isDirectory("fonts"));

    // The s suffix keeps the zero byte and what follows; a plain literal would end at x.
    writeFile("a/b/c.bin", "x\0y"s);
    EXPECT_EQ(files::read(files::writableDirectory() + "/a//b/c.bin"), "x\0y"s);
    EXPECT_TRUE(files::remove(files::writableDirectory() + "a/"));
    EXPECT_FALSE(files::isDirectory(files::writableDirectory() + "a"));
}

TEST_F(Files, AFolderThatIsKilledWhileItIsRemovedIsWholeOrGone)
{
    constexpr int kFiles = 4000;
    for (int i = 0; i < 40; ++i)
        fs::create_directories(files::writableDirectory() + fmt::format("pack/{}", i));
    for (int i = 0; i < kFiles; ++i)
        std::ofstream(files::writableDirectory() + fmt::format("pack/{}/{}.bin", i % 40, i)) << 'x';
    // The removal has to cope with this name being taken already, and the last check wants it gone
    // too.
    writeFile("pack.removed/left.bin", "from a process killed earlier");

    const pid_t child = fork();
    if (child == 0) {
        files::remove(files::writableDirectory() + "pack/");
        // Leaves without the exit handlers and output buffers inherited from the test runner.
        _exit(0);
    }
    // The kill may come before, during or after the removal; the check below holds for each case.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(child, SIGKILL);
    // Waits until the child is really dead, so that nothing changes during the count.
    waitpid(child, nullptr, 0);

    const fs::path folder = files::writableDirectory() + "pack";
    const auto left = fs::exists(folder) ? std::distance(fs::recursive_directory_iterator(folder), {}) : 0;
    // A whole folder counts 4000 files and 40 subfolders. Anything in between would mean that
    // files vanish one by one under the folder's own name.
    EXPECT_TRUE(left == 0 || left == kFiles + 40) << left << " of the folder's files and folders are left";

    EXPECT_TRUE(files::remove(files::writableDirectory() + "pack/"));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(files::writableDirectory() + "pack.removed"));
}

TEST_F(Files, NothingIsReadFromAMissingFileAFolderOrAnAbsurdlyLargeFile)
{
    const std::string huge = writeFile("huge", "");
    fs::resize_file(huge, 8ull << 30);

    for (const std::string& path : {"nowhere"s, "fonts"s, huge})
        EXPECT_FALSE(files::read(path)) << path;
}

TEST_F(Files, AWriteThatFailsLeavesTheOldFile)
{
    const std::string path = writeFile("save", "old");
    const std::string victim = writeFile("victim", "untouched");
    // The link occupies the name of the temporary file. Writing through it would overwrite victim,
    // so the write has to fail instead.
    fs::create_symlink(victim, path + ".new");

    EXPECT_FALSE(files::writeAtomically(path, "new"));
    EXPECT_EQ(files::read(path), "old");
    EXPECT_EQ(files::read(victim), "untouched");
}

TEST_F(Files, OnlyPathsThatCannotLeaveTheirFolderStayInside)
{
    for (const char* path : {"a", "a/b.png", "a//b", "./a", "a..b", "folder/"})
        EXPECT_TRUE(files::staysInside(path)) << path;
    // A path is judged by its parts: a..b is an ordinary name, but a/.. is refused even though it
    // only leads back to the folder. A zero byte would cut the path short for the system's C
    // functions.
    for (const std::string& path : {""s, "/a"s, ".."s, "../a"s, "a/../../b"s, "a/.."s, "..\\a"s, "a\0b"s})
        EXPECT_FALSE(files::staysInside(path)) << path;
}

TEST_F(StoredSettings, EveryTypeSurvivesARestartInAFileThatOnlyItsOwnerReads)
{
    // Markup and a ready-made entity have to come back unchanged. XML also turns a carriage return
    // into a line feed, forbids the character 1 and has no place for a byte that is not UTF-8.
    const std::string awkward = " <a b=\"c\">&amp;\r\n\t\x01 한 \xff ";
    settings().setBool("on", true);
    settings().setInt("lowest", INT_MIN);
    settings().setDouble("third", 1.0 / 3);
    settings().setString("a \"key\"", awkward);
    settings().flush();

    Settings restarted;
    EXPECT_TRUE(restarted.getBool("on", false));
    EXPECT_EQ(restarted.getInt("lowest", 0), INT_MIN);
    EXPECT_EQ(restarted.getDouble("third", 0), 1.0 / 3);
    EXPECT_EQ(restarted.getString("a \"key\""), awkward);
    // A value of another type is not converted; the default is returned.
    EXPECT_EQ(restarted.getInt("on", 7), 7);
    EXPECT_EQ(restarted.getString("absent", "fallback"), "fallback");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoredSettings, ADamagedFileGivesTheDefaultsAndIsKeptAside)
{
    // The third one has a complete entry for coins before it breaks off, yet its 5 must not be
    // used: a damaged file counts as a whole.
    for (const std::string& damaged :
         {""s, "\0\xff junk"s, "<settings><int key='coins' value='5'/><in"s, "<other/>"s}) {
        writeFile("settings.xml", damaged);
        Settings restarted;
        EXPECT_EQ(restarted.getInt("coins", -1), -1);
        restarted.setInt("coins", 9);
        restarted.flush();

        EXPECT_EQ(files::read(path + ".damaged"), damaged);
        EXPECT_EQ(Settings().getInt("coins", -1), 9);
    }
    EXPECT_THAT(log(), HasSubstr("settings are damaged"));
}

TEST_F(StoredSettings, AFlushThatFailsIsMadeUpForByTheNext)
{
    settings().setBool("sound", false);
    // A folder under the temporary file's name makes the flush fail.
    files::createDirectory(path + ".new");
    settings().flush();
    EXPECT_TRUE(Settings().getBool("sound", true));

    files::remove(path + ".new");
    // Nothing was set in between, so the failed flush must have kept the change as still to be
    // written.
    settings().flush();
    EXPECT_FALSE(Settings().getBool("sound", true));
}

} // namespace

/*
 * Builds the game's surroundings for a test: a local server on the game's own clock, the settings
 * that point the game at it, the screen and the language. It can also play an earlier run in a
 * forked child that talks to the parent's server, so that a test can begin with what that run left
 * behind.
 */
#include "support/GameTest.h"

#include "data/BuildSettings.h"
#include "desktop/server/PackShelf.h"
#include "engine/app/Device.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"

#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

using namespace velmora;

namespace {

std::string packTool()
{
    return files::programDirectory() + "velmora-content";
}

std::string packFolder()
{
    return files::programDirectory() + "test-packs";
}

} // namespace

GameTest::GameTest()
    : server({
          .dataFolder = files::writableDirectory(),
          .cipherKey = buildSettings().cipherKey,
          .packTool = packTool(),
          .packFolder = packFolder(),
          .now = [] { return static_cast<std::time_t>(gameClock().epochMilliseconds() / 1000); },
      })
{
    static int games = 0;
    if (++games > 1)
        throw std::logic_error("the game runs once in a process: run one test at a time, as ./test and ctest do");
    buildSettings().serverUrl = server.endpoint();
    buildSettings().contentUrl = server.contentUrl();

    int width = 1136;
    int height = 640;
    // A text that does not parse leaves the defaults in place, and "800" alone gives 800 by 640.
    if (const char* size = std::getenv("VELMORA_SIZE"))
        std::sscanf(size, "%dx%d", &width, &height);
    setScreen({width, height});
    const char* language = std::getenv("VELMORA_LANG");
    setLanguage(language ? language : "en");
}

GameTest::~GameTest()
{
    // Runs before the members are destroyed, so the game stops while its server and host still
    // exist.
    mainLoop().shutDown();
}

void GameTest::setScreen(Size pixels)
{
    view().requestFrameSize(pixels);
}

void GameTest::setLanguage(const std::string& code)
{
    device::setLanguage(code);
}

std::string GameTest::packOf(int episode)
{
    return desktop::PackShelf(packTool(), packFolder()).fetch(episode, {});
}

void GameTest::inEarlierRun(const std::function<void()>& play, Ending ending)
{
    const int status = inOwnProcess([&] {
        play();
        if (ending == Ending::Quit) {
            mainLoop().enterBackground();
            mainLoop().shutDown();
        }
    });
    EXPECT_EQ(status, 0) << "the earlier run failed";
}

int GameTest::inOwnProcess(const std::function<void()>& play)
{
    EXPECT_FALSE(view().isOpen()) << "a launched game has threads, and cannot be forked";
    // Otherwise output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);

    // A lock that another thread holds at a fork, such as the allocator's, stays locked in the child for ever.
    const int serverIsBack = eventfd(0, EFD_CLOEXEC);
    pid_t child = -1;
    server.whileStopped([&] {
        child = fork();
        if (child != 0)
            return;

        prctl(PR_SET_PDEATHSIG, SIGKILL);
        eventfd_t ignored = 0;
        // The child waits here until the parent has left whileStopped(), since its first request
        // would otherwise meet a stopped server.
        eventfd_read(serverIsBack, &ignored);
        play();
        std::fflush(nullptr);
        // Leaves without running the destructors and exit handlers copied from the parent.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    eventfd_write(serverIsBack, 1);
    close(serverIsBack);

    // If waitpid fails, the status stays -1 and does not pass for success.
    int status = -1;
    waitpid(child, &status, 0);
    server.whileStopped([] {}); // what the run sent last is dealt with before anyone looks
    // The child advanced its own copy of the clock, so this one is moved on to place the next run
    // later.
    gameClock().advance(60 * 60);
    return status;
}

#include "support/GameTest.h"

#include "data/BuildSettings.h"
#include "engine/app/Device.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace velmora;

namespace {

bool otherThreadsSleep()
{
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string status;
        std::getline(std::ifstream(thread.path() / "stat"), status);
        if (thread.path().filename() != std::to_string(gettid()) && status.find(") S ") == std::string::npos)
            return false;
    }
    return true;
}

// A lock that another thread holds at a fork stays locked in the child for ever, and the server's threads take the
// allocator's while they start.
void waitUntilSafeToFork()
{
    for (int calmLooks = 0; calmLooks < 3; usleep(1000))
        calmLooks = otherThreadsSleep() ? calmLooks + 1 : 0;
}

} // namespace

GameTest::GameTest()
    : server({
          .dataFolder = files::writableDirectory(),
          .cipherKey = buildSettings().cipherKey,
          .packTool = files::programDirectory() + "velmora-content",
          .packFolder = files::programDirectory() + "test-packs",
          .now = [] { return static_cast<std::time_t>(gameClock().epochMilliseconds() / 1000); },
      })
{
    buildSettings().serverUrl = server.endpoint();
    buildSettings().contentUrl = server.contentUrl();

    int width = 1136;
    int height = 640;
    if (const char* size = std::getenv("VELMORA_SIZE"))
        std::sscanf(size, "%dx%d", &width, &height);
    setScreen({width, height});
    const char* language = std::getenv("VELMORA_LANG");
    setLanguage(language ? language : "en");
}

GameTest::~GameTest()
{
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

void GameTest::inEarlierRun(const std::function<void()>& play, Ending ending)
{
    std::fflush(nullptr);
    waitUntilSafeToFork();
    const pid_t child = fork();
    if (child == 0) {
        play();
        if (ending == Ending::Quit) {
            mainLoop().enterBackground();
            mainLoop().shutDown();
        }
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the earlier run failed";
    gameClock().advance(60 * 60);
}

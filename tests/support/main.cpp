#include "engine/io/Files.h"

#include <gmock/gmock.h>

#include <cstdlib>

// Mesa and SDL leave a few kB behind in modules that they have unloaded, and the Java VM never frees its own tables.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:<unknown module>\nleak:/jvm/\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "0", 1); // the tests already run side by side
    engine::files::setAssetDirectory(engine::files::programDirectory() + "assets");

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "engine/io/Files.h"

#include <gmock/gmock.h>

#include <cstdlib>

// No module is unloaded: what Mesa keeps in its globals would look leaked, by code that no suppression can name.
extern "C" int dlclose(void* /*module*/)
{
    return 0;
}

// Mesa leaves a few kB behind, and the Java VM never frees its own tables.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:/jvm/\n";
}

extern "C" const char* __lsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_suppressions=0";
}

// The sanitizer now and then misreads where a loaded module's thread-local block lies, and the leak check crashes on
// it.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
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

#include "engine/io/Files.h"

#include <fmt/core.h>
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

namespace {

// One list of a filter: patterns with "*" and "?", split by ":".
bool matchesAny(const std::string& name, const std::string& patterns)
{
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ':');)
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            return true;
    return false;
}

// The tests that the filter selects, read as GoogleTest reads it: the patterns to run, then "-" and those to leave.
std::vector<std::string> selectedTests()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const std::size_t dash = filter.find('-');
    const std::string wanted = filter.substr(0, dash);
    const std::string unwanted = dash == std::string::npos ? "" : filter.substr(dash + 1);

    std::vector<std::string> names;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *tests.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string test = suite.GetTestInfo(t)->name();
            const std::string name = fmt::format("{}.{}", suite.name(), test);
            const bool disabled =
                std::string_view(suite.name()).starts_with("DISABLED_") || test.starts_with("DISABLED_");
            if ((!disabled || GTEST_FLAG_GET(also_run_disabled_tests)) &&
                (wanted.empty() || matchesAny(name, wanted)) && !matchesAny(name, unwanted))
                names.push_back(name);
        }
    }
    return names;
}

// Runs this program again for that test alone, with the options it was given, and tells whether the test passed.
bool passesAlone(const std::string& name, const std::vector<std::string>& options)
{
    std::vector<std::string> arguments;
    for (const std::string& option : options)
        if (!option.starts_with("--gtest_filter="))
            arguments.push_back(option);
    arguments.push_back("--gtest_filter=" + name);

    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child) {
        fmt::print("could not run {} in a process of its own\n", name);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// The services are process-wide, as the game runs once in a process. So a program asked for several tests runs each
// in a process of its own, as ctest does.
int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "0", 1); // the tests already run side by side
    engine::files::setAssetDirectory(engine::files::programDirectory() + "assets");

    const std::vector<std::string> options(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    const std::vector<std::string> tests = selectedTests();
    if (GTEST_FLAG_GET(list_tests) || tests.size() <= 1)
        return RUN_ALL_TESTS();

    std::vector<std::string> failed;
    for (const std::string& test : tests)
        if (!passesAlone(test, options))
            failed.push_back(test);
    for (const std::string& test : failed)
        fmt::print("failed: {}\n", test);
    fmt::print("{} passed, {} failed\n", tests.size() - failed.size(), failed.size());
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

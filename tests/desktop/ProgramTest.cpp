/*
 * Runs the built program through the shell and checks its exit code together with everything it
 * printed on both output streams.
 */
#include "engine/io/Files.h"
#include "support/Sandbox.h"

#include <sys/wait.h>

using namespace engine;
using testing::HasSubstr;

namespace {

class Program : public Sandbox {
protected:
    // Runs the real program from another folder, with no display.
    int run(const std::string& arguments)
    {
        const std::string outputFile = files::writableDirectory() + "output";
        // Starting from the root folder shows that nothing depends on the current one, and without
        // the display variables no window can open.
        const std::string command = "cd / && env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY '" +
                                    files::programDirectory() + "velmora' " + arguments + " >'" + outputFile + "' 2>&1";
        const int status = std::system(command.c_str());
        output = files::read(outputFile).value_or("");
        // An end by signal gives -1, which passes neither the check for 0 nor the one for more
        // than 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;
};

TEST_F(Program, HelpNamesEveryOption)
{
    EXPECT_EQ(run("--help"), 0);
    for (const char* option : {"--size", "--data", "--lang", "--seed", "--server", "--content", "--offline", "--store"})
        EXPECT_THAT(output, HasSubstr(option));
}

TEST_F(Program, ABadOptionOrNoDisplayGivesOneClearLineAndFails)
{
    // The last row is a valid size, so that run gets as far as the missing display.
    const std::pair<const char*, const char*> cases[] = {
        {"--size 800", "--size"},         {"--size 0x600", "--size"},           {"--lang german", "--lang"},
        {"--seed many", "--seed"},        {"--server file:///etc", "--server"}, {"--sepia", "--sepia"},
        {"--size 800x600", "no display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        EXPECT_GT(run(arguments), 0) << arguments;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

} // namespace

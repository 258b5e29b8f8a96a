/*
 * Runs the content tool as a separate program on small sheets and scores, and checks the files it
 * writes and the complaints it prints. Each test writes its input into the sandbox's writable
 * folder, calls run and reads results back with output. A successful run gives nullopt; otherwise
 * run gives what the tool wrote to its error stream.
 */
#include "engine/io/Files.h"
#include "support/Sandbox.h"

#include <fmt/core.h>

#include <cstdlib>
#include <cstring>

using namespace testing;

namespace {

class ContentTool : public Sandbox {
protected:
    // Runs the tool in the writable folder. Gives its complaint, or nothing when it succeeds.
    static std::optional<std::string> run(const std::string& arguments)
    {
        // Inputs and results can be named without a folder because the tool starts in the writable
        // one. Each run overwrites the file errors.
        const std::string command =
            fmt::format("cd '{}' && '{}velmora-content' {} 2>errors", engine::files::writableDirectory(),
                        engine::files::programDirectory(), arguments);
        return std::system(command.c_str()) == 0 ? std::nullopt : std::optional(output("errors"));
    }

    static std::string output(const std::string& name)
    {
        return engine::files::read(engine::files::writableDirectory() + name).value_or("");
    }

    static void writeSheet(const std::string& name, const std::string& body)
    {
        writeFile(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)" + body + "</svg>");
    }

    static std::string picture(const std::string& name, double x, const std::string& body = "")
    {
        // Each picture is 40 wide on a sheet of 100, so x may go up to 60.
        return fmt::format(R"(<svg data-picture="{}" x="{}" y="0" width="40" height="40">{}</svg>)", name, x, body);
    }
};

TEST_F(ContentTool, ASheetGivesItsPicturesAndNamesTheSheetsItDrawsOn)
{
    writeSheet("colours.svg", R"(<linearGradient id="red"><stop stop-color="red"/></linearGradient>)");
    writeSheet("parts.svg", R"svg(<rect id="box" width="40" height="40" fill="url(colours.svg#red)"/>)svg");
    writeSheet("sheet.svg", picture("a/one.png", 0, R"(<use href="parts.svg#box"/>)") + picture("two.jpg", 50));

    ASSERT_EQ(run("sheet sheet.svg out --depfile rule --target stamp"), std::nullopt);

    EXPECT_THAT(output("out/a/one.png"), StartsWith("\x89PNG"));
    EXPECT_THAT(output("out/two.jpg"), StartsWith("\xff\xd8"));
    // The sheet reaches colours.svg only through parts.svg, so the rule must include indirect
    // references.
    EXPECT_EQ(output("rule"), "stamp: colours.svg parts.svg sheet.svg\n");
}

TEST_F(ContentTool, AMistakeInASheetStopsTheBuildAndIsNamed)
{
    const std::pair<std::string, std::string> cases[] = {
        {picture("a.png", 0) + picture("b.png", 39), "b.png overlaps a.png"},
        {picture("a.png", 61), "a.png reaches beyond the sheet"},
        {picture("a.png", 0.5), "the x of a.png must be a whole number"},
        {picture("a.gif", 0), "a.gif must end in .png or .jpg"},
        {"<g>" + picture("a.png", 0) + "</g>", "a.png must be a child of the root"},
        {"\n<g>", "sheet.svg:2:"},
    };
    for (const auto& [body, complaint] : cases) {
        writeSheet("sheet.svg", body);
        EXPECT_THAT(run("sheet sheet.svg out"), Optional(HasSubstr(complaint)));
    }

    // Each sheet draws the name once; the clash shows only when both are given together.
    writeSheet("first.svg", picture("a.png", 0));
    writeSheet("second.svg", picture("a.png", 0));
    EXPECT_THAT(run("check-names first.svg second.svg"), Optional(HasSubstr("a.png is drawn twice")));
}

TEST_F(ContentTool, ALoopKeepsItsPitchItsPeakAndItsExactLength)
{
    // Four beats at tempo 240 last one second, which makes 44100 samples. A3 is 220 Hz, and a peak
    // of -6 dB is 10^(-6/20), about 0.5.
    writeFile("a.score", "tempo 240 peak -6 loop  # one second\nvoice bass 5  A3:4 |");
    ASSERT_EQ(run("sound a.score a.f32"), std::nullopt);

    const std::string bytes = output("a.f32");
    std::vector<float> samples(44100);
    // Stops before the copy, which would overrun the samples if the output were longer.
    ASSERT_EQ(bytes.size(), samples.size() * sizeof(float));
    std::memcpy(samples.data(), bytes.data(), bytes.size());

    int cycles = 0;
    float peak = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        // Counts upward crossings of zero, one per cycle; a crossing at the seam of the loop can
        // be missed, hence the leeway of 1.
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
        peak = std::max(peak, std::abs(samples[i]));
    }
    EXPECT_NEAR(cycles, 220, 1);
    EXPECT_NEAR(peak, 0.5, 0.01);
}

TEST_F(ContentTool, AMistakeInAScoreStopsTheBuildAndNamesItsLine)
{
    // The first bar holds three notes of one beat each, and it stands on the second line because
    // the first only names the voice.
    const std::pair<std::string, std::string> cases[] = {
        {"voice bell 1\nC4 D4 E4 | F4", "a.score:2: a bar does not have four beats"},
        {"voice bell 1 H4", "a.score:1: H4 is not a note"},
        {"voice bell 1 C4:0", "cannot read C4:0"},
        {"voice kazoo 1 C4", "unknown instrument kazoo"},
        {"C4", "C4 comes before the first voice"},
    };
    for (const auto& [score, complaint] : cases) {
        writeFile("a.score", score);
        EXPECT_THAT(run("sound a.score a.f32"), Optional(HasSubstr(complaint)));
    }
}

} // namespace

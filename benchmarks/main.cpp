// ./bench: each row of the game against its floor, both measured in this run, and each in processes of their own.
// `velmora-bench [ROW...]` runs those rows, or all; it fails when a ratio is above its limit.
#include "GameRows.h"
#include "Measure.h"
#include "engine/io/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ; // NOLINT(readability-redundant-declaration): unistd.h declares it only for _GNU_SOURCE

namespace {

using Figures = std::map<std::string, std::string>;

// A program beside this one, with the figures that it printed and when it was started.
struct Run {
    Figures figures;
    // On the steady clock, read just before the spawn, so it can be compared with times that the
    // child prints.
    double startedAt = 0;

    // A figure that was not printed reads 0, as does one that is not a number.
    double operator[](const std::string& name) const
    {
        const auto found = figures.find(name);
        return found == figures.end() ? 0 : std::strtod(found->second.c_str(), nullptr);
    }
    std::string text(const std::string& name) const { return figures.contains(name) ? figures.at(name) : ""; }
};

// Runs of the row under way that failed; their figures read 0.
int failedRuns = 0;

// Starts the program with its standard output on a pipe, reads that to the end, waits for the exit
// and parses the figures. A failure is printed and counted in failedRuns, and the returned figures
// stay empty.
Run run(const std::string& program, const std::vector<std::string>& arguments)
{
    const std::string path = engine::files::programDirectory() + program;
    // The pointers lead into path and arguments, which outlive the spawn; the list must end with a
    // null.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    Run done;
    int ends[2];
    if (pipe(ends) != 0) {
        ++failedRuns;
        return done;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its figures into the pipe and drops both original ends. Its stderr is left
    // alone, so its messages appear directly.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);

    done.startedAt = measure::nowMs();
    pid_t child = -1;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the write end open, the read below would never see the end of the
    // output.
    close(ends[1]);

    std::string output;
    char buffer[4096];
    // Reading comes before waitpid: a child that fills the pipe blocks until someone reads, and
    // would never exit.
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = -1;
    if (spawned == 0)
        waitpid(child, &status, 0);
    // The raw status is 0 only for a normal exit with code 0, so this catches failure codes and
    // signals alike.
    if (spawned != 0 || status != 0) {
        fmt::print(stderr, "{} {} failed:\n{}\n", program, fmt::join(arguments, " "), output);
        ++failedRuns;
        return done;
    }

    std::istringstream lines(output);
    // Pairs are split at whitespace, so a name or value must not contain any; a name printed twice
    // keeps its last value.
    for (std::string name, value; lines >> name >> value;)
        done.figures[name] = value;
    return done;
}

Run floor(const std::vector<std::string>& arguments)
{
    return run("velmora-floors", arguments);
}

// Starts this same program again; main() sees --play and hands the row to playRow().
Run game(const std::string& row)
{
    return run("velmora-bench", {"--play", row});
}

// The median of a figure over several runs.
double medianOf(const std::vector<Run>& runs, const std::function<double(const Run&)>& figure)
{
    std::vector<double> values(runs.size());
    std::ranges::transform(runs, values.begin(), figure);
    return measure::median(values);
}

double figure(const std::vector<Run>& runs, const std::string& name)
{
    return medianOf(runs, [&](const Run& each) { return each[name]; });
}

// Floor and game take turns, so that a machine that gets busier meanwhile weighs on both alike.
std::pair<std::vector<Run>, std::vector<Run>> alternate(int rounds, const std::function<Run()>& floorRun,
                                                        const std::function<Run()>& gameRun)
{
    std::pair<std::vector<Run>, std::vector<Run>> runs;
    for (int round = 0; round < rounds; ++round) {
        runs.first.push_back(floorRun());
        runs.second.push_back(gameRun());
    }
    return runs;
}

struct Outcome {
    double game = 0;
    double floor = 0;
    std::string figures;
};

// Odd counts, so a median is a figure that some run really gave, not a mean of two.
constexpr int kRounds = 3;
// A run of start or window gives a single ready time, whereas a frame or tap run already prints a
// median of many.
constexpr int kStartRounds = 7;

Outcome frameRow(const std::string& row)
{
    const auto [floors, games] = alternate(
        kRounds, [] { return floor({"frame"}); }, [&] { return game(row); });
    const double gameMs = figure(games, "frame");
    const double floorMs = figure(floors, "frame");
    return {gameMs, floorMs, fmt::format("frame {:.3f} ms, floor frame {:.3f} ms", gameMs, floorMs)};
}

Outcome tapRow()
{
    const auto [floors, games] = alternate(
        kRounds, [] { return floor({"tap"}); }, [] { return game("tap"); });
    const double gameMs = figure(games, "tap");
    const double floorMs = figure(floors, "tap");
    return {gameMs, floorMs, fmt::format("miss {:.3f} ms, seven reads {:.3f} ms", gameMs, floorMs)};
}

// The child's clock reading less the parent's, so process creation and loading count too: ready at
// 5300 and started at 5000 gives 300 ms.
double startMs(const Run& started)
{
    return started["ready"] - started.startedAt;
}

Outcome startRow()
{
    const auto [floors, games] = alternate(
        kStartRounds, [] { return floor({"window"}); }, [] { return game("start"); });
    const double gameMs = medianOf(games, startMs);
    const double floorMs = medianOf(floors, startMs);
    return {gameMs, floorMs, fmt::format("login shown {:.1f} ms, bare window {:.1f} ms", gameMs, floorMs)};
}

Outcome stepChangeRow()
{
    std::vector<Run> games;
    std::vector<Run> floors;
    // alternate() does not fit here: the floor decodes the very picture whose path the game has
    // just printed, so the game goes first.
    for (int round = 0; round < kRounds; ++round) {
        games.push_back(game("step_change"));
        floors.push_back(floor({"picture", games.back().text("file")}));
    }
    const double longest = figure(games, "longest");
    const double picture = figure(floors, "picture");
    const double frame = figure(floors, "frame");
    // The floor is the sum of two medians, loading the picture and drawing one frame, against the
    // game's longest frame.
    return {longest, picture + frame,
            fmt::format("longest of {:.0f} frames {:.3f} ms, picture {:.3f} ms + floor frame {:.3f} ms",
                        figure(games, "frames"), longest, picture, frame)};
}

Outcome profileLoadRow()
{
    const char* temporary = std::getenv("TMPDIR");
    const std::string folder = temporary ? temporary : "/tmp";
    const auto [floors, games] = alternate(
        kRounds,
        [&] {
            return floor({"store", folder});
        },
        [] { return game("profile_load"); });
    const double gameMs = figure(games, "apply");
    const double floorMs = figure(floors, "store");
    return {gameMs, floorMs,
            fmt::format("{:.0f} rows applied {:.3f} ms, one row {:.3f} ms", figure(games, "rows"), gameMs, floorMs)};
}

Outcome memoryRow()
{
    const auto [floors, games] = alternate(
        1, [] { return floor({"window"}); }, [] { return game("memory"); });
    const double gameMb = figure(games, "peak");
    const double floorMb = figure(floors, "peak");
    return {gameMb, floorMb, fmt::format("peak over a city {:.1f} MB, bare window {:.1f} MB", gameMb, floorMb)};
}

Outcome memoryGrowthRow()
{
    // No floor program runs: the game's own size after 10 stages is the floor. At 200 MB then, the
    // limit of 1.03 allows 206 MB after 100.
    const Run played = game("memory_growth");
    return {played["after100"], played["after10"],
            fmt::format("after 100 stages {:.1f} MB, after 10 {:.1f} MB", played["after100"], played["after10"])};
}

struct Row {
    std::string name;
    // The highest ratio of game to floor that still passes, itself included.
    double limit;
    std::function<Outcome()> measure;
};

// Rows run in this order, whatever the order of the arguments, and main() checks the names against
// this list.
const std::vector<Row>& rows()
{
    static const std::vector<Row> all = {
        {"stage_frame", 1.25, [] { return frameRow("stage_frame"); }},
        {"map_frame", 2.0, [] { return frameRow("map_frame"); }},
        {"tap", 1.5, tapRow},
        {"start", 2.0, startRow},
        {"step_change", 2.0, stepChangeRow},
        {"profile_load", 15, profileLoadRow},
        {"memory", 1.5, memoryRow},
        {"memory_growth", 1.03, memoryGrowthRow},
    };
    return all;
}

int runRows(const std::vector<std::string>& wanted)
{
    // Set before the first spawn, since children receive this environment; the 1 replaces values
    // that the user has set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    bool allReached = true;
    for (const Row& row : rows()) {
        if (!wanted.empty() && std::ranges::find(wanted, row.name) == wanted.end())
            continue;
        // The count is per row, so one row's failures do not mark the next.
        failedRuns = 0;
        const Outcome outcome = row.measure();
        // A game frame of 2.4 ms over a floor of 2.0 ms gives 1.2, within 1.25. A floor of 0 gives
        // infinity or NaN, and neither passes the comparison below.
        const double ratio = outcome.game / outcome.floor;
        allReached = allReached && failedRuns == 0 && ratio <= row.limit;
        if (failedRuns == 0)
            fmt::print("{:<14}{:>7.2f}{:>7.2f}   {}\n", row.name, ratio, row.limit, outcome.figures);
        else
            fmt::print("{:<14}{:>7}{:>7.2f}   {} of its runs failed\n", row.name, "-", row.limit, failedRuns);
        // Shows each row as soon as it is done, even when the output goes to a file or pipe.
        std::fflush(stdout);
    }
    return allReached ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& name : arguments) {
        // Names are checked before anything runs, so a mistyped row costs no measuring.
        if (name != "--play" && std::ranges::none_of(rows(), [&](const Row& row) { return row.name == name; })) {
            fmt::print(stderr, "usage: {} [ROW...]\n", argv[0]);
            return EXIT_FAILURE;
        }
    }
    if (arguments.size() != 2 || arguments[0] != "--play")
        return runRows(arguments);

    // Only the child that plays a row gets here. GoogleMock is set up before playRow(), which
    // builds a test fixture and takes its result from the recorded failures.
    engine::files::setAssetDirectory(engine::files::programDirectory() + "assets");
    testing::InitGoogleMock(&argc, argv);
    return playRow(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The tool that the build runs to make the assets: one subcommand for each kind of job.

#include "content/tool/Files.h"
#include "content/tool/Flags.h"
#include "content/tool/Sheet.h"
#include "content/tool/sound/Score.h"
#include "content/tool/sound/Synthesiser.h"
#include "content/tool/stages/Episode.h"
#include "content/tool/stages/Stage.h"
#include "content/tool/stages/Tables.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <thread>

namespace {

// Only one subcommand runs, so they share their arguments.
struct Arguments {
    // The sheet, folder of drawings, list of landmarks or score to read, depending on the
    // subcommand.
    std::string source;
    std::vector<std::string> sources;
    // A folder for most jobs, a file for the sound job.
    std::string output;
    std::string depfile;
    std::string target;
    int episode = 1;
    // The standard lets this be 0 when the number of cores is unknown.
    unsigned threads = std::thread::hardware_concurrency();
};

// Tells the build which files `target` was made from, as a rule in Makefile syntax.
void writeDepfile(const std::string& path, const std::string& target, const std::set<std::string>& sources)
{
    // Spaces separate the names in a Makefile rule, so a space within a path needs a backslash.
    const auto escaped = [](const std::string& file) { return CLI::detail::find_and_replace(file, " ", "\\ "); };
    std::string rule = escaped(target) + ":";
    for (const std::string& source : sources)
        rule += " " + escaped(source);
    content::writeFile(path, rule + "\n");
}

// Registers the jobs that make or check pictures. Parsing fills the shared arguments first and
// runs the chosen callback afterwards. The callbacks hold a reference, so the arguments must live
// until parsing ends.
void addPictureCommands(CLI::App& app, Arguments& args)
{
    CLI::App* sheet = app.add_subcommand("sheet", "Cut the pictures out of an SVG sheet");
    sheet->add_option("sheet", args.source)->required();
    sheet->add_option("images", args.output, "The folder to write to")->required();
    // Asking for the list without naming its target is a usage error, because the rule would have
    // nothing before its colon.
    sheet->add_option("--depfile", args.depfile, "Where to list the sheets that this one draws on")
        ->needs(sheet->add_option("--target", args.target, "The target named in that list"));
    // Building the sheet checks its frames, so a malformed sheet ends the job before the list or a
    // picture is written.
    sheet->callback([&args] {
        const content::Sheet source(args.source);
        if (!args.depfile.empty())
            writeDepfile(args.depfile, args.target, source.sources());
        source.savePictures(args.output);
    });

    CLI::App* names = app.add_subcommand("check-names", "Check that no picture is drawn twice");
    // Not required: with no sheets there is nothing to compare and the check passes.
    names->add_option("sheets", args.sources);
    names->callback([&args] { content::checkPictureNames(args.sources); });

    CLI::App* flags = app.add_subcommand("flags", "Make the flags and the rows of the language picker");
    flags->add_option("drawings", args.source, "A folder of 4:3 flags")->required();
    flags->add_option("images", args.output, "The folder to write to")->required();
    flags->callback([&args] { content::saveFlags(args.source, args.output); });
}

// Registers the stage jobs. The episode and pack jobs take the same arguments, so the loops below
// add these to both instead of repeating them.
void addStageCommands(CLI::App& app, Arguments& args)
{
    CLI::App* tables = app.add_subcommand("stage-tables", "Define every stage and landmark stage");
    tables->add_option("landmarks", args.source, "The names of the landmarks")->required();
    tables->add_option("json", args.output, "The folder to write to")->required();
    tables->callback([&args] { content::saveStageTables(args.source, args.output, args.threads); });

    CLI::App* episode = app.add_subcommand("episode", "Write an episode's pictures and frame sheets to a folder");
    episode->callback([&args] { content::saveEpisode(args.episode, args.output, args.threads); });

    CLI::App* pack = app.add_subcommand("pack", "Write an episode's pictures and frame sheets as a zip");
    pack->callback([&args] { content::savePack(args.episode, args.output, args.threads); });

    for (CLI::App* command : {episode, pack}) {
        // The range includes both ends, so a callback sees a number from 1 to kEpisodeCount.
        // Positional arguments are filled in the order they are added: the episode comes before
        // the output.
        command->add_option("episode", args.episode)->required()->check(CLI::Range(1, content::kEpisodeCount));
        command->add_option("output", args.output)->required();
    }
    for (CLI::App* command : {tables, episode, pack})
        command->add_option("--threads", args.threads, "How many to use; the result is the same");
}

// Registers the job that reads a score, synthesises it and writes the samples.
void addSoundCommand(CLI::App& app, Arguments& args)
{
    CLI::App* sound = app.add_subcommand("sound", "Play a score into raw samples: 32-bit floats, mono, 44.1 kHz");
    sound->add_option("score", args.source)->required();
    sound->add_option("samples", args.output, "The file to write")->required();
    sound->callback([&args] {
        const std::vector<float> samples = content::synthesise(content::Score::load(args.source));
        // Writes the floats as they lie in memory, without a header and in the machine's byte
        // order, so the reader must know the format. The size is in bytes: 44100 samples make
        // 176400.
        content::writeFile(args.output,
                           {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    });
}

} // namespace

int main(int argc, char** argv)
{
    // A full disk or a folder that cannot be made ends the job with one line, not with an abort.
    try {
        CLI::App app("Makes Velmora's assets from their sources.");
        // Exactly one job per run; without this, a call with no subcommand would do nothing and
        // report success.
        app.require_subcommand(1);

        Arguments args;
        addPictureCommands(app, args);
        addSoundCommand(app, args);
        addStageCommands(app, args);

        // The job itself runs in here, through its callback. The macro handles CLI11's own parse
        // errors and the request for help by returning from main; other exceptions reach the
        // handler below.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-content: %s\n", error.what());
        // A status other than 0 tells the build that the job failed.
        return 1;
    }
    return 0;
}

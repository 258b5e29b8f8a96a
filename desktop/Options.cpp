/*
 * Turns the command line into an Options value or an exit code. The defaults are laid down first,
 * CLI11 then writes into the same object through references, and the content address gets its
 * closing slash at the end. The window size has no bound variable: its validator stores both sides
 * as a side effect of checking them.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>

namespace desktop {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

std::string defaultDataFolder()
{
    // A relative or empty XDG_DATA_HOME counts as unset, and the home folder is used instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/velmora";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/velmora";
}

// A validator that gives `complaint` for a value that fails `holds`.
CLI::Validator expect(std::function<bool(const std::string&)> holds, const std::string& complaint)
{
    // To CLI11 an empty text from a validator means that the value is valid, and any other text is
    // the error message.
    return {[=](const std::string& value) { return holds(value) ? "" : complaint; }, ""};
}

bool readSize(const std::string& text, Options& options)
{
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    int length = 0;
    // Each side takes at most five characters, so neither can overflow an int. %n adds nothing to
    // the count of 2 but tells how far the scan came, which rejects a tail: "1136x640px" stops at
    // 8 of 10 characters. Both sides are written even when the check then fails, which does no
    // harm as the parse ends in an error.
    return std::sscanf(text.c_str(), "%5dx%5d%n", &options.width, &options.height, &length) == 2 &&
           length == std::ssize(text) && fits(options.width) && fits(options.height);
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv)
{
    Options options{.dataFolder = defaultDataFolder()};
    const auto webAddress =
        expect([](const auto& url) { return url.starts_with("http://") || url.starts_with("https://"); },
               "expected an http or https address");

    CLI::App app("Velmora, a spot-the-difference journey. The mouse is the finger and Esc is the back key.", "velmora");
    app.add_option("--size", "The window's size in pixels (1136x640)")
        ->type_name("WxH")
        ->check(expect([&](const auto& text) { return readSize(text, options); },
                       fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide)));
    app.add_option("--data", options.dataFolder, "The writable folder (" + options.dataFolder + ")")->type_name("DIR");
    app.add_option("--lang", options.language, "The device's language: en, de, fr, es, pt, ko, ja or zh")
        ->type_name("CODE")
        ->check(expect([](const auto& code) { return code.size() == 2 && std::ranges::all_of(code, ::islower); },
                       "expected two lower-case letters"));
    app.add_option("--seed", options.seed, "Seeds the random generator, to repeat a run")->type_name("N");
    app.add_option("--server", options.serverUrl, "The full command endpoint, in place of the local server")
        ->type_name("URL")
        ->check(webAddress);
    app.add_option("--content", options.contentUrl, "The base address of the episode packs")
        ->type_name("URL")
        ->check(webAddress);
    app.add_flag("--offline", options.offline, "Plays without a network");
    app.add_option("--store", options.store, "The store that the host reports: googleplay, amazon or onestore")
        ->type_name("NAME");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too. Success derives from ParseError, so it has to be
        // caught first, or asking for help would count as a usage error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "Velmora: {} (see --help)\n", error.what());
        return kUsageError;
    }

    // An empty address stays empty, because that means the option was not given.
    if (!options.contentUrl.empty() && !options.contentUrl.ends_with('/'))
        options.contentUrl += '/';
    return options;
}

} // namespace desktop

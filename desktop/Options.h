#pragma once

#include <optional>
#include <string>
#include <variant>

namespace desktop {

// What the command line asks for; an empty text leaves the default.
struct Options {
    int width = 1136;
    int height = 640;
    std::string dataFolder;
    std::string language;
    std::optional<unsigned> seed;
    std::string serverUrl;
    std::string contentUrl;
    bool offline = false;
    std::string store;
};

// The options, or the exit code once the help or one line about a bad option has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

} // namespace desktop

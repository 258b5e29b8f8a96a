#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {

// One request as the server received it: its members in their order, "cmd" and repeats included.
struct Command {
    std::string name;
    std::vector<std::pair<std::string, std::string>> members;

    // Anything but a JSON object of strings gives a command without a name.
    static Command parse(const std::string& json);

    // Of a repeated member the last counts; a missing one gives "" or 0.
    std::string text(std::string_view key) const;
    int number(std::string_view key) const;

    std::vector<std::string> keys() const;

    // The client appends a fresh envelope at every send, so a resent request is its earlier self made longer.
    bool resends(const Command& earlier) const;
};

// The leading decimal number of a text, or 0.
int toNumber(std::string_view text);

// The pieces between the separators; none for an empty text.
std::vector<std::string> split(std::string_view text, std::string_view separator);

} // namespace desktop

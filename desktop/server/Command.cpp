/*
 * Turns a request into an ordered list of text pairs and answers questions about it. Order and
 * repeats are kept because the resend check compares the pairs one by one from the front. Bad
 * input leads to empty texts and zeros, not to exceptions.
 */
#include "desktop/server/Command.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>

namespace desktop {

Command Command::parse(const std::string& json)
{
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !document.IsObject())
        return {};

    Command command;
    for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
        const auto& member = document.MemberBegin()[i];
        // One member of another type discards the whole request, with the pairs already read.
        if (!member.value.IsString())
            return {};
        command.members.emplace_back(member.name.GetString(), member.value.GetString());
    }
    command.name = command.text("cmd");
    return command;
}

std::string Command::text(std::string_view key) const
{
    const auto last = std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.first == key; });
    return last == members.rend() ? "" : last->second;
}

int Command::number(std::string_view key) const
{
    return toNumber(text(key));
}

std::vector<std::string> Command::keys() const
{
    std::vector<std::string> keys;
    keys.reserve(members.size());
    for (const auto& member : members)
        keys.push_back(member.first);
    return keys;
}

bool Command::resends(const Command& earlier) const
{
    // Without the first test, every request with members would resend an empty one. An equally
    // long request does not count either.
    return !earlier.members.empty() && members.size() > earlier.members.size() &&
           std::equal(earlier.members.begin(), earlier.members.end(), members.begin());
}

int toNumber(std::string_view text)
{
    int number = 0;
    // On failure from_chars leaves the 0 in place, also for a number too large for int; "12ab"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives three, and "a," gives "a" and "".
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

} // namespace desktop

#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace content {

// Ends the tool with one line on stderr: a broken source stops the build.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args)
{
    // What was printed before, such as the figures that led to the failure, must not be lost with the buffer.
    std::fflush(stdout);
    fmt::print(stderr, "velmora-content: {}\n", fmt::format(format, std::forward<Args>(args)...));
    std::_Exit(EXIT_FAILURE);
}

} // namespace content

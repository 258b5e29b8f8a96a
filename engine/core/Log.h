#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// The log: one line for each thing worth knowing, from any thread.
namespace engine {

enum class LogLevel { Debug, Info, Warning };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// The name in front of every line on the terminal.
void setLogTag(std::string tag);

// Sends the lines elsewhere. An empty sink restores the terminal, which leaves out debug lines.
void setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// Warns "missing KIND: NAME" about an asset that was asked for and is not there.
void logMissing(std::string_view kind, std::string_view name);

} // namespace engine

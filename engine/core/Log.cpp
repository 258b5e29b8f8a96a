/*
 * Passes each line to the sink if one is set, and otherwise to stderr, with one mutex around the
 * tag, the sink and the writing.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <mutex>

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    std::string tag = "engine";
    LogSink sink;
};

} // namespace

void setLogTag(std::string tag)
{
    const std::lock_guard lock(immortal<Log>()->mutex);
    immortal<Log>()->tag = std::move(tag);
}

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(immortal<Log>()->mutex);
    immortal<Log>()->sink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line)
{
    Log& log = *immortal<Log>();
    // Held while the sink runs, so lines arrive one at a time; a sink must not log or replace
    // itself.
    const std::lock_guard lock(log.mutex);
    if (log.sink)
        log.sink(level, line);
    else if (level != LogLevel::Debug)
        std::fputs(fmt::format("{}: {}\n", log.tag, line).c_str(), stderr);
}

void logMissing(std::string_view kind, std::string_view name)
{
    logWarning("missing {}: {}", kind, name);
}

} // namespace engine

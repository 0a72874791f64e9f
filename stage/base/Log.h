#pragma once
// The engine's log and the platform's prioritised ("Android") log. On desktop both
// write one line to stderr; tests install a sink to capture the lines instead.
// Safe to call from any thread.

#include <functional>
#include <string>

namespace stage {

enum class LogPriority { Info, Warn, Error };

// A sink receives each finished line (without a trailing newline).
using LogSink = std::function<void(LogPriority, const std::string& tag, const std::string& line)>;

// The engine's own log ("destroy game", "can't start thread", ...).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The platform log with a priority and a tag.
void platformLog(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Replaces the stderr output; an empty sink restores it. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace stage

// A broken precondition: logs "<path> function:<func> line:<line>" at error priority and
// lets the caller go on. `path` is the source's path without extension, e.g.
// "Classes/engine/Game".
#define STAGE_LOG_ERROR_AT(path) \
    ::stage::platformLog(::stage::LogPriority::Error, "nineseats", "%s function:%s line:%d", (path), __func__, __LINE__)

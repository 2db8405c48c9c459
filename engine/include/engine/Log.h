#pragma once
// The engine log: printf-style diagnostics, one line per call. Goes to stderr unless a sink is set.
#include <functional>
#include <string>

namespace engine {

// Writes one formatted line to the log.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (tests capture them); an empty function restores stderr.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

} // namespace engine

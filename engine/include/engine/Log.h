#pragma once
// The engine log: printf-style diagnostics, one line per call. Goes to stderr unless a sink is set.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// The most bytes of a line that reach the log; a longer line (a name or text handed in from
// outside) is cut there, at a whole character, and says how long it was.
inline constexpr std::size_t kMaxLogLine = 400;

// Writes one formatted line to the log: whole up to kMaxLogLine bytes, else its first characters
// up to that size followed by "... (N bytes)", N the whole line's size.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (tests capture them); an empty function restores stderr.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

} // namespace engine

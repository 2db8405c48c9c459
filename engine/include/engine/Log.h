#pragma once
// The engine log: printf-style diagnostics, one line per call. Goes to stderr unless a sink is set.
// Each line has a level beside it, never in its text (the game's own lines are fixed texts):
//   Info     what happens: the game's lines, the calls it makes of the host, most of the engine's;
//   Warning  something failed, is missing or was refused (a store that cannot be written, a file
//            that cannot be read, a window that cannot open): what a player may need to know.
// A headless run prints every line; the window prints only warnings unless asked for all
// (--verbose) and keeps every line in its log file.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning };

// The most bytes of a line that reach the log; a longer line (a name or text handed in from
// outside) is cut there, at a whole character, and says how long it was.
inline constexpr std::size_t kMaxLogLine = 400;

// Writes one formatted line to the log at level Info: whole up to kMaxLogLine bytes, else its
// first characters up to that size followed by "... (N bytes)", N the whole line's size.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same at level Warning.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (tests capture them); an empty function restores stderr.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);
// The same, for a sink that also takes each line's level.
using LevelledLogSink = std::function<void(LogLevel level, const std::string& line)>;
void setLevelledLogSink(LevelledLogSink sink);

} // namespace engine

/*
 * Formats printf-style messages, caps their length and hands them to one replaceable sink, or to
 * stderr while no sink is set.
 */
#include <engine/Format.h>
#include <engine/Log.h>

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {
LevelledLogSink& sink() {
    // Built on first call, so logging works even from another file's static initialiser.
    static LevelledLogSink s;
    return s;
}

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string bounded(std::string line) {
    if (line.size() <= kMaxLogLine) return line;
    std::size_t total = line.size();
    // line[cut] is the first byte dropped. If a three-byte character has its last byte there, cut
    // steps back two, to its lead byte, and the whole character goes.
    std::size_t cut = kMaxLogLine;
    while (cut > 0 && continuesCharacter(line[cut])) --cut;   // never half a character
    line.resize(cut);
    line += format("... (%zu bytes)", total);
    return line;
}

void write(LogLevel level, const char* format, va_list args) {
    std::string line = bounded(vformat(format, args));
    if (sink()) {
        sink()(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}
} // namespace

void setLevelledLogSink(LevelledLogSink s) { sink() = std::move(s); }

void setLogSink(LogSink s) {
    // Wrapped in the lambda below, an empty sink would look set, and write() would call it instead
    // of using stderr.
    if (!s) return setLevelledLogSink({});
    setLevelledLogSink([s = std::move(s)](LogLevel, const std::string& line) { s(line); });
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Info, format, args);
    va_end(args);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Warning, format, args);
    va_end(args);
}

} // namespace engine

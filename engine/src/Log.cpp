#include <engine/Format.h>
#include <engine/Log.h>

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string bounded(std::string line) {
    if (line.size() <= kMaxLogLine) return line;
    std::size_t total = line.size();
    std::size_t cut = kMaxLogLine;
    while (cut > 0 && continuesCharacter(line[cut])) --cut;   // never half a character
    line.resize(cut);
    line += format("... (%zu bytes)", total);
    return line;
}
} // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = bounded(vformat(format, args));
    va_end(args);
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

} // namespace engine

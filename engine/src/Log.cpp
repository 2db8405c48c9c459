/*
 * Formats a log line and passes it to the installed sink, or to stderr when there is none.
 */
#include <engine/Format.h>
#include <engine/Log.h>

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {
LogSink& sink() {
    // Built on first use, so logging works during static initialisation too.
    static LogSink s;
    return s;
}
} // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

} // namespace engine

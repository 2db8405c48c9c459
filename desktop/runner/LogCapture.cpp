/*
 * Routes engine log lines into recordings that the installed sink co-owns, so they stay alive for
 * as long as it can be called.
 */
#include "LogCapture.h"

#include <engine/Log.h>

#include <cstdio>

namespace runner {

LogCapture::LogCapture(std::shared_ptr<Recordings> into) {
    engine::setLogSink([into](const std::string& line) {
        into->logLines.push_back(line);
        std::fprintf(stderr, "%s\n", line.c_str());
    });
}

LogCapture::~LogCapture() { engine::setLogSink({}); }

} // namespace runner

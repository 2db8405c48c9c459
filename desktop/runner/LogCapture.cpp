/*
 * Installs an engine log sink that stores each line in the shared recordings before passing it on.
 */
#include "LogCapture.h"

#include <cstdio>

namespace runner {

LogCapture::LogCapture(std::shared_ptr<Recordings> into, engine::LevelledLogSink echo) {
    // The sink owns a share of the recordings and captures nothing of this object.
    engine::setLevelledLogSink([into, echo = std::move(echo)](engine::LogLevel level, const std::string& line) {
        into->logLines.push_back(line);
        if (echo) echo(level, line);
        else std::fprintf(stderr, "%s\n", line.c_str());
    });
}

LogCapture::~LogCapture() { engine::setLevelledLogSink({}); }

} // namespace runner

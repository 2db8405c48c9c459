#pragma once
// Keeps every engine log line while it lives, and passes each on: to the echo it is given (the
// window's console and log file), or else to stderr, every line, as a headless run shows them.
#include "Recordings.h"

#include <engine/Log.h>

#include <memory>

namespace runner {

class LogCapture {
public:
    explicit LogCapture(std::shared_ptr<Recordings> into, engine::LevelledLogSink echo = {});
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

} // namespace runner

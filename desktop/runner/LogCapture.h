#pragma once
// Keeps every engine log line while it lives, still printing each to stderr.
#include "Recordings.h"

#include <memory>

namespace runner {

class LogCapture {
public:
    explicit LogCapture(std::shared_ptr<Recordings> into);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

} // namespace runner

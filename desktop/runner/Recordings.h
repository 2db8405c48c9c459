#pragma once
// What the game did since launch that scripts can check: sounds played, host calls, log lines.
// Shared between the session and the service decorators that fill it.
#include <string>
#include <optional>
#include <vector>

namespace runner {

struct HostCall {
    std::string method;
    std::optional<std::string> argument;
};

struct Recordings {
    std::vector<std::string> sounds;     // effects and music, in play order
    std::vector<HostCall> hostCalls;
    std::vector<std::string> logLines;

    void clear() { sounds.clear(); hostCalls.clear(); logLines.clear(); }
};

} // namespace runner

#pragma once
// The argument of the clock command: a local date and time, or "+S" seconds to move on.
#include <optional>
#include <string>

namespace runner {

struct ClockSetting {
    bool relative = false;
    double seconds = 0;                                   // relative only
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;   // absolute only
};

// Null when the text is neither "YYYY-MM-DDTHH:MM:SS" (a real date) nor "+S" with S >= 0.
std::optional<ClockSetting> parseClockSetting(const std::string& text);

} // namespace runner

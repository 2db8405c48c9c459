/*
 * Parses the clock argument into a relative step or a checked calendar date, with null for
 * anything else.
 */
#include "ClockSetting.h"

#include <cstdio>
#include <cstdlib>

namespace runner {

std::optional<ClockSetting> parseClockSetting(const std::string& text) {
    ClockSetting s;
    if (!text.empty() && text[0] == '+') {
        char* end = nullptr;
        s.relative = true;
        s.seconds = std::strtod(text.c_str() + 1, &end);
        // A lone "+" needs the size test: strtod converts nothing and leaves end at the
        // terminator.
        if (text.size() == 1 || *end != '\0' || s.seconds < 0) return std::nullopt;
        return s;
    }
    int used = 0;
    // The widths are maxima, so "2024-1-2T3:4:5xxxxx" has 19 characters and fills six fields; the
    // %n count of 14 rejects it.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &s.year, &s.month, &s.day, &s.hour,
                                         &s.minute, &s.second, &used) != 6 || used != 19)
        return std::nullopt;
    // February allows 29 here, and the leap test below refuses it for years such as 1900.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (s.year % 4 == 0 && s.year % 100 != 0) || s.year % 400 == 0;
    if (s.month < 1 || s.month > 12 || s.day < 1 || s.day > kDays[s.month - 1] || (s.month == 2 && s.day == 29 && !leap))
        return std::nullopt;
    if (s.hour > 23 || s.minute > 59 || s.second > 59) return std::nullopt;
    return s;
}

} // namespace runner

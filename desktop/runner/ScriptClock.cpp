#include "ScriptClock.h"

#include <cmath>
#include <ctime>

namespace runner {

std::tm ScriptClock::localTime() const {
    // Rounded to the microsecond first, so 1.9999999 s of float frame steps read as 2 s.
    std::time_t t = std::time_t(std::floor(base_ + std::round(elapsed_ * 1e6) / 1e6));
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void ScriptClock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    set(double(std::mktime(&tm)));
}

} // namespace runner

#include "home/TimeAway.h"

#include <ctime>
#include <optional>
#include <tuple>

namespace {

constexpr long long kMinutesPerDay = 24 * 60;
constexpr long long kMessAfter = 60;
constexpr long long kLoveLostAfter = 2 * 60;
constexpr long long kFoodLostAfter = 3 * 60;
constexpr long long kEnergyLostAfter = 4 * 60;
constexpr long long kTapWindowClosedUpTo = 15;

// Days since 1970-01-01 of a civil date (month 1..12); exact for every year, leap years included.
long long daysFromCivil(long long year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

long long civilMinuteOf(const Played_Moment& m) {
    return daysFromCivil(m.Year, m.Month + 1, m.Day) * kMinutesPerDay + m.Hour * 60LL + m.Minute;
}

// The moment as seconds since the epoch, read as local time by the C library with daylight saving
// left for it to work out; none when the library cannot place it.
std::optional<std::time_t> localSeconds(const Played_Moment& m) {
    std::tm fields{};
    fields.tm_year = m.Year - 1900;
    fields.tm_mon = m.Month;
    fields.tm_mday = m.Day;
    fields.tm_hour = m.Hour;
    fields.tm_min = m.Minute;
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    if (seconds == std::time_t(-1)) return std::nullopt;
    return seconds;
}

// What an absence of `minutes` does, and whether the date has moved on since.
Time_Away awayFor(long long minutes, bool dateMovedOn) {
    Time_Away away;
    away.Minutes = minutes > 0 ? minutes : 0;
    away.Mess = away.Minutes >= kMessAfter;
    away.Love_Lost = away.Minutes >= kLoveLostAfter;
    away.Food_Lost = away.Minutes >= kFoodLostAfter;
    away.Energy_Lost = away.Minutes >= kEnergyLostAfter;
    away.Tap_Coins = away.Minutes > kTapWindowClosedUpTo;
    away.Gift_Due = dateMovedOn;
    return away;
}

} // namespace

int Days_In_Month(int year, int month) {
    if (year < kFirstYear || year > kLastYear || month < 0 || month > 11) return 31;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 1 && leap ? 29 : kDays[month];
}

bool Is_Real_Moment(const Played_Moment& m) {
    return m.Year >= kFirstYear && m.Year <= kLastYear && m.Month >= 0 && m.Month <= 11 && m.Day >= 1 &&
           m.Day <= Days_In_Month(m.Year, m.Month) && m.Hour >= 0 && m.Hour <= 23 && m.Minute >= 0 && m.Minute <= 59;
}

long long Minutes_Between(const Played_Moment& from, const Played_Moment& to) {
    if (!Is_Real_Moment(from) || !Is_Real_Moment(to)) return 0;
    const auto start = localSeconds(from);
    const auto end = localSeconds(to);
    // A moment the library cannot place (a year before its range) is measured on the calendar alone.
    if (!start || !end) return civilMinuteOf(to) - civilMinuteOf(from);
    return static_cast<long long>(std::difftime(*end, *start)) / 60;
}

Time_Away Measure_Time_Away(const Played_Moment& last, const Played_Moment& now) {
    if (!Is_Real_Moment(last) || !Is_Real_Moment(now)) return {};
    return awayFor(Minutes_Between(last, now),
                   std::tie(now.Year, now.Month, now.Day) > std::tie(last.Year, last.Month, last.Day));
}

Time_Away Measure_Time_Away_Without_Date(const Played_Moment& now) {
    if (!Is_Real_Moment(now)) return {};
    // Measured on the calendar alone: the C library cannot place year 0.
    return awayFor(civilMinuteOf(now) - civilMinuteOf(Played_Moment{}), true);
}

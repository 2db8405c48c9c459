#pragma once
// One moment with its calendar fields in local time and in UTC; the pet home takes one at start
// to stamp and measure the time away. Autoreleased like every engine object.
#include <engine/Ref.h>
#include <cstdint>
#include <ctime>
#include <string>

// The engine's own time-of-day record.
struct TimeOfDay {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;
};

class LocalDate : public engine::Ref {
public:
    // All fields zero; no moment set.
    static LocalDate* create();
    static LocalDate* createWithCurrentTime();
    static LocalDate* createWithTimevalWithLocaltime(std::int32_t seconds, std::int32_t microseconds);
    static LocalDate* createWithTimevalWithLocaltime(const TimeOfDay& time);

    virtual bool init() { return true; }
    // Reads the clock service's time of day, then syncs from the local time.
    virtual bool initWithCurrentTime();

    void setTimevalWithLocaltime(std::int32_t seconds, std::int32_t microseconds);
    void setTimevalWithLocaltime(const TimeOfDay& time);

    void syncFromLocalTime();
    void syncFromLocalDate();
    void syncFromUTCTime();
    void syncFromUTCDate();

    double getTime() const;
    // Sets the moment to the whole seconds of `time`; returns them.
    double setTime(double time);
    // Seconds east of UTC, shared by every date of the process (fetched the first time).
    static int getTimezoneOffset();
    // Changes the shared offset, then resyncs this date from its UTC time; returns its seconds.
    double setTimezoneOffset(int offset);

    int getMicroseconds() const { return microseconds_; }
    int getSeconds() const { return local_.tm_sec; }
    int getMinutes() const { return local_.tm_min; }
    int getHours() const { return local_.tm_hour; }
    int getDay() const { return local_.tm_mday; }
    // Weekday, 0 = Sunday.
    int getWeek() const { return local_.tm_wday; }
    // 0 = January.
    int getMonth() const { return local_.tm_mon; }
    // The full year (e.g. 2014).
    int getYear() const { return local_.tm_year + 1900; }
    std::string description() const;

    const std::tm& localFields() const { return local_; }
    const std::tm& utcFields() const { return utc_; }
    std::int32_t utcSeconds() const { return utcSeconds_; }

private:
    static std::tm localCalendar(std::int32_t seconds);

    std::int32_t seconds_ = 0;
    std::int32_t microseconds_ = 0;
    std::int32_t utcSeconds_ = 0;
    std::tm local_{};
    std::tm utc_{};
};

/*
 * Keeps one moment as seconds_, utcSeconds_ and a calendar for each, and rebuilds the other three
 * from whichever one is the source. The setters store their value and call the matching sync
 * method. The offset between the two sides is shared by all dates, and each sync gets it from
 * getTimezoneOffset.
 */
#include "shell/LocalDate.h"

#include <engine/Clock.h>
#include <engine/Director.h>

#include <climits>
#include <cmath>
#include <cstdio>

namespace {
// Marks the offset as not fetched yet, so this value cannot serve as a real offset.
constexpr int kOffsetUnknown = INT_MAX;
int sharedOffset = kOffsetUnknown;
} // namespace

LocalDate* LocalDate::create() { return engine::createAutoreleased<LocalDate>(); }

LocalDate* LocalDate::createWithCurrentTime() {
    auto* date = new LocalDate();
    date->initWithCurrentTime();
    date->autorelease();
    return date;
}

LocalDate* LocalDate::createWithTimevalWithLocaltime(std::int32_t seconds, std::int32_t microseconds) {
    auto* date = create();
    date->setTimevalWithLocaltime(seconds, microseconds);
    return date;
}

LocalDate* LocalDate::createWithTimevalWithLocaltime(const TimeOfDay& time) {
    return createWithTimevalWithLocaltime(time.seconds, time.microseconds);
}

bool LocalDate::initWithCurrentTime() {
    init();
    double now = engine::Director::get().clock().now();
    // floor splits the clock time: 100.25 gives 100 seconds and 250000 microseconds.
    double whole = std::floor(now);
    seconds_ = std::int32_t(whole);
    microseconds_ = std::int32_t((now - whole) * 1e6);
    syncFromLocalTime();
    return true;
}

void LocalDate::setTimevalWithLocaltime(std::int32_t seconds, std::int32_t microseconds) {
    seconds_ = seconds;
    microseconds_ = microseconds;
    syncFromLocalTime();
}

void LocalDate::setTimevalWithLocaltime(const TimeOfDay& time) { setTimevalWithLocaltime(time.seconds, time.microseconds); }

std::tm LocalDate::localCalendar(std::int32_t seconds) {
    std::time_t t = seconds;
    std::tm fields{};
    // localtime_r fills the caller's struct instead of a buffer shared by the process.
    localtime_r(&t, &fields);
    return fields;
}

void LocalDate::syncFromLocalTime() {
    local_ = localCalendar(seconds_);
    utcSeconds_ = seconds_ - getTimezoneOffset();
    // utcSeconds_ is already shifted, so the local conversion yields UTC fields. With an offset of
    // 3600, seconds_ 7200 is 03:00 local; 3600 goes in here and 02:00 comes out.
    utc_ = localCalendar(utcSeconds_);
}

void LocalDate::syncFromLocalDate() {
    std::tm fields = local_;
    // mktime normalises the struct it is given, so it gets a copy and local_ keeps its fields.
    seconds_ = std::int32_t(std::mktime(&fields));
    utcSeconds_ = seconds_ - getTimezoneOffset();
    utc_ = localCalendar(utcSeconds_);
}

void LocalDate::syncFromUTCTime() {
    utc_ = localCalendar(utcSeconds_);
    seconds_ = utcSeconds_ + getTimezoneOffset();
    local_ = localCalendar(seconds_);
}

void LocalDate::syncFromUTCDate() {
    std::tm fields = utc_;
    utcSeconds_ = std::int32_t(std::mktime(&fields));
    seconds_ = utcSeconds_ + getTimezoneOffset();
    local_ = localCalendar(seconds_);
}

double LocalDate::getTime() const { return double(seconds_) + double(microseconds_) / 1000000.0; }

double LocalDate::setTime(double time) {
    seconds_ = std::int32_t(time);
    syncFromLocalTime();
    return double(seconds_);
}

int LocalDate::getTimezoneOffset() {
    if (sharedOffset == kOffsetUnknown) {
        auto now = std::int32_t(engine::Director::get().clock().now());
        sharedOffset = int(localCalendar(now).tm_gmtoff);
    }
    return sharedOffset;
}

double LocalDate::setTimezoneOffset(int offset) {
    sharedOffset = offset;
    // The UTC side stays and the local side moves: utcSeconds_ 3600 with a new offset of 7200
    // gives seconds_ 10800.
    syncFromUTCTime();
    return double(seconds_);
}

std::string LocalDate::description() const {
    char text[96];
    // The month is written zero-based: 5 March 2014, 07:08:09 and 500 microseconds reads "2014 2 5
    // 7 8 9 500".
    std::snprintf(text, sizeof text, "%d %d %d %d %d %d %ld", getYear(), local_.tm_mon, local_.tm_mday, local_.tm_hour,
                  local_.tm_min, local_.tm_sec, long(microseconds_));
    return text;
}

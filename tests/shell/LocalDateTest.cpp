/*
 * Checks how a date object turns a moment into calendar fields and back, in local time and in UTC.
 * The moment comes from a fixed clock in the director, from explicit seconds or from setTime. Two
 * process-wide values bear on the results: the time zone, pinned by the fixture, and the zone
 * offset, which dates created later still see.
 */
#include "shell/LocalDate.h"

#include <engine/Clock.h>
#include <engine/Director.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Pins the process zone so calendar fields are the same on every machine.
class LocalDateTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        engine::Director::reset();
    }
    void TearDown() override { engine::Director::reset(); }
    void setClock(int year, int month, int day, int hour, int minute, int second) {
        auto clock = std::make_unique<engine::FixedClock>();
        clock->setLocal(year, month, day, hour, minute, second);
        engine::Director::get().setClock(std::move(clock));
    }
};

TEST_F(LocalDateTest, NewYearsEveReadsMonthElevenAndTheFullYear) {
    setClock(2014, 12, 31, 23, 59, 30);
    engine::Ptr<LocalDate> date = LocalDate::createWithCurrentTime();
    EXPECT_EQ(date->getYear(), 2014);
    // Months count from 0, while setClock takes them from 1: 12 goes in and 11 comes out.
    EXPECT_EQ(date->getMonth(), 11);
    EXPECT_EQ(date->getDay(), 31);
    EXPECT_EQ(date->getHours(), 23);
    EXPECT_EQ(date->getMinutes(), 59);
    EXPECT_EQ(date->getSeconds(), 30);
    EXPECT_EQ(date->getWeek(), 3);  // a Wednesday
    EXPECT_EQ(date->description(), "2014 11 31 23 59 30 0");
}

TEST_F(LocalDateTest, CreatedDateHasNoMomentUntilOneIsSet) {
    engine::Ptr<LocalDate> date = LocalDate::create();
    EXPECT_EQ(date->getYear(), 1900);
    EXPECT_EQ(date->getTime(), 0.0);
    // The fraction is dropped. 86400 seconds is one day after the epoch, hence 2 January 1970.
    EXPECT_EQ(date->setTime(86400.75), 86400.0);
    EXPECT_EQ(date->getYear(), 1970);
    EXPECT_EQ(date->getDay(), 2);
}

TEST_F(LocalDateTest, UtcFieldsReadTheUtcClock) {
    setClock(2014, 7, 1, 12, 0, 0);  // summer: two hours east of UTC
    // The offset is shared by the whole process and other tests set it: give it the summer one.
    engine::Ptr<LocalDate>(LocalDate::create())->setTimezoneOffset(7200);
    engine::Ptr<LocalDate> date = LocalDate::createWithCurrentTime();
    EXPECT_EQ(date->utcFields().tm_hour, 10);
    EXPECT_EQ(date->getHours(), 12);
}

TEST_F(LocalDateTest, ZoneOffsetIsSharedByLaterDates) {
    engine::Ptr<LocalDate> first = LocalDate::createWithTimevalWithLocaltime(1'000'000'000, 250'000);
    first->setTimezoneOffset(3600);
    engine::Ptr<LocalDate> second = LocalDate::createWithTimevalWithLocaltime(1'000'000'000, 0);
    EXPECT_EQ(second->utcSeconds(), 1'000'000'000 - 3600);
    // Written with the date's own utcSeconds(), since it was created before the offset was set to
    // 3600. The 250,000 microseconds come back as 0.25.
    EXPECT_DOUBLE_EQ(first->getTime(), double(first->utcSeconds() + 3600) + 0.25);
}

TEST_F(LocalDateTest, LocalFieldsTurnBackIntoTheMoment) {
    engine::Ptr<LocalDate> date = LocalDate::createWithTimevalWithLocaltime(1'400'000'000, 0);
    date->syncFromLocalDate();
    EXPECT_EQ(date->getTime(), 1'400'000'000.0);
}

} // namespace

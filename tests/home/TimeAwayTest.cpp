/*
 * Checks the rules that turn the gap between two local calendar moments into what happened to the
 * pet meanwhile, and the rules that move its meters and switch their pulse. The absence tests feed
 * pairs of moments through Measure_Time_Away and compare its flags, while Minutes_Between is
 * checked directly for the signed minute count. Damaged dates, a missing date and clock changes
 * have tests of their own. The clock-change test replaces the TZ variable of the whole process, so
 * it has to put it back for whatever runs next.
 */
#include "home/MeterSteps.h"
#include "home/TimeAway.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Runs a test in one time zone and puts the process's own back afterwards.
class TimeZone {
public:
    // The old value is copied into a string because the pointer from getenv may no longer hold
    // after setenv. tzset then makes the C library's local time conversions follow the new zone.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Runs on every way out of the test's scope, so the zone is put back after a failed check too.
    ~TimeZone() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which the destructor restores with unsetenv; a TZ set to
    // an empty text is a different state and is written back as it was.
    std::optional<std::string> old_;
};

// Rows fill this by position, and the six flags are all bool, so reordering them compiles but
// silently changes what each row expects. The rows put mess at 60 minutes, love at 120, food at
// 180 and energy at 240, each reached at the exact minute, whereas tap coins need more than 15.
// The gift follows the calendar day, not the length: 23:50 to 00:10 is only 20 minutes but earns
// it, and 10:05 to 15:10 on one day does not.
struct AwayCase {
    const char* name;
    Played_Moment last;
    Played_Moment now;
    bool mess, love, food, energy, tapCoins, gift;
};

// Months are 0-based, as the last-played keys hold them.
const AwayCase kAwayCases[] = {
    {"same minute", {2024, 2, 5, 10, 5}, {2024, 2, 5, 10, 5}, false, false, false, false, false, false},
    {"exactly 15 minutes keeps the tap window shut", {2024, 2, 5, 10, 5}, {2024, 2, 5, 10, 20}, false, false, false, false, false, false},
    {"16 minutes opens it", {2024, 2, 5, 10, 5}, {2024, 2, 5, 10, 21}, false, false, false, false, true, false},
    {"59 minutes across an hour: no mess yet", {2024, 2, 5, 10, 30}, {2024, 2, 5, 11, 29}, false, false, false, false, true, false},
    {"one hour: mess", {2024, 2, 5, 10, 30}, {2024, 2, 5, 11, 30}, true, false, false, false, true, false},
    {"two hours: love", {2024, 2, 5, 10, 0}, {2024, 2, 5, 12, 0}, true, true, false, false, true, false},
    {"just under three hours", {2024, 2, 5, 10, 0}, {2024, 2, 5, 12, 59}, true, true, false, false, true, false},
    {"three hours: food", {2024, 2, 5, 10, 0}, {2024, 2, 5, 13, 0}, true, true, true, false, true, false},
    {"four hours: energy", {2024, 2, 5, 10, 0}, {2024, 2, 5, 14, 0}, true, true, true, true, true, false},
    {"10:05 to 15:10 the same day", {2024, 2, 5, 10, 5}, {2024, 2, 5, 15, 10}, true, true, true, true, true, false},
    {"a week away at the same hour ages everything", {2024, 2, 5, 10, 5}, {2024, 2, 12, 10, 5}, true, true, true, true, true, true},
    {"23:50 to 00:10: twenty minutes, a new day", {2024, 2, 5, 23, 50}, {2024, 2, 6, 0, 10}, false, false, false, false, true, true},
    {"December to January", {2023, 11, 31, 20, 0}, {2024, 0, 1, 9, 0}, true, true, true, true, true, true},
    {"5 January to 3 February", {2024, 0, 5, 9, 0}, {2024, 1, 3, 9, 0}, true, true, true, true, true, true},
    {"5 January to 10 February", {2024, 0, 5, 9, 0}, {2024, 1, 10, 9, 0}, true, true, true, true, true, true},
    {"over a leap day: 28 Feb 23:00 to 1 Mar 00:30", {2024, 1, 28, 23, 0}, {2024, 2, 1, 0, 30}, true, true, true, true, true, true},
    {"a clock that went back an hour", {2024, 2, 5, 10, 0}, {2024, 2, 5, 9, 0}, false, false, false, false, false, false},
    {"a clock that went back a day", {2024, 2, 5, 10, 0}, {2024, 2, 4, 22, 0}, false, false, false, false, false, false},
};

TEST(TimeAwayTest, AbsenceDecidesAgeingMessTapCoinsAndGift) {
    for (const AwayCase& c : kAwayCases) {
        // Names the row in a failure message; the EXPECT checks do not stop the loop, so one run
        // shows every row that is off.
        SCOPED_TRACE(c.name);
        const Time_Away away = Measure_Time_Away(c.last, c.now);
        EXPECT_EQ(away.Mess, c.mess);
        EXPECT_EQ(away.Love_Lost, c.love);
        EXPECT_EQ(away.Food_Lost, c.food);
        EXPECT_EQ(away.Energy_Lost, c.energy);
        EXPECT_EQ(away.Tap_Coins, c.tapCoins);
        EXPECT_EQ(away.Gift_Due, c.gift);
    }
}

// The count is signed: swapping the two moments around New Year gives 1 and then -1.
// Measure_Time_Away reports 0 minutes for that backward gap.
TEST(TimeAwayTest, MinutesCountWholeCalendarDays) {
    EXPECT_EQ(Minutes_Between({2024, 1, 28, 12, 0}, {2024, 2, 1, 12, 0}), 2 * 24 * 60);   // 2024 is a leap year
    EXPECT_EQ(Minutes_Between({2023, 1, 28, 12, 0}, {2023, 2, 1, 12, 0}), 1 * 24 * 60);
    EXPECT_EQ(Minutes_Between({2023, 11, 31, 23, 59}, {2024, 0, 1, 0, 0}), 1);
    EXPECT_EQ(Minutes_Between({2024, 0, 1, 0, 0}, {2023, 11, 31, 23, 59}), -1);
    EXPECT_EQ(Measure_Time_Away({2024, 0, 1, 0, 0}, {2023, 11, 31, 23, 59}).Minutes, 0);
}

// A damaged store: a moment with a field outside its calendar range is no time away at all.
TEST(TimeAwayTest, AMomentThatIsNotARealDateIsNoTimeAway) {
    // Real itself, so a result of no time away comes from the stored moment alone.
    const Played_Moment now{2024, 2, 5, 21, 47};
    const Played_Moment unreal[] = {
        {2024, 2, -1, 21, 0},       {2024, 2, 0, 21, 0},         {2024, 1, 30, 21, 0},   // 30 February
        {2023, 1, 29, 21, 0},       {2024, 12, 5, 21, 0},        {2024, -1, 5, 21, 0},
        {INT_MIN, 2, 5, 21, 0},     {INT_MAX, 2, 5, 21, 0},      {0, 2, 5, 21, 0},
        {2024, 2, 5, -1, 0},        {2024, 2, 5, 24, 0},         {2024, 2, 5, 21, INT_MIN},
        {2024, 2, 5, 21, 60},       {2024, 2, INT_MAX, 21, 0},
    };
    for (const Played_Moment& last : unreal) {
        SCOPED_TRACE(testing::Message() << last.Year << "-" << last.Month << "-" << last.Day << " " << last.Hour << ":"
                                        << last.Minute);
        EXPECT_FALSE(Is_Real_Moment(last));
        const Time_Away away = Measure_Time_Away(last, now);
        EXPECT_EQ(away.Minutes, 0);
        EXPECT_FALSE(away.Mess || away.Love_Lost || away.Food_Lost || away.Energy_Lost || away.Tap_Coins || away.Gift_Due);
        // Gives 0 here as well, so from this function a 0 can mean either the same minute or a
        // moment that is no real date.
        EXPECT_EQ(Minutes_Between(last, now), 0);
    }
    // The edges of the calendar are real.
    for (const Played_Moment& last : {Played_Moment{2024, 1, 29, 0, 0}, Played_Moment{2023, 11, 31, 23, 59},
                                      Played_Moment{1, 0, 1, 0, 0}, Played_Moment{9999, 11, 31, 23, 59}})
        EXPECT_TRUE(Is_Real_Moment(last)) << last.Year;
    // A real leap day still counts as a normal start: from 29 February 09:00 to 5 March 21:47 is
    // over five days, far past the two hours that cost love.
    EXPECT_TRUE(Measure_Time_Away({2024, 1, 29, 9, 0}, now).Love_Lost);
}

// No date stored at all: the keys read 0, so every hour of any day is a long absence.
TEST(TimeAwayTest, WithoutAStoredDateEveryRuleOfALongAbsenceApplies) {
    // The last moment is the earliest one that counts as real, and even there the absence has to
    // come out longer than a day.
    for (const Played_Moment& now : {Played_Moment{2024, 2, 5, 15, 10}, Played_Moment{2024, 2, 5, 0, 10},
                                     Played_Moment{1, 0, 1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << now.Year << " " << now.Hour << ":" << now.Minute);
        const Time_Away away = Measure_Time_Away_Without_Date(now);
        EXPECT_GT(away.Minutes, 24 * 60);
        EXPECT_TRUE(away.Mess && away.Love_Lost && away.Food_Lost && away.Energy_Lost && away.Tap_Coins && away.Gift_Due);
    }
    // Hour 24 makes the present moment unreal, and that outweighs the missing date: no flag is
    // raised.
    const Time_Away unreal = Measure_Time_Away_Without_Date({2024, 2, 5, 24, 0});
    EXPECT_FALSE(unreal.Mess || unreal.Love_Lost || unreal.Tap_Coins || unreal.Gift_Due);
}

TEST(TimeAwayTest, ClockChangesAreNoTimeAway) {
    // Needs a name: an unnamed temporary would put the old zone back at the end of this statement,
    // before the checks run.
    TimeZone zone("America/New_York");
    // Spring: at 02:00 on 10 March 2024 the clocks go to 03:00, so 01:59 to 03:01 is two minutes.
    EXPECT_EQ(Minutes_Between({2024, 2, 10, 1, 59}, {2024, 2, 10, 3, 1}), 2);
    // The clock face shows 62 minutes, enough for both mess and tap coins, but only 2 have really
    // passed, so neither may be set.
    const Time_Away spring = Measure_Time_Away({2024, 2, 10, 1, 59}, {2024, 2, 10, 3, 1});
    EXPECT_FALSE(spring.Mess);
    EXPECT_FALSE(spring.Tap_Coins);
    // Autumn: at 02:00 on 3 November 2024 they go back to 01:00, so 00:30 to 02:30 is three hours.
    EXPECT_EQ(Minutes_Between({2024, 10, 3, 0, 30}, {2024, 10, 3, 2, 30}), 180);
    // The clock face shows two hours, which would cost love but not food; the repeated hour makes
    // it 180 minutes, exactly the food limit.
    EXPECT_TRUE(Measure_Time_Away({2024, 10, 3, 0, 30}, {2024, 10, 3, 2, 30}).Food_Lost);
}

TEST(MeterStepsTest, StepsStayWithinTheMeterRange) {
    struct Case {
        float (*step)(float);
        float from, to;
    };
    // Love rises by 1 up to 100, food falls by 2 and energy by 1 down to 0. The clamps cut a step
    // short: 99.5 goes to 100 and food 1 to 0. The tap reward adds 5 up to and including 60, and
    // from 61 leaves the meter as it is.
    const Case cases[] = {
        {Love_Step, 50, 51},   {Love_Step, 99.5f, 100}, {Love_Step, 100, 100},  {Food_Step, 50, 48},
        {Food_Step, 1, 0},     {Food_Step, 0, 0},       {Energy_Step, 0.5f, 0}, {Energy_Step, 0, 0},
        {Energy_Step, 40, 39}, {Tap_Love_Reward, 60, 65}, {Tap_Love_Reward, 61, 61}, {Tap_Love_Reward, 0, 5},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.step(c.from), c.to) << "from " << c.from;
}

// The arguments are the meter value, whether it pulses now, the start limit and the stop limit.
// Both comparisons are strict, so a value on a limit keeps the current state.
TEST(MeterStepsTest, PulseStartsBelowAndStopsAboveItsLimits) {
    // Energy: 15 both ways, so at exactly 15 nothing changes.
    EXPECT_EQ(Pulse_Rule(14.9f, false, 15, 15), Pulse_Change::Start);
    EXPECT_EQ(Pulse_Rule(15, false, 15, 15), Pulse_Change::None);
    EXPECT_EQ(Pulse_Rule(15, true, 15, 15), Pulse_Change::None);
    EXPECT_EQ(Pulse_Rule(15.1f, true, 15, 15), Pulse_Change::Stop);
    // Love and food: start below 1, stop above 10; between them nothing happens either way.
    EXPECT_EQ(Pulse_Rule(0.5f, false, 1, 10), Pulse_Change::Start);
    // Includes both limits. With the gap between them, a pulse begun at 0.5 goes on through 5 and
    // 10 and ends only above 10, so small changes near one limit do not make it flicker.
    for (float value : {1.0f, 5.0f, 10.0f}) {
        EXPECT_EQ(Pulse_Rule(value, false, 1, 10), Pulse_Change::None);
        EXPECT_EQ(Pulse_Rule(value, true, 1, 10), Pulse_Change::None);
    }
    EXPECT_EQ(Pulse_Rule(10.5f, true, 1, 10), Pulse_Change::Stop);
}

} // namespace

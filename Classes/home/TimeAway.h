#pragma once
// How long the player was away, and what that does to the pet. Pure rules on calendar fields, so
// tests can state them as a table without a scene or a clock.

// A local date and time to the minute, as the last-played keys hold it (month 0-based).
struct Played_Moment {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
};

// What the load does for a given absence.
struct Time_Away {
    long long Minutes = 0;     // whole minutes away; 0 when the clock went backwards
    bool Mess = false;         // full dirt, pee and poo
    bool Love_Lost = false;    // love falls to 0
    bool Food_Lost = false;    // food falls to 0
    bool Energy_Lost = false;  // energy falls to 0
    bool Tap_Coins = false;    // a new tap-reward window opens at once
    bool Gift_Due = false;     // the calendar day has moved on
};

// The calendar range of a moment: years 1..9999, months 0..11, days 1..the month's last, hours
// 0..23, minutes 0..59.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
// Days of month `month` (0-based) of `year`, leap years included; 31 outside the range above.
int Days_In_Month(int year, int month);
// Whether every field lies in its calendar range, so the moment is a real date and time.
bool Is_Real_Moment(const Played_Moment& m);

// Real minutes from `from` to `to`, both read as local time by the C library (mktime with daylight
// saving left to it), so a clock change is no time away; negative when `to` is earlier.
long long Minutes_Between(const Played_Moment& from, const Played_Moment& to);

// Mess from one hour away, love lost from two, food from three, energy from four; tap coins only
// after more than 15 minutes; the gift once the date is later than the last-played date. A moment
// that is not real (a damaged store) counts as no time away.
Time_Away Measure_Time_Away(const Played_Moment& last, const Played_Moment& now);

// The absence when the store holds no last-played date at all: the keys read 0, a moment on the
// calendar before every real one, so each rule of a long absence applies, the gift of that day
// included. No time away when `now` is not real.
Time_Away Measure_Time_Away_Without_Date(const Played_Moment& now);

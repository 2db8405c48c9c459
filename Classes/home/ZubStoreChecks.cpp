/*
 * Reads saved values back and brings each into the range its callers rely on. Checked numbers are
 * clamped or replaced with a log line, while the quiet readers clamp without one because they run
 * often. Texts are cut to length or parsed as a date. Nothing is written back here, so a bad value
 * stays in the store, and is logged at each checked read, until a caller saves a good one.
 */
#include "home/ZubStoreChecks.h"

#include "home/PotionRules.h"
#include "home/TimeAway.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include <engine/Format.h>
#include <engine/Log.h>
#include <engine/Utf8.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zubstore {
namespace {
constexpr int kTop = std::numeric_limits<int>::max();
constexpr float kLargestSize = float(potionrules::kMaxSizeSteps) * potionrules::kSizeStep;
} // namespace

// A key never written reads as the fallback given, whatever it is; a stored value reads the same
// under both.
bool isStored(const std::string& key) { return store().getString(key, "0") == store().getString(key, "1"); }

// Needs lo <= hi, as std::clamp does. With 0..255 a stored 300 reads as 255 and -5 as 0.
int readIntWithin(const std::string& key, int lo, int hi) {
    const int value = store().getInt(key);
    if (value >= lo && value <= hi) return value;
    const int read = std::clamp(value, lo, hi);
    engine::log("store: \"%s\" holds %d, out of %d..%d; read as %d", key.c_str(), value, lo, hi, read);
    return read;
}

// Only judges and logs: `instead` is text for the log line, so the caller must act on false
// itself.
bool holdsWithin(const std::string& key, int value, int lo, int hi, const char* instead) {
    if (value >= lo && value <= hi) return true;
    engine::log("store: \"%s\" holds %d, out of %d..%d; read as %s", key.c_str(), value, lo, hi, instead);
    return false;
}

int readCoins() { return readIntWithin(zubkeys::Coins, 0, kTop); }

int readZubNumber() {
    const int value = store().getInt(zubkeys::CurrentZubNumber);
    // Not clamped like the other numbers: a stored 7 reads as 1, where clamping would give 2.
    if (value == 1 || value == 2) return value;
    engine::log("store: \"%s\" holds %d, out of 1..2; read as 1", zubkeys::CurrentZubNumber, value);
    return 1;
}

int readMeter(const std::string& key) { return readIntWithin(key, 0, 100); }
int readMeterQuietly(const std::string& key) { return std::clamp(store().getInt(key), 0, 100); }
int readCoinsQuietly() { return std::max(store().getInt(zubkeys::Coins), 0); }
int readDust(const std::string& key) { return readIntWithin(key, 0, 255); }
int readCount(const std::string& key) { return readIntWithin(key, 0, kTop); }
int readLevel(const std::string& key) { return readIntWithin(key, 0, kHighestLevel); }
int readLevelQuietly(const std::string& key) { return std::clamp(store().getInt(key), 0, kHighestLevel); }

float readSize(const std::string& key) {
    const float value = store().getFloat(key);
    if (value >= 0 && value <= kLargestSize) return value;
    // A NaN fails both comparisons above and lands here. It is singled out because std::clamp
    // cannot bring it into range; an infinity is clamped like any other value.
    const float read = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kLargestSize);
    engine::log("store: \"%s\" holds %g, out of 0..%g; read as %g", key.c_str(), double(value), double(kLargestSize),
                double(read));
    return read;
}

namespace {

// Reads the digits at `at` into `value`; false when there are none or they pass the last year.
bool readDatePart(const std::string& text, std::size_t& at, int& value) {
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        // Tested after each digit, so a long run of digits is refused well before the int could
        // overflow.
        if (value > kLastYear) return false;
        ++at;
    }
    return at > start;
}

} // namespace

std::string readCardText(const std::string& key) {
    const std::string text = store().getString(key);
    std::string read = engine::utf8::prefix(text, kLongestCardText);
    if (read.size() == text.size()) return text;
    engine::log("store: \"%s\" holds %zu bytes, more than %zu characters; read as its first %zu", key.c_str(),
                text.size(), kLongestCardText, kLongestCardText);
    return read;
}

std::string readBirthDate(const std::string& key) {
    const std::string text = store().getString(key);
    if (text.empty()) return text;
    std::size_t at = 0;
    int day = 0, month = 0, year = 0;
    // The order matters: the index is checked before each character is read, and the month before
    // Days_In_Month, which counts months from 0. "31-4-2020" passes month 3 there and fails, as
    // April has 30 days; "1-2-2020x" fails because text is left over.
    const bool date = readDatePart(text, at, day) && at < text.size() && text[at++] == '-' &&
                      readDatePart(text, at, month) && at < text.size() && text[at++] == '-' &&
                      readDatePart(text, at, year) && at == text.size() && year >= kFirstYear && month >= 1 &&
                      month <= 12 && day >= 1 && day <= Days_In_Month(year, month - 1);
    if (!date) {
        engine::log("store: \"%s\" holds %zu bytes, not a date; read as none", key.c_str(), text.size());
        return {};
    }
    // Writing the numbers out again drops leading zeros: "05-03-2020" reads as "5-3-2020", the
    // form Save_Second_Zub_Birth_Date stores.
    const std::string read = engine::format("%d-%d-%d", day, month, year);
    if (read != text) engine::log("store: \"%s\" holds a date written otherwise; read as \"%s\"", key.c_str(), read.c_str());
    return read;
}

} // namespace zubstore

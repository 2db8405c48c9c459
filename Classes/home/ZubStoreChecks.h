#pragma once
// The game's reads of stored numbers. What the store holds is untrusted input (an old, damaged or
// edited file): each family of keys is read here against its domain, and a value outside it reads
// as the nearest bound (or as nothing saved), said in one log line naming the key. Values inside
// the domain read exactly as stored.
#include <climits>
#include <cstddef>
#include <string>

namespace zubstore {

// There is no upper level: a stored level reads as it is up to the largest value whose + 1 cannot
// overflow, and no level-up goes past it.
inline constexpr int kHighestLevel = INT_MAX - 1;

// "Coins": 0..INT_MAX.
int readCoins();
// "CURRENT_ZUB_NUMBER": 1 or 2; anything else reads as the first pet.
int readZubNumber();
// Love, food, energy and star progress: 0..100.
int readMeter(const std::string& key);
// The dirt overlay's opacity: 0..255.
int readDust(const std::string& key);
// Units of a food or potion held: 0..INT_MAX.
int readCount(const std::string& key);
// "ZUB_%d_LEVEL": 0..kHighestLevel.
int readLevel(const std::string& key);
// Growth and shrink from the size potions: 0..0.6 (three steps); a value that is not a number reads 0.
float readSize(const std::string& key);

// The frame update's re-read of a meter: the same domain without a log line each frame (the load
// has said it once and stored the value read).
int readMeterQuietly(const std::string& key);
// The coin label's re-read each frame, likewise (the home's start says it and writes it back).
int readCoinsQuietly();
// The load's re-read of the level, likewise (the home's start has said it).
int readLevelQuietly(const std::string& key);

// Whether the store holds any value under `key`, even one that reads as no number.
bool isStored(const std::string& key);

// The most characters an identity card's box holds.
inline constexpr std::size_t kLongestCardText = 15;
// A stored name or birth place: at most kLongestCardText characters (UTF-8, cut at a whole
// character, a malformed byte counting as one); a longer text is cut, said in one line.
std::string readCardText(const std::string& key);
// A stored birth date "%d-%d-%d" (day, month 1..12, year 1..9999) reads as that date written so;
// a text that is no such date reads as none (""), said in one line. A key never written reads "".
std::string readBirthDate(const std::string& key);

// The int of `key` within lo..hi; outside it, the nearest bound.
int readIntWithin(const std::string& key, int lo, int hi);
// Whether `value`, read from `key`, lies within lo..hi; when it does not, one log line says the
// value is read as `instead` ("not worn", "not saved").
bool holdsWithin(const std::string& key, int value, int lo, int hi, const char* instead);

} // namespace zubstore

/*
 * Supplies time and random numbers, either from the system or in a repeatable form. The fixed
 * clock computes its time from base_ plus elapsed_. The seeded generator keeps two separate
 * states, one per number function: seed48 sets both, srand48 just the one behind lrand48.
 */
#include <engine/Clock.h>

#include <cmath>
#include <cstdlib>
#include <sys/time.h>

namespace engine {

double SystemClock::now() const {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return double(tv.tv_sec) + double(tv.tv_usec) / 1e6;
}

std::tm SystemClock::localTime() const {
    std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm FixedClock::localTime() const {
    // Rounded to the microsecond first, so 1.9999999 s of float frame steps read as 2 s.
    std::time_t t = std::time_t(std::floor(base_ + std::round(elapsed_ * 1e6) / 1e6));
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void FixedClock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 5 March 2024 is stored as 124, 2, 5.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    set(double(std::mktime(&tm)));
}

std::uint32_t SystemRandom::arc4random() {
    // glibc 2.36 has arc4random; older ones fall back to random() twice.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 36))
    return ::arc4random();
#else
    // random() yields 31 bits, too few for the result, so a second call supplies the low half.
    return (std::uint32_t(::random()) << 16) ^ std::uint32_t(::random());
#endif
}

long SystemRandom::lrand48() { return ::lrand48(); }
void SystemRandom::srand48(long seed) { ::srand48(seed); }

void SeededRandom::seed48(std::uint64_t seed) {
    state_ = seed;
    srand48(long(seed));
}

std::uint32_t SeededRandom::arc4random() {
    // splitmix64: small, fast and well mixed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

long SeededRandom::lrand48() {
    // The state is kept to 48 bits, and dropping the low 17 leaves a result of 31 bits, never
    // negative.
    lcg_ = (0x5DEECE66Dull * lcg_ + 0xB) & ((1ull << 48) - 1);
    return long(lcg_ >> 17);
}

void SeededRandom::srand48(long seed) {
    // The low 32 bits of the seed become the upper part of the state: seed 1 gives 0x1330E.
    lcg_ = ((std::uint64_t(std::uint32_t(seed)) << 16) | 0x330E) & ((1ull << 48) - 1);
}

} // namespace engine

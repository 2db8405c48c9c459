#pragma once
// Everything the game reads of the wall clock and of the C library's random sources.
// Real by default; tests install fixed ones through the director.
#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the epoch, with fractions (gettimeofday).
    virtual double now() const = 0;
    // The local broken-down time of now() (localtime).
    virtual std::tm localTime() const = 0;
    // Game time passed by the director each frame; the real clock ignores it.
    virtual void advance(double seconds) {}
};

// The system's real clock.
class SystemClock : public Clock {
public:
    double now() const override;
    std::tm localTime() const override;
};

// A clock that moves only when told: set it, then advance it with game time. Game time is summed
// apart from the date, so thousands of small frame steps add up exactly instead of being rounded
// away against a large epoch value.
class FixedClock : public Clock {
public:
    explicit FixedClock(double epochSeconds = 0) : base_(epochSeconds) {}
    double now() const override { return base_ + elapsed_; }
    std::tm localTime() const override;
    void advance(double seconds) override { elapsed_ += seconds; }
    void set(double epochSeconds) { base_ = epochSeconds; elapsed_ = 0; }
    // Sets the clock to a local date and time (month 1-12).
    void setLocal(int year, int month, int day, int hour, int minute, int second);

private:
    double base_;
    double elapsed_ = 0;
};

// The C library's random sources: arc4random (32-bit) and lrand48 / srand48.
class Random {
public:
    virtual ~Random() = default;
    virtual std::uint32_t arc4random() = 0;
    virtual long lrand48() = 0;
    virtual void srand48(long seed) = 0;
};

// The C library's own sources.
class SystemRandom : public Random {
public:
    std::uint32_t arc4random() override;
    long lrand48() override;
    void srand48(long seed) override;
};

// A deterministic source: the same seed gives the same sequence of both kinds.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 1) { seed48(seed); }
    std::uint32_t arc4random() override;
    // Same 48-bit linear congruence and output range [0, 2^31) as the C library's.
    long lrand48() override;
    void srand48(long seed) override;
    void seed48(std::uint64_t seed);

private:
    std::uint64_t state_ = 0;   // splitmix64 state for arc4random
    std::uint64_t lcg_ = 0;     // 48-bit state for lrand48
};

} // namespace engine

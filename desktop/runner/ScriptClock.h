#pragma once
// The wall clock of a headless run: a local date and time that then runs with game time.
// Game time is summed apart from the date, so thousands of small frame steps add up exactly
// instead of being rounded away against a large epoch value.
#include <engine/Clock.h>

namespace runner {

class ScriptClock : public engine::Clock {
public:
    explicit ScriptClock(double epochSeconds) : base_(epochSeconds) {}
    double now() const override { return base_ + elapsed_; }
    std::tm localTime() const override;
    // Game time passed by the director each frame.
    void advance(double seconds) override { elapsed_ += seconds; }
    void set(double epochSeconds) { base_ = epochSeconds; elapsed_ = 0; }
    // Month 1-12, local time.
    void setLocal(int year, int month, int day, int hour, int minute, int second);

private:
    double base_;
    double elapsed_ = 0;
};

} // namespace runner

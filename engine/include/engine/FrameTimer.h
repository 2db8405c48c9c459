#pragma once
// The game time of a frame on a live device or window: the real time since the last frame,
// clamped so that a stall (a debugger, a slow disk, the time in the background) arrives as one
// ordinary long frame instead of a jump that would run minutes of game at once. Headless runs
// and tests step time themselves and do not use it. Times are seconds of a steady clock.
namespace engine {

class FrameTimer {
public:
    // The longest frame a stall may count as (ten frames at 60 Hz).
    static constexpr double kMaxStep = 1.0 / 6.0;

    // Starts counting from `now` (first frame, or coming back from the background).
    void restart(double now) { last_ = now; started_ = true; }
    // The game time of the frame that ends at `now`: 0 for the first one or a clock gone
    // backwards, at most kMaxStep.
    float step(double now);

private:
    double last_ = 0;
    bool started_ = false;
};

// Seconds of the process's steady clock (for FrameTimer; the game itself reads the Clock service).
double steadySeconds();

} // namespace engine

// The real-time frame step of the window and the device entry.
#include <engine/FrameTimer.h>
#include <gtest/gtest.h>

using engine::FrameTimer;

TEST(FrameTimerTest, StepIsTheRealTimeBetweenFramesClampedAgainstStalls) {
    struct Case {
        double now;
        float expected;
        const char* what;
    };
    // The rows share one timer, so their order matters: each step is measured from the row before.
    // From 100.066 to 160.0 is 59.934 seconds, cut to kMaxStep. The step back to 159.0 gives 0 but
    // becomes the new base, so 159.01 gives 0.01.
    const Case cases[] = {
        {100.0, 0.0f, "the first frame has no time before it"},
        {100.016, 0.016f, "an ordinary frame"},
        {100.066, 0.05f, "a slow frame counts in full"},
        {160.0, float(FrameTimer::kMaxStep), "a minute's stall is one long frame"},
        {159.0, 0.0f, "a clock gone backwards gives no time"},
        {159.01, 0.01f, "and counts on from there"},
    };
    FrameTimer timer;
    for (const Case& c : cases) EXPECT_NEAR(timer.step(c.now), c.expected, 1e-5) << c.what;
}

TEST(FrameTimerTest, RestartForgetsTheTimeAway) {
    FrameTimer timer;
    timer.restart(10.0);
    EXPECT_NEAR(timer.step(10.02), 0.02f, 1e-5);
    // Without this call the next step would span 490 seconds and come out as the clamped maximum.
    timer.restart(500.0);   // back from the background
    EXPECT_NEAR(timer.step(500.01), 0.01f, 1e-5);
}

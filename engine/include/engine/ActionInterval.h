#pragma once
// Actions that last a duration: the base of every timed action, and the plain delay.
#include <engine/Action.h>

namespace engine {

// Steps progress t = elapsed / duration. The first step after start already advances by its dt.
// The step that reaches the duration applies exactly t = 1 and ends the action; a 0-duration
// action ends on its first step with t = 1.
class ActionInterval : public FiniteTimeAction {
public:
    // Elapsed times within this much of the duration count as reaching it (float frame sums).
    static constexpr double kTimeEpsilon = 1e-5;

    // An interval that does nothing for its duration (the engine's empty interval action).
    static ActionInterval* create(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override {}
    bool isDone() const override;
    // Seconds stepped since start.
    float elapsed() const { return float(elapsed_); }
    ActionInterval* copy() const override;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    explicit ActionInterval(float duration) { duration_ = duration < 0 ? 0 : duration; }

private:
    double elapsed_ = 0;
    bool started_ = false;
};

// Waits its duration and does nothing; its reverse is itself.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* copy() const override { return withTag(create(duration_)); }
    DelayTime* reverse() const override { return create(duration_); }

private:
    using ActionInterval::ActionInterval;
};

} // namespace engine

#pragma once
// Repetition of an action, a number of times or forever.
#include <engine/ActionInterval.h>

namespace engine {

// Runs an action `times` times in a row (restarted from the node's state each time).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* copy() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* inner() const { return inner_.get(); }

private:
    Repeat(FiniteTimeAction* action, unsigned times);
    Ptr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerStarted_ = false;
};

// Runs an interval action again and again; never done (stop it, or remove its node).
// Time left over when a round ends carries into the next round.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override {}
    bool isDone() const override { return false; }
    RepeatForever* copy() const override;
    RepeatForever* reverse() const override;
    ActionInterval* inner() const { return inner_.get(); }

private:
    explicit RepeatForever(ActionInterval* action) : inner_(action) {}
    Ptr<ActionInterval> inner_;
};

} // namespace engine

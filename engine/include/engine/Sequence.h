#pragma once
// Actions one after another.
#include <engine/ActionInterval.h>
#include <initializer_list>
#include <vector>

namespace engine {

// Runs its actions in order; its duration is the sum of theirs. An action of duration 0 runs
// when the time reaches its place. Each action is stopped when it ends (so an animation that
// restores its frame does so before the next action starts). Progress is expected to go forward:
// under an easing curve that swings back, finished actions are not re-run.
class Sequence : public ActionInterval {
public:
    // Null entries are skipped; an empty list gives a sequence of duration 0.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* copy() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;
    std::size_t size() const { return actions_.size(); }

private:
    explicit Sequence(std::vector<Ptr<FiniteTimeAction>> actions);
    std::vector<Ptr<FiniteTimeAction>> actions_;
    std::vector<float> starts_;   // start time of each action within the sequence
    std::size_t next_ = 0;        // first action that has not ended
    bool nextStarted_ = false;
};

} // namespace engine

#pragma once
// Actions at the same time.
#include <engine/ActionInterval.h>
#include <initializer_list>
#include <vector>

namespace engine {

// Runs its actions together; its duration is the longest of theirs. Each action gets its own
// progress and is stopped when it ends; those of duration 0 run on the first step.
class Spawn : public ActionInterval {
public:
    // Null entries are skipped.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* copy() const override;
    // The reversed actions together; null when one of them has no reverse.
    Spawn* reverse() const override;

private:
    explicit Spawn(std::vector<Ptr<FiniteTimeAction>> actions);
    std::vector<Ptr<FiniteTimeAction>> actions_;
    std::vector<char> ended_;
};

} // namespace engine

#pragma once
// Percentage over time, on a node that implements Progressable (other nodes are left alone).
#include <engine/ActionInterval.h>

namespace engine {

// From the node's percentage when it starts to a percentage. No reverse.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* copy() const override { return withTag(create(duration_, to_)); }

private:
    ProgressTo(float duration, float to) : ActionInterval(duration), to_(to) {}
    float to_, from_ = 0;
};

// From one percentage to another; reverse: the other way.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    void update(float t) override;
    ProgressFromTo* copy() const override { return withTag(create(duration_, from_, to_)); }
    ProgressFromTo* reverse() const override { return create(duration_, to_, from_); }

private:
    ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), from_(from), to_(to) {}
    float from_, to_;
};

} // namespace engine

#pragma once
// Blinking: the node is hidden then shown `times` times over the duration.
#include <engine/ActionInterval.h>

namespace engine {

// Each of the `times` slices shows the node in its second half; when it ends the node has the
// visibility it had at the start. Its reverse is a copy.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* copy() const override { return withTag(create(duration_, times_)); }
    Blink* reverse() const override { return create(duration_, times_); }

private:
    Blink(float duration, unsigned times) : ActionInterval(duration), times_(times) {}
    unsigned times_;
    bool originalVisible_ = true;
};

} // namespace engine

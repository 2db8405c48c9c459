/*
 * Turns elapsed time into progress up to 1 for update.
 */
#include <engine/ActionInterval.h>

namespace engine {

ActionInterval* ActionInterval::create(float duration) { return autoreleased(new ActionInterval(duration)); }
ActionInterval* ActionInterval::copy() const { return withTag(create(duration_)); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = true;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Checked before dividing, so the last update gets exactly 1 and a zero duration finishes at
    // once.
    if (isDone()) {
        update(1);
        return;
    }
    float t = float(elapsed_ / duration_);
    update(t < 0 ? 0 : t);
}

bool ActionInterval::isDone() const {
    // The tolerance absorbs rounding in the summed frame times.
    return started_ && elapsed_ >= double(duration_) - kTimeEpsilon;
}

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

} // namespace engine

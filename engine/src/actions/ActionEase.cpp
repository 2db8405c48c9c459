/*
 * Bends the progress of an inner interval action through an easing curve. The wrapper does the
 * timekeeping: its update turns the progress into an eased value and passes that to the inner
 * action's update, so this code never steps the inner action. Starting and stopping are forwarded
 * to keep the two together. Reversing wraps the reversed inner action in a counterpart curve.
 */
#include <engine/ActionEase.h>

namespace engine {

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action needs its own start because its update is called directly from here.
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    if (target_) inner_->update(ease(t));
}

void ActionEase::stop() {
    // Stops in the opposite order to starting, the inner action first.
    inner_->stop();
    ActionInterval::stop();
}

namespace {
// A reversed inner action, or null when it has none.
template <class E, class... A> E* easeReversed(ActionInterval* inner, A... args) {
    // The extra arguments are the rate or period of the new curve, already converted by the
    // caller; curves without a parameter pass none.
    ActionInterval* r = inner->reverse();
    return r ? E::create(r, args...) : nullptr;
}
} // namespace

// A null action gives null rather than a wrapper with nothing to drive, because the methods above
// use inner_ without checking it. The same holds for the other create functions below.
EaseBackIn* EaseBackIn::create(ActionInterval* action) { return action ? autoreleased(new EaseBackIn(action)) : nullptr; }
// Run backwards, an effect at the start belongs at the end, so In and Out curves swap.
ActionEase* EaseBackIn::reverse() const { return easeReversed<EaseBackOut>(inner_.get()); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return action ? autoreleased(new EaseBackOut(action)) : nullptr; }
ActionEase* EaseBackOut::reverse() const { return easeReversed<EaseBackIn>(inner_.get()); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return action ? autoreleased(new EaseBackInOut(action)) : nullptr; }
// An InOut curve treats both ends alike and is its own counterpart; only the inner action is
// reversed.
ActionEase* EaseBackInOut::reverse() const { return easeReversed<EaseBackInOut>(inner_.get()); }

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) { return action ? autoreleased(new EaseBounceIn(action)) : nullptr; }
ActionEase* EaseBounceIn::reverse() const { return easeReversed<EaseBounceOut>(inner_.get()); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return action ? autoreleased(new EaseBounceOut(action)) : nullptr; }
ActionEase* EaseBounceOut::reverse() const { return easeReversed<EaseBounceIn>(inner_.get()); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) { return action ? autoreleased(new EaseBounceInOut(action)) : nullptr; }
ActionEase* EaseBounceInOut::reverse() const { return easeReversed<EaseBounceInOut>(inner_.get()); }

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return action ? autoreleased(new EaseSineIn(action)) : nullptr; }
ActionEase* EaseSineIn::reverse() const { return easeReversed<EaseSineOut>(inner_.get()); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return action ? autoreleased(new EaseSineOut(action)) : nullptr; }
ActionEase* EaseSineOut::reverse() const { return easeReversed<EaseSineIn>(inner_.get()); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return action ? autoreleased(new EaseSineInOut(action)) : nullptr; }
ActionEase* EaseSineInOut::reverse() const { return easeReversed<EaseSineInOut>(inner_.get()); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseIn(action, rate)) : nullptr;
}
// Keeps the curve type and inverts the rate instead: 2 becomes 0.5, and reversing again restores
// 2.
ActionEase* EaseIn::reverse() const { return easeReversed<EaseIn>(inner_.get(), 1 / rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseOut(action, rate)) : nullptr;
}
ActionEase* EaseOut::reverse() const { return easeReversed<EaseOut>(inner_.get(), 1 / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseInOut(action, rate)) : nullptr;
}
// Unlike EaseIn and EaseOut, the rate is passed on unchanged.
ActionEase* EaseInOut::reverse() const { return easeReversed<EaseInOut>(inner_.get(), rate_); }

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return action ? autoreleased(new EaseElasticIn(action, period)) : nullptr;
}
// Here rate_ fills the period parameter of the opposite curve, without being inverted.
ActionEase* EaseElasticIn::reverse() const { return easeReversed<EaseElasticOut>(inner_.get(), rate_); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return action ? autoreleased(new EaseElasticOut(action, period)) : nullptr;
}
ActionEase* EaseElasticOut::reverse() const { return easeReversed<EaseElasticIn>(inner_.get(), rate_); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return action ? autoreleased(new EaseElasticInOut(action, period)) : nullptr;
}
ActionEase* EaseElasticInOut::reverse() const { return easeReversed<EaseElasticInOut>(inner_.get(), rate_); }

} // namespace engine

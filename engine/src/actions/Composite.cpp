// Sequence, spawn and repetition.
#include <engine/Repeat.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Null entries are dropped, so the lists given to Sequence and Spawn may contain them.
std::vector<Ptr<FiniteTimeAction>> held(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<Ptr<FiniteTimeAction>> out;
    for (FiniteTimeAction* a : actions)
        if (a) out.emplace_back(a);
    return out;
}

std::vector<FiniteTimeAction*> copies(const std::vector<Ptr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (auto& a : actions) out.push_back(a->copy());
    return out;
}

// Reversed actions, in the same order; empty when one has no reverse.
std::vector<FiniteTimeAction*> reverses(const std::vector<Ptr<FiniteTimeAction>>& actions) {
    // Callers detect a failure by comparing sizes. An empty input gives an empty result of equal
    // size, so it still counts as reversible.
    std::vector<FiniteTimeAction*> out;
    for (auto& a : actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return {};
        out.push_back(r);
    }
    return out;
}
} // namespace

// --- Sequence --------------------------------------------------------------------------------

Sequence::Sequence(std::vector<Ptr<FiniteTimeAction>> actions) : ActionInterval(0), actions_(std::move(actions)) {
    // Each start is the sum of the durations before it: durations 1, 2 and 0.5 give starts 0, 1
    // and 3 and a total of 3.5.
    float total = 0;
    for (auto& a : actions_) {
        starts_.push_back(total);
        total += a->duration();
    }
    duration_ = total;
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) { return create(std::vector(actions)); }
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return autoreleased(new Sequence(held(actions))); }
Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) { return create({first, second}); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    next_ = 0;
    nextStarted_ = false;
}

// Works forward from the current child, so one long step can finish several children and begin the
// next. Every child that is passed still gets its start, update(1) and stop, in that order.
void Sequence::update(float t) {
    if (!target_) return;
    // At the end the remaining children are completed without comparing times, so rounding in the
    // summed starts cannot leave the last one unfinished.
    bool finishAll = t >= 1;
    float time = std::clamp(t, 0.0f, 1.0f) * duration_;
    while (next_ < actions_.size()) {
        FiniteTimeAction* a = actions_[next_].get();
        float start = starts_[next_], d = a->duration();
        if (!finishAll && time < start) break;
        // Hold it: a call-back inside may drop this sequence and everything it holds.
        Ptr<FiniteTimeAction> hold(a);
        if (!nextStarted_) {
            a->startWithTarget(target_);
            nextStarted_ = true;
        }
        // With durations 1 and 2, t = 0.5 gives time 1.5: the first child is completed, then the
        // second is started and gets (1.5 - 1) / 2 = 0.25. A child without duration completes as
        // soon as it is reached, which also keeps zero out of the division below.
        if (finishAll || d <= 0 || time >= start + d) {
            a->update(1);
            a->stop();
            ++next_;
            nextStarted_ = false;
            continue;
        }
        a->update((time - start) / d);
        break;
    }
}

void Sequence::stop() {
    // Only the child in progress needs a stop: earlier ones were stopped as they finished and
    // later ones have not started.
    if (nextStarted_ && next_ < actions_.size()) actions_[next_]->stop();
    nextStarted_ = false;
    ActionInterval::stop();
}

Sequence* Sequence::copy() const { return withTag(create(copies(actions_))); }

Sequence* Sequence::reverse() const {
    auto r = reverses(actions_);
    // A size mismatch means that some child has no reverse, and then the whole sequence has none.
    if (r.size() != actions_.size()) return nullptr;
    std::reverse(r.begin(), r.end());
    return create(r);
}

// --- Spawn -----------------------------------------------------------------------------------

Spawn::Spawn(std::vector<Ptr<FiniteTimeAction>> actions) : ActionInterval(0), actions_(std::move(actions)) {
    // The longest child sets the duration; shorter ones finish early inside it.
    for (auto& a : actions_) duration_ = std::max(duration_, a->duration());
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) { return create(std::vector(actions)); }
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return autoreleased(new Spawn(held(actions))); }
Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) { return create({first, second}); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // One flag per child records that it has been completed or stopped, so neither update nor stop
    // touches it again during this run.
    ended_.assign(actions_.size(), 0);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t) {
    if (!target_) return;
    bool finishAll = t >= 1;
    float time = std::clamp(t, 0.0f, 1.0f) * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (ended_[i]) continue;
        Ptr<FiniteTimeAction> hold(actions_[i]);
        float d = hold->duration();
        // With durations 1 and 2, t = 0.75 gives time 1.5: the first child gets its final update
        // and stop, the second gets 1.5 / 2 = 0.75.
        if (finishAll || d <= 0 || time >= d) {
            // The flag is set before the calls below, so a stop() of this spawn from a call-back
            // inside them does not stop the child twice.
            ended_[i] = 1;
            hold->update(1);
            hold->stop();
        } else {
            hold->update(time / d);
        }
    }
}

void Spawn::stop() {
    // The ended_ bound covers a stop before the first start, when the flags have not been filled
    // yet.
    for (std::size_t i = 0; i < actions_.size() && i < ended_.size(); ++i)
        if (!ended_[i]) {
            ended_[i] = 1;
            actions_[i]->stop();
        }
    ActionInterval::stop();
}

Spawn* Spawn::copy() const { return withTag(create(copies(actions_))); }

Spawn* Spawn::reverse() const {
    auto r = reverses(actions_);
    return r.size() == actions_.size() ? create(r) : nullptr;
}

// --- Repeat ----------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->duration() * float(times)), inner_(action), times_(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    // The constructor reads the action's duration, so null has to be turned away before it runs.
    return action ? autoreleased(new Repeat(action, times)) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::update(float t) {
    if (!target_) return;
    Ptr<FiniteTimeAction> hold(inner_);
    float d = inner_->duration();
    bool finishAll = t >= 1;
    float time = std::clamp(t, 0.0f, 1.0f) * duration_;
    // Rounds whose end the time has reached (a hair of slack for float sums at the boundaries).
    unsigned reached = times_;
    // An inner duration of 2 repeated 3 times at t = 0.5 gives time 3 and floor(1.5) = 1 completed
    // round; the new round then gets (3 - 2) / 2 = 0.5. An inner action without duration waits for
    // t = 1, when all its rounds run at once.
    if (!finishAll) reached = d > 0 ? std::min(times_, unsigned(std::floor(time / d + 1e-5f))) : 0;
    // Rounds skipped by a long step are still played one by one. Each has its own start, so an
    // inner action that works relative to the node's state adds up as it should.
    while (completed_ < reached) {
        if (!innerStarted_) inner_->startWithTarget(target_);
        inner_->update(1);
        inner_->stop();
        innerStarted_ = false;
        ++completed_;
    }
    if (completed_ >= times_ || d <= 0) return;
    if (!innerStarted_) {
        inner_->startWithTarget(target_);
        innerStarted_ = true;
    }
    // The slack above can count a round as complete slightly too early, which makes this
    // difference a little negative; the clamp hides that.
    inner_->update(std::clamp((time - float(completed_) * d) / d, 0.0f, 1.0f));
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

Repeat* Repeat::copy() const { return withTag(create(inner_->copy(), times_)); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? autoreleased(new RepeatForever(action)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // The inner action runs on its own clock through step, so it is started here and restarted in
    // step each time it is done.
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    Ptr<ActionInterval> hold(inner_);
    inner_->step(dt);
    // The inner step can run call-backs, so the target is checked again before a new round starts
    // on it.
    if (!target_ || !inner_->isDone()) return;
    // Time past the end is carried into the next round: an elapsed time of 1.05 against a duration
    // of 1 leaves about 0.05 to step after the restart. Both values must be read before the
    // restart.
    double over = double(inner_->elapsed()) - double(inner_->duration());
    inner_->stop();
    inner_->startWithTarget(target_);
    // One round per frame at most: a long frame does not spin through many rounds.
    if (inner_->duration() > 0 && over > ActionInterval::kTimeEpsilon) inner_->step(float(std::min<double>(over, inner_->duration())));
}

RepeatForever* RepeatForever::copy() const { return withTag(create(inner_->copy())); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

} // namespace engine

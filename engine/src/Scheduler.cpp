#include <engine/Node.h>
#include <engine/Scheduler.h>

#include <algorithm>
#include <cmath>

namespace engine {

// One selector of one target. Removal during a tick only marks it; the sweep after the tick frees it.
struct Scheduler::Timer {
    TimerFn fn;
    float interval;
    unsigned repeat;          // further calls after the first; kRepeatForever for no end
    float delay;
    float elapsed = 0;        // progress toward the next call, carried over between calls
    float sinceCall = 0;      // real time since the last call (or since scheduling)
    bool waitingDelay;        // the first call waits for delay rather than interval
    unsigned calls = 0;
    bool removed = false;

    // Advances by dt; returns whether the timer is due this frame.
    bool due(float dt) {
        elapsed += dt;
        sinceCall += dt;
        return elapsed >= (waitingDelay ? delay : interval);
    }
    bool finished() const { return repeat != kRepeatForever && calls > repeat; }
    // Consumes one call. A long frame yields a single call: whole intervals left over are
    // dropped, the remainder keeps the timer on its original beat.
    void consume() {
        elapsed -= waitingDelay ? delay : interval;
        waitingDelay = false;
        if (interval > 0 && elapsed >= interval) elapsed = std::fmod(elapsed, interval);
        if (interval <= 0) elapsed = 0;
        ++calls;
    }
};

struct Scheduler::TargetTimers {
    Ref* target;
    std::vector<std::unique_ptr<Timer>> timers;
    bool paused;
    bool removed = false;
};

struct Scheduler::Update {
    Node* target;
    int priority;
    unsigned long order;
    bool paused;
    bool removed = false;
};

struct Scheduler::System {
    const void* key;
    int priority;
    std::function<void(float)> fn;
    unsigned long order;
    bool removed = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (TargetTimers* t : targets_) delete t;
    for (Update* u : updates_) delete u;
}

Scheduler::TargetTimers* Scheduler::find(const Ref* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// --- Timers -----------------------------------------------------------------------------------

void Scheduler::schedule(Ref* target, TimerFn fn, float interval, unsigned repeat, float delay, bool paused) {
    if (!target || !fn) return;
    TargetTimers* tt = find(target);
    if (!tt) {
        tt = new TargetTimers{target, {}, paused || isTargetPaused(target)};
        targets_.push_back(tt);
        byTarget_[target] = tt;
    }
    for (auto& t : tt->timers) {
        if (!t->removed && t->fn == fn) {
            t->interval = interval;
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->fn = fn;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->waitingDelay = delay > 0;
    tt->timers.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(Ref* target, TimerFn fn, float delay, bool paused) {
    // A pending request keeps its own delay: asking again must not push it back.
    if (isScheduled(target, fn)) return;
    schedule(target, fn, 0, 0, delay, paused);
}

void Scheduler::unschedule(Ref* target, TimerFn fn) {
    TargetTimers* tt = find(target);
    if (!tt) return;
    for (auto& t : tt->timers)
        if (!t->removed && t->fn == fn) t->removed = true;
    if (!ticking_) std::erase_if(tt->timers, [](const auto& t) { return t->removed; });
}

bool Scheduler::isScheduled(const Ref* target, TimerFn fn) const {
    const TargetTimers* tt = find(target);
    if (!tt) return false;
    return std::any_of(tt->timers.begin(), tt->timers.end(), [&](const auto& t) { return !t->removed && t->fn == fn; });
}

// --- Updates ----------------------------------------------------------------------------------

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target) return;
    for (Update* u : updates_) {
        if (!u->removed && u->target == target) {
            if (u->priority == priority) return;
            u->removed = true;  // re-entered below at its new priority
            break;
        }
    }
    auto* u = new Update{target, priority, nextOrder_++, paused || isTargetPaused(target)};
    auto at = std::upper_bound(updates_.begin(), updates_.end(), u, [](const Update* a, const Update* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    updates_.insert(at, u);
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update* u : updates_)
        if (u->target == target) u->removed = true;
    if (!ticking_) sweepUpdates();
}

// --- Everything of a target -------------------------------------------------------------------

void Scheduler::unscheduleAll(Ref* target) {
    if (TargetTimers* tt = find(target)) {
        byTarget_.erase(target);
        tt->removed = true;
        for (auto& t : tt->timers) t->removed = true;
        if (!ticking_) {
            std::erase(targets_, tt);
            delete tt;
        }
    }
    for (Update* u : updates_)
        if (static_cast<Ref*>(u->target) == target) u->removed = true;
    if (!ticking_) sweepUpdates();
}

void Scheduler::forgetTarget(Ref* target) {
    unscheduleAll(target);
    // A new object at the same address starts fresh.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleEverything() {
    for (TargetTimers* tt : targets_) {
        tt->removed = true;
        for (auto& t : tt->timers) t->removed = true;
    }
    byTarget_.clear();
    for (Update* u : updates_) u->removed = true;
    pausedTargets_.clear();
    if (!ticking_) {
        for (TargetTimers* tt : targets_) delete tt;
        targets_.clear();
        for (Update* u : updates_) delete u;
        updates_.clear();
    }
}

void Scheduler::pauseTarget(Ref* target) {
    if (!target) return;
    pausedTargets_[target] = true;
    if (TargetTimers* tt = find(target)) tt->paused = true;
    for (Update* u : updates_)
        if (u->target == target) u->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (!target) return;
    pausedTargets_.erase(target);
    if (TargetTimers* tt = find(target)) tt->paused = false;
    for (Update* u : updates_)
        if (u->target == target) u->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const { return pausedTargets_.count(target) != 0; }

// --- System callbacks -------------------------------------------------------------------------

void Scheduler::scheduleSystem(const void* key, int priority, std::function<void(float)> fn) {
    unscheduleSystem(key);
    auto s = std::make_unique<System>(System{key, priority, std::move(fn), nextOrder_++});
    auto at = std::upper_bound(systems_.begin(), systems_.end(), s, [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    systems_.insert(at, std::move(s));
}

void Scheduler::unscheduleSystem(const void* key) {
    for (auto& s : systems_)
        if (s->key == key) s->removed = true;
    if (!ticking_) std::erase_if(systems_, [](const auto& s) { return s->removed; });
}

// --- The frame --------------------------------------------------------------------------------

void Scheduler::tick(float dt) {
    dt *= timeScale_;
    ticking_ = true;

    // Entries added by a callback wait for the next frame: walk what existed when the frame began.
    std::vector<System*> systems;
    systems.reserve(systems_.size());
    for (auto& s : systems_) systems.push_back(s.get());
    for (System* s : systems)
        if (!s->removed) s->fn(dt);

    std::vector<Update*> updates(updates_);
    for (Update* u : updates) {
        if (u->removed || u->paused) continue;
        Ptr<Node> hold(u->target);  // the update may release the last other reference
        u->target->update(dt);
    }

    std::vector<TargetTimers*> targets(targets_);
    for (TargetTimers* tt : targets) {
        if (tt->removed || tt->paused) continue;
        Ptr<Ref> hold(tt->target);
        std::size_t count = tt->timers.size();
        for (std::size_t i = 0; i < count && !tt->removed && !tt->paused; ++i) {
            Timer* t = tt->timers[i].get();
            if (t->removed || !t->due(dt)) continue;
            float sinceLast = t->sinceCall;
            t->sinceCall = 0;
            t->consume();
            // A finished timer is gone before its last call, so the call may schedule it afresh.
            if (t->finished()) t->removed = true;
            (tt->target->*(t->fn))(sinceLast);
        }
    }

    ticking_ = false;
    sweep();
}

void Scheduler::sweep() {
    std::erase_if(systems_, [](const auto& s) { return s->removed; });
    sweepUpdates();
    std::erase_if(targets_, [](TargetTimers* tt) {
        std::erase_if(tt->timers, [](const auto& t) { return t->removed; });
        if (!tt->removed) return false;
        delete tt;
        return true;
    });
}

} // namespace engine

namespace engine {
void Scheduler::sweepUpdates() {
    std::erase_if(updates_, [](Update* u) {
        if (!u->removed) return false;
        delete u;
        return true;
    });
}
} // namespace engine

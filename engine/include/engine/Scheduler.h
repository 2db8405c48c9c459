#pragma once
// Timers and per-frame updates of targets. Owned by the director; stepped once a frame.
#include <engine/Ref.h>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

// Firing rules (all deterministic):
// - Per-frame updates run first, in ascending priority, then in scheduling order; then timers,
//   per target in the order the target first got a timer, per target in scheduling order.
// - A timer fires at most once per frame. Its first call comes after delay (or after one interval
//   when delay is 0), then every interval; repeat r means r + 1 calls in all. The time left over
//   after a call carries into the next interval; a long frame that spans several intervals gives one
//   call (passed the whole time since the previous call) and the missed beats are dropped, so the
//   timer keeps its original phase. Interval 1 s, one frame of 3.5 s: one call (dt 3.5), the next
//   0.5 s later, at 4.0 s, then at 5.0 s and so on.
// - Entries added by a callback start on the next frame; entries removed by a callback (also the
//   target's own, also by destroying the target) are skipped at once. A finished timer is removed
//   before its last call, so that call may schedule it again.
// - While a target is called the scheduler holds a reference to it.
// - A timer scheduled again while it exists only gets its new interval (a one-shot keeps its delay).
// - Timers of a paused target do not run; new timers added to a paused target start paused. The
//   pause belongs to the target until it is resumed or forgotten: unscheduling its timers keeps it.
// - Targets are not owned; a node forgets itself (timers, update and pause) when it is destroyed.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xfffffffe;

    Scheduler();
    ~Scheduler();
    void schedule(Ref* target, TimerFn fn, float interval, unsigned repeat, float delay, bool paused);
    // One call after delay; while pending, asking again changes nothing.
    void scheduleOnce(Ref* target, TimerFn fn, float delay, bool paused);
    void unschedule(Ref* target, TimerFn fn);
    bool isScheduled(const Ref* target, TimerFn fn) const;
    // Calls node->update(dt) every frame.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    // Timers and update of the target; its paused state stays.
    void unscheduleAll(Ref* target);
    // Timers, update and paused state of the target (an object being destroyed).
    void forgetTarget(Ref* target);
    void unscheduleEverything();
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;
    // A frame callback that is not a node's (the action manager, HTTP completions): runs before
    // updates, in ascending priority.
    void scheduleSystem(const void* key, int priority, std::function<void(float)> fn);
    void unscheduleSystem(const void* key);
    // Scale applied to dt (1 by default).
    void setTimeScale(float s) { timeScale_ = s; }
    float timeScale() const { return timeScale_; }
    void tick(float dt);

private:
    struct Timer;
    struct TargetTimers;
    struct Update;
    struct System;
    TargetTimers* find(const Ref* target) const;
    // Frees entries marked removed while a tick was walking them.
    void sweep();
    void sweepUpdates();
    std::vector<TargetTimers*> targets_;
    std::map<const Ref*, TargetTimers*> byTarget_;
    std::vector<Update*> updates_;
    std::vector<std::unique_ptr<System>> systems_;
    std::map<const Ref*, bool> pausedTargets_;  // paused state of targets with no timer yet
    float timeScale_ = 1;
    bool ticking_ = false;
    unsigned long nextOrder_ = 0;
};

} // namespace engine

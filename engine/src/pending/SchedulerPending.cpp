// Placeholder until the scheduler lands; the scheduler work replaces this file.
#include <engine/Scheduler.h>

namespace engine {
// These nested types are completed ahead of the constructor and destructor, which may need their
// full definitions for members that hold them.
struct Scheduler::Timer {};
struct Scheduler::TargetTimers {};
struct Scheduler::Update {};
// Has real fields, unlike the three above, but scheduleSystem() below creates none.
struct Scheduler::System { const void* key; int priority; std::function<void(float)> fn; };
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;
void Scheduler::schedule(Ref*, TimerFn, float, unsigned, float, bool) {}
void Scheduler::scheduleOnce(Ref*, TimerFn, float, bool) {}
void Scheduler::unschedule(Ref*, TimerFn) {}
// False even after schedule(), since no timer is kept.
bool Scheduler::isScheduled(const Ref*, TimerFn) const { return false; }
void Scheduler::scheduleUpdate(Node*, int, bool) {}
void Scheduler::unscheduleUpdate(Node*) {}
void Scheduler::unscheduleAll(Ref*) {}
void Scheduler::unscheduleEverything() {}
void Scheduler::pauseTarget(Ref*) {}
void Scheduler::resumeTarget(Ref*) {}
bool Scheduler::isTargetPaused(const Ref*) const { return false; }
void Scheduler::scheduleSystem(const void*, int, std::function<void(float)>) {}
void Scheduler::unscheduleSystem(const void*) {}
// The elapsed time is discarded and no callback runs.
void Scheduler::tick(float) {}
} // namespace engine

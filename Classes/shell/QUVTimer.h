#pragma once
// Shorthands for a node's own timers; the callback is a method of that node (or of a base of it).
#include <engine/Node.h>

#include <type_traits>

class QUVTimer {
public:
    template <class T>
    using Callback = void (std::type_identity_t<T>::*)(float);

    // Every `interval` seconds (0: every frame), repeats + 1 times in all, after `delay`.
    template <class T>
    static void QUVSchedule(T* node, Callback<T> callback, float interval = 0,
                            unsigned repeats = engine::Node::kRepeatForever, float delay = 0) {
        node->schedule(engine::timerFn(callback), interval, repeats, delay);
    }
    template <class T>
    static void QUVScheduleOnce(T* node, Callback<T> callback, float delay) {
        node->scheduleOnce(engine::timerFn(callback), delay);
    }
    template <class T>
    static void QUVUnschedule(T* node, Callback<T> callback) { node->unschedule(engine::timerFn(callback)); }

    static void QUVUnscheduleAllSelectors(engine::Node* node) { node->unscheduleAllSelectors(); }
    static void QUVResumeSchedulerAndActions(engine::Node* node) { node->resumeSchedulerAndActions(); }
    static void QUVPauseSchedulerAndActions(engine::Node* node) { node->pauseSchedulerAndActions(); }
    // Calls the node's per-frame update once, now.
    static void QUVUpdate(engine::Node* node, float dt) { node->update(dt); }
    static void QUVScheduleUpdate(engine::Node* node) { node->scheduleUpdate(); }
    static void QUVUnscheduleUpdate(engine::Node* node) { node->unscheduleUpdate(); }
};

#pragma once
// Base classes of actions: something a node does over time (interval) or at once (instant).
#include <engine/Ref.h>

namespace engine {

class Node;

// An action runs on one target node. The director's action manager holds and steps it each frame.
// Factories (create, copy, reverse) return autoreleased objects. A held action that is already
// running and is run again (on any node) runs as a copy; one that has ended can run again itself.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    // A fresh, unstarted action of the same kind, settings and tag. Autoreleased.
    virtual Action* copy() const = 0;
    // The opposite action where one exists (by-actions, sequences, easing); null otherwise. Autoreleased.
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target) { target_ = target; original_ = target; }
    // Called once when the action ends by itself (not when it is removed early).
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1] (intervals; easing may overshoot) or the instant effect.
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    // The node it runs on (null when it is not running).
    Node* target() const { return target_; }
    // The node it was last started on.
    Node* originalTarget() const { return original_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    // Forgets the target without running stop(): the manager calls this when it drops the action early.
    void detach() { target_ = nullptr; }

protected:
    // Gives a fresh copy this action's tag; returns it.
    template <class T> T* withTag(T* a) const { a->setTag(tag_); return a; }

    Node* target_ = nullptr;
    Node* original_ = nullptr;
    int tag_ = kNoTag;
};

// An action with a duration (0 for instants).
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* copy() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float duration_ = 0;
};

// Allocates an action and hands it to the frame's autorelease pool.
template <class T> T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

} // namespace engine

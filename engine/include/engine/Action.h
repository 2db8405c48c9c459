#pragma once
// Base classes of actions: something a node does over time (interval) or at once (instant).
#include <engine/Ref.h>

namespace engine {

class Node;

// An action runs on one target node. The target's action manager steps it each frame.
// A held action can be run on several nodes: the manager runs copies (see Node::runAction).
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    // A fresh, unstarted action of the same kind and settings.
    virtual Action* copy() const = 0;
    // The opposite action where one exists (by-actions, sequences); null otherwise.
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target) { target_ = target; original_ = target; }
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1] (intervals) or the instant effect.
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    Node* target() const { return target_; }
    Node* originalTarget() const { return original_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    Node* original_ = nullptr;
    int tag_ = kNoTag;
};

// An action with a duration (0 for instants).
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

protected:
    float duration_ = 0;
};

} // namespace engine

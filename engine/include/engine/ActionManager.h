#pragma once
// Steps every running action, per target, in start order. Owned by the director.
#include <engine/Action.h>
#include <map>
#include <set>
#include <vector>

namespace engine {

// Holds one reference to each running action; does not own targets (a node forgets its actions
// when it is destroyed). Each frame, targets are stepped in the order they first got an action
// (among those still holding one), and each target's actions in start order; an action that ends
// is stopped and dropped in the same step. Actions and targets may be added or removed from inside
// a step (a call-back removing nodes, stopping actions, destroying its own node): the manager holds
// the action being stepped and its target until the step returns. Actions added during a frame's
// update are first stepped in the next frame.
class ActionManager {
public:
    ~ActionManager();
    // Starts the action on the target and returns the action that runs: the action itself, or a
    // copy of it when it is already running (on this or another node). Paused when asked, or when
    // the target was paused.
    Action* addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    // Stops the target's actions; its paused state stays.
    void removeAllActionsFromTarget(Node* target);
    // Stops the target's actions and forgets it, paused state included (a node being destroyed).
    void forgetTarget(Node* target);
    void removeAction(Action* action);
    // Removes the target's first action with the tag.
    void removeActionByTag(int tag, Node* target);
    Action* actionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    // Paused targets keep their actions but are not stepped; the state is kept for targets with
    // no action yet, so actions started on a paused target wait too.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // One frame: steps every action of every unpaused target; finished actions are removed.
    void update(float dt);

private:
    struct Element;
    Element* find(const Node* target) const;
    // Drops the element's actions (and, when not stepping, the element itself).
    void clearElement(Element* e, bool forget);
    // Deletes emptied elements once no step is under way.
    void purge();

    std::vector<Element*> elements_;      // in order of first action per target
    std::map<const Node*, Element*> byTarget_;
    std::set<const Node*> paused_;
    const Action* current_ = nullptr;     // the action being stepped
    bool stepping_ = false;
};

} // namespace engine

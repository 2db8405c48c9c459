#pragma once
// Steps every running action, per target, in start order. Owned by the director.
#include <engine/Action.h>
#include <map>
#include <vector>

namespace engine {

// Holds one reference to each running action; does not own targets (a node removes its
// actions when it is destroyed). Actions and targets may be added or removed from inside
// a step (a call-function action removing nodes): the manager stays consistent.
class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* actionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // One frame: steps every action of every unpaused target; finished actions are removed.
    void update(float dt);

private:
    struct Element;
    std::vector<Element*> elements_;      // in order of first action per target
    std::map<const Node*, Element*> byTarget_;
    Element* current_ = nullptr;
    bool currentRemoved_ = false;
    Element* find(const Node* target) const;
    void deleteElement(Element* e);
};

} // namespace engine

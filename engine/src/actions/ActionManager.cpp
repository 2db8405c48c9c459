/*
 * Runs actions on nodes, advancing them on each update and dropping them when done. Actions are
 * grouped in one element per target, found through byTarget_ and walked through elements_, and the
 * manager owns one reference to each. A step may call back into the manager, so while stepping_ is
 * set, removals only empty slots and purge deletes the leftovers afterwards.
 */
#include <engine/ActionManager.h>
#include <engine/Node.h>

#include <algorithm>

namespace engine {

// One target's running actions. While a step is under way, removed actions leave null slots
// and emptied elements stay in place; purge() tidies up afterwards.
struct ActionManager::Element {
    Node* target;                 // null once the target is gone
    std::vector<Action*> actions; // one reference each
    bool paused = false;
};

namespace {
void releaseAll(std::vector<Action*>& victims) {
    // Releasing may destroy nodes that call back into the manager: work on a detached list.
    for (Action* a : victims)
        if (a) a->release();
}
} // namespace

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// Returns the action that really runs, which may be a copy; use that pointer for removeAction.
Action* ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return nullptr;
    // Already running somewhere: run a copy so that each node has its own progress.
    if (action->target()) action = action->copy();
    Element* e = find(target);
    if (!e) {
        e = new Element{target, {}, false};
        elements_.push_back(e);
        byTarget_[target] = e;
    }
    // Pausing applies to the whole target, including actions already running. Passing false does
    // not resume a target paused earlier.
    if (paused) paused_.insert(target);
    e->paused = paused_.count(target) != 0;
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
    return action;
}

void ActionManager::clearElement(Element* e, bool forget) {
    std::vector<Action*> victims;
    victims.swap(e->actions);
    // The action being stepped still needs its target; update detaches it once the step returns.
    for (Action* a : victims)
        if (a && a != current_) a->detach();
    if (forget) {
        byTarget_.erase(e->target);
        paused_.erase(e->target);
        e->target = nullptr;
    }
    // During a step the element itself must survive too, because update still holds a pointer to
    // it.
    if (stepping_) {
        // Keep the slots' count so that the loop in update() stays in step.
        e->actions.assign(victims.size(), nullptr);
    } else if (forget || e->actions.empty()) {
        byTarget_.erase(e->target);
        elements_.erase(std::find(elements_.begin(), elements_.end(), e));
        delete e;
    }
    // Released last, when the lists are consistent again, since a destructor may re-enter the
    // manager.
    releaseAll(victims);
}

void ActionManager::removeAllActions() {
    // Clearing one element may remove others through releases, so walk a copy and skip those
    // already gone.
    std::vector<Element*> all = elements_;
    for (Element* e : all) {
        if (std::find(elements_.begin(), elements_.end(), e) == elements_.end()) continue;
        clearElement(e, false);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* e = find(target)) clearElement(e, false);
}

void ActionManager::forgetTarget(Node* target) {
    // Done even without an element, so that a new node at the same address does not start paused.
    paused_.erase(target);
    if (Element* e = find(target)) clearElement(e, true);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* e : elements_) {
        auto it = std::find(e->actions.begin(), e->actions.end(), action);
        if (it == e->actions.end()) continue;
        if (stepping_) *it = nullptr;
        else e->actions.erase(it);
        if (action != current_) action->detach();
        // purge may delete e and replace elements_, so the loop cannot continue after this and
        // returns.
        if (!stepping_ && e->actions.empty()) purge();
        action->release();
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Element* e = find(target))
        for (Action* a : e->actions)
            if (a && a->tag() == tag) {
                // Only the first match is removed; the walk must end here because removeAction may
                // shrink this list.
                removeAction(a);
                return;
            }
}

Action* ActionManager::actionByTag(int tag, Node* target) const {
    if (Element* e = find(target))
        for (Action* a : e->actions)
            if (a && a->tag() == tag) return a;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    return unsigned(std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Remembered even when the target has no actions, so that those added later start paused.
    paused_.insert(target);
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    paused_.erase(target);
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const { return paused_.count(target) != 0; }

void ActionManager::update(float dt) {
    // A nested call from inside a step is ignored.
    if (stepping_) return;
    stepping_ = true;
    // Elements added during the loop wait for the next update. Indexing, unlike iterators,
    // survives the vector growing.
    const std::size_t elementCount = elements_.size();
    for (std::size_t i = 0; i < elementCount; ++i) {
        Element* e = elements_[i];
        if (e->paused || !e->target) continue;
        // The step may remove the node from its parent and drop the last other reference.
        Ptr<Node> holdTarget(e->target);
        // Taken when the element is reached: with two actions here, a third added by the first
        // waits, but one added earlier by another element's action still runs this time.
        const std::size_t actionCount = e->actions.size();
        for (std::size_t j = 0; j < actionCount && j < e->actions.size(); ++j) {
            if (e->paused || !e->target) break;
            Action* a = e->actions[j];
            if (!a) continue;
            // Keeps the action valid for the checks after its step, even if it removed itself.
            Ptr<Action> holdAction(a);
            current_ = a;
            a->step(dt);
            current_ = nullptr;
            if (j < e->actions.size() && e->actions[j] == a) {
                if (a->isDone()) {
                    // The slot is emptied before stop and release, so a callback from either
                    // cannot find and release the action again.
                    e->actions[j] = nullptr;
                    a->stop();
                    a->release();
                }
            } else {
                // Removed during its own step: it may run again later, elsewhere.
                a->detach();
            }
        }
    }
    stepping_ = false;
    purge();
}

void ActionManager::purge() {
    std::vector<Element*> keep;
    for (Element* e : elements_) {
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
        if (e->target && !e->actions.empty()) {
            keep.push_back(e);
            continue;
        }
        if (e->target) {
            auto it = byTarget_.find(e->target);
            // Erases the entry only while it still refers to this element.
            if (it != byTarget_.end() && it->second == e) byTarget_.erase(it);
        }
        delete e;
    }
    elements_.swap(keep);
}

} // namespace engine

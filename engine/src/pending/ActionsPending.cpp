// Placeholder until the action manager lands; the actions work replaces this file.
#include <engine/ActionManager.h>

namespace engine {
// An empty definition completes the nested type before the destructor, which needs it complete if
// a member owns such elements.
struct ActionManager::Element {};
ActionManager::~ActionManager() = default;
// The action is neither stored nor started, and the node is left untouched.
void ActionManager::addAction(Action*, Node*, bool) {}
void ActionManager::removeAllActions() {}
void ActionManager::removeAllActionsFromTarget(Node*) {}
void ActionManager::removeAction(Action*) {}
void ActionManager::removeActionByTag(int, Node*) {}
// Null for every tag, in line with the zero count below.
Action* ActionManager::actionByTag(int, Node*) const { return nullptr; }
unsigned ActionManager::numberOfRunningActionsInTarget(const Node*) const { return 0; }
void ActionManager::pauseTarget(Node*) {}
void ActionManager::resumeTarget(Node*) {}
bool ActionManager::isTargetPaused(const Node*) const { return false; }
void ActionManager::update(float) {}
} // namespace engine

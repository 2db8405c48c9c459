/*
 * Actions that change their target at once in update, ignoring the progress value and doing
 * nothing without a target.
 */
#include <engine/ActionInstant.h>
#include <engine/Node.h>

namespace engine {

Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float) { if (target_) target_->setVisible(true); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float) { if (target_) target_->setVisible(false); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
// Each call flips the state, so a second update would undo the first; Show and Hide can be
// repeated.
void ToggleVisibility::update(float) { if (target_) target_->setVisible(!target_->isVisible()); }

Place* Place::create(Vec2 position) { return autoreleased(new Place(position)); }
void Place::update(float) { if (target_) target_->setPosition(position_); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return autoreleased(new RemoveSelf(cleanup)); }
// This can drop the node's last other reference; ActionManager::update holds one across the step.
void RemoveSelf::update(float) { if (target_) target_->removeFromParent(cleanup_); }

} // namespace engine

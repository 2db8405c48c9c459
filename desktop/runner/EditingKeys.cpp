/*
 * Both answers come from one search for the editing box, so they always agree.
 */
#include "EditingKeys.h"

#include <engine/EditBox.h>

namespace runner {

bool isEditingText(const engine::Node& root) { return editingBox(const_cast<engine::Node&>(root)) != nullptr; }

engine::EditBox* editingBox(engine::Node& root) { return engine::EditBox::editingIn(root); }

} // namespace runner

#pragma once
// Whether the keyboard belongs to a text field: then keys that also mean something to the game
// (Backspace is the desktop's back key) must edit instead.
#include <engine/Node.h>

namespace engine {
class EditBox;
}

namespace runner {

// True when an edit box in the tree under root (root included) is editing.
bool isEditingText(const engine::Node& root);
// The edit box editing in the tree under root, or null (what a script's typing goes to).
engine::EditBox* editingBox(engine::Node& root);

} // namespace runner

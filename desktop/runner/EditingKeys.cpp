/*
 * Searches the tree depth first, parents before children, and stops at the first edit box that is
 * editing.
 */
#include "EditingKeys.h"

#include <engine/EditBox.h>

namespace runner {

// The cast lets both functions share one search, which only reads the tree.
bool isEditingText(const engine::Node& root) { return editingBox(const_cast<engine::Node&>(root)) != nullptr; }

engine::EditBox* editingBox(engine::Node& root) {
    if (auto* box = dynamic_cast<engine::EditBox*>(&root); box && box->isEditing()) return box;
    for (engine::Node* child : root.children())
        if (auto* box = editingBox(*child)) return box;
    return nullptr;
}

} // namespace runner

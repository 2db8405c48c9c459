#include "EditingKeys.h"

#include <engine/EditBox.h>

namespace runner {

bool isEditingText(const engine::Node& root) {
    if (auto* box = dynamic_cast<const engine::EditBox*>(&root); box && box->isEditing()) return true;
    for (const engine::Node* child : root.children())
        if (isEditingText(*child)) return true;
    return false;
}

} // namespace runner

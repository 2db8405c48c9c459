#pragma once
// Captions made as a TrueType label or as a bitmap-font label: the language decides which one
// exists (the other stays null), and every writer and reader makes the same test.
#include "home/ZubPlayarea.h"

#include <engine/Label.h>

namespace zublabels {

// The label of the pair that the player's language made; null when that one was never built.
inline engine::Label* current(engine::Label* ttf, engine::Label* bmf) {
    return ZubPlayarea::Check_Multi_Lang() ? ttf : bmf;
}

// Shows or hides a node that may not have been built.
inline void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace zublabels

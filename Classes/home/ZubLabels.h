#pragma once
// Captions made as a TrueType label or as a bitmap-font label: the home's label kind, fixed when
// the home is made, decides which one exists (the other stays null), and every writer and reader
// meets that one.
#include "home/ZubPlayarea.h"

#include <engine/Label.h>

namespace zublabels {

// The label of the pair that was built; null while neither is. The language may change while the
// home runs, but only the one kind of label was ever made.
inline engine::Label* current(engine::Label* ttf, engine::Label* bmf) { return ttf ? ttf : bmf; }
inline const engine::Label* current(const engine::Label* ttf, const engine::Label* bmf) { return ttf ? ttf : bmf; }

// Shows or hides a node that may not have been built.
inline void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace zublabels

#pragma once
// The layout check over a scene tree as the headless runner's dump-tree writes it (JSON, boxes
// on the 768 x 1024 canvas, y up). It finds what a player meets as a broken screen:
//   - two touchable items overlapping (a touch on the shared part goes to only one of them);
//   - a touchable item larger than its role allows (layout/LayoutRoles.h);
//   - a visible panel (a picture named as a panel or popup, or the photo the game draws) or a
//     touchable item reaching past an edge of the screen.
// An item is touchable when it and all its parents are visible, it and its menu are enabled, the
// menu holds a touch registration, and no swallowing full-layer handler served before the menu
// (a touch-swallowing cover under a popup) covers it. What lies wholly off the screen (a panel
// parked for later) is not looked at.
#include "SceneTree.h"

#include <optional>
#include <string>
#include <vector>

namespace gallery {

struct LayoutFault {
    enum class Kind { Overlap, TooLarge, OffScreen };
    Kind kind;
    std::string scene;
    std::string first;    // the node at fault: its class, picture or text, and place in the tree
    Box firstBox;
    std::string second;   // the other item of an overlap; empty otherwise
    Box secondBox;
    std::string detail;   // e.g. the role and its limit
    // One line naming the scene, the node(s) and their boxes.
    std::string text() const;
};

// Checks one dumped tree. On JSON that is not a dumped tree, returns nothing and sets `error`.
std::vector<LayoutFault> checkLayout(const std::string& scene, const std::string& treeJson, std::string* error = nullptr);

} // namespace gallery

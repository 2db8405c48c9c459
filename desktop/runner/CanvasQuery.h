#pragma once
// What the player can see: nodes visible on the design canvas, and the texts and pictures they show.
// Visible means the node and all its ancestors are visible with a scale that is not 0, its own
// opacity is not 0, and its box in world space overlaps the canvas.
#include <engine/Geometry.h>
#include <engine/Node.h>

#include <string>
#include <vector>

namespace runner {

inline constexpr engine::Size kCanvas{768, 1024};

// Whether a world-space box overlaps the canvas; a box of no width or height counts by its position.
bool overlapsCanvas(const engine::Rect& box, engine::Size canvas = kCanvas);

// Every node of the tree under root (root included) that is visible on the canvas, in drawing order.
std::vector<const engine::Node*> visibleNodes(const engine::Node& root, engine::Size canvas = kCanvas);

// Texts of the visible labels, and names of the pictures or sheet frames the visible sprites show.
std::vector<std::string> visibleTexts(const engine::Node& root);
std::vector<std::string> visiblePictures(const engine::Node& root);

} // namespace runner

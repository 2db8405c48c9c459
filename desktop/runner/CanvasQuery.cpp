/*
 * Finds what shows on the canvas by walking the node tree, parents before children, and testing
 * each node's world box. The text and picture queries filter that same walk by node type, so they
 * share its visibility rule and its order.
 */
#include "CanvasQuery.h"

#include <engine/Label.h>
#include <engine/Sprite.h>

namespace runner {
namespace {

bool axisOverlaps(float lo, float hi, float extent) {
    // A box with no length is tested as a point, since the strict test below would reject one
    // lying exactly at 0. For other boxes touching is not enough: 768 to 800 misses an extent of
    // 768.
    if (lo == hi) return lo >= 0 && lo < extent;
    return lo < extent && hi > 0;
}

void collect(const engine::Node& node, engine::Size canvas, std::vector<const engine::Node*>& out) {
    if (!node.isVisible() || node.scaleX() == 0 || node.scaleY() == 0) return;   // hides the subtree too
    engine::Rect box = node.nodeToWorldTransform().applyRect({{0, 0}, node.contentSize()});
    // Failing here drops only this node; its children are still visited.
    if (node.opacity() != 0 && overlapsCanvas(box, canvas)) out.push_back(&node);
    for (const engine::Node* child : node.children()) collect(*child, canvas, out);
}

} // namespace

bool overlapsCanvas(const engine::Rect& box, engine::Size canvas) {
    return axisOverlaps(box.minX(), box.maxX(), canvas.width) && axisOverlaps(box.minY(), box.maxY(), canvas.height);
}

std::vector<const engine::Node*> visibleNodes(const engine::Node& root, engine::Size canvas) {
    std::vector<const engine::Node*> out;
    collect(root, canvas, out);
    return out;
}

std::vector<std::string> visibleTexts(const engine::Node& root) {
    std::vector<std::string> out;
    for (const engine::Node* node : visibleNodes(root))
        if (auto* label = dynamic_cast<const engine::Label*>(node)) out.push_back(label->string());
    return out;
}

std::vector<std::string> visiblePictures(const engine::Node& root) {
    std::vector<std::string> out;
    for (const engine::Node* node : visibleNodes(root))
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
            std::string name = sprite->pictureName();
            if (!name.empty()) out.push_back(name);
        }
    return out;
}

} // namespace runner

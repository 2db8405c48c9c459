#pragma once
// Pieces the closet and the decoration picker share: their slot buttons, numbered picture names,
// pictures put on a sprite, the lock star of a colour, and finding which of a row of buttons was
// tapped.
#include <engine/Color.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Layer;
}

namespace zubpicker {

// The picker button ("Zub_Button_1.png", selected "Zub_Button_2.png") calling `callback`.
engine::MenuItem* slotButton(engine::MenuCallback callback);
// An image item with one picture calling `callback` (back, close).
engine::MenuItem* pictureButton(const std::string& file, engine::MenuCallback callback);
// `pattern` with its "%d" replaced by `number` (a name without "%d" is returned as it is).
std::string numbered(const std::string& pattern, int number);
// Shows a picture on a sprite, tinted when a tint is given; nothing for a null sprite.
void showPicture(engine::Sprite* sprite, const std::string& picture, std::optional<engine::Color3B> tint = {});
// The lock star of one colour: locked shows the star with the level, unlocked but not bought the
// shop mark, bought no star at all.
void showStar(engine::Sprite* star, engine::LabelTTF* label, bool unlocked, bool bought, std::optional<int> level);
// Index of `sender` among `items`; -1 when it is not one of them.
int indexOf(const std::vector<engine::MenuItem*>& items, const engine::Ref* sender);
// Hides or shows a node that may not exist.
void setShown(engine::Node* node, bool shown);
// Shows or hides a page and scrolls it back to its start.
void showPageAtStart(engine::Node* page, bool shown);
// A plain layer of the given size (a panel or a page).
engine::Layer* plainLayer(float width, float height);
// Entry `index` of a row of nodes, null out of range.
template <class T>
T* at(const std::vector<T*>& nodes, int index) {
    return index >= 0 && std::size_t(index) < nodes.size() ? nodes[std::size_t(index)] : nullptr;
}

} // namespace zubpicker

/*
 * Builds the pickers' buttons and layers and updates the sprites on them. A tap handler can pass
 * its sender to indexOf and the result to at, which turns the -1 of an unknown sender into null;
 * showPicture and showStar accept that null. Picture names come from numbered, which fills in a
 * pattern such as those of the decoration families.
 */
#include "home/ZubPickerNodes.h"

#include "home/ZubNodes.h"

#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/Layer.h>

#include <algorithm>

namespace zubpicker {

engine::MenuItem* slotButton(engine::MenuCallback callback) {
    if (auto* item = engine::MenuItemImage::create("Zub_Button_1.png", "Zub_Button_2.png", "", callback)) return item;
    return engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), nullptr, callback);
}

engine::MenuItem* pictureButton(const std::string& file, engine::MenuCallback callback) {
    if (auto* item = engine::MenuItemImage::create(file, file, "", callback)) return item;
    return engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), nullptr, callback);
}

std::string numbered(const std::string& pattern, int number) {
    std::string name = pattern;
    // Only the first "%d" is replaced, as plain text: "Zub_Rug_%d_up.png" with 3 gives
    // "Zub_Rug_3_up.png".
    if (auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(number));
    return name;
}

void showPicture(engine::Sprite* sprite, const std::string& picture, std::optional<engine::Color3B> tint) {
    if (!sprite) return;
    sprite->setImage(picture);
    // Without a tint the sprite keeps the colour it had, so a reused sprite still carries its last
    // tint.
    if (tint) sprite->setColor(*tint);
    sprite->setVisible(true);
}

void showStar(engine::Sprite* star, engine::LabelTTF* label, bool unlocked, bool bought, std::optional<int> level) {
    if (!star) return;
    // Bought is tested first and wins over unlocked; the label keeps its old text.
    if (bought) {
        star->setVisible(false);
        return;
    }
    star->setVisible(true);
    star->setImage(unlocked ? "Zub_Shop_Button.png" : "Zub_Star_Button.png");
    // Locked with level 7 writes "7"; unlocked, or locked with no level, writes a single space
    // that clears an earlier number.
    if (label) label->setString(!unlocked && level ? engine::format("%d", *level) : std::string(" "));
}

int indexOf(const std::vector<engine::MenuItem*>& items, const engine::Ref* sender) {
    auto it = std::find(items.begin(), items.end(), sender);
    return it == items.end() ? -1 : int(it - items.begin());
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void showPageAtStart(engine::Node* page, bool shown) {
    if (!page) return;
    page->setVisible(shown);
    page->setPositionX(0);
}

engine::Layer* plainLayer(float width, float height) {
    // The layer is returned without a parent, so the caller has to add it to one, unlike
    // parkedPopup, which attaches its own.
    auto* layer = engine::Layer::create();
    layer->setContentSize({width, height});
    return layer;
}

} // namespace zubpicker

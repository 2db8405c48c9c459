#pragma once
// Menu shorthands: one-item menus, row / column alignment with padding, and the menu's property pairs.
#include "shell/QUVNodeProperties.h"

#include <engine/Menu.h>

#include <algorithm>
#include <cstdint>

class QUVArray;

class QUVButton : public QUVNodeProperties<engine::Menu> {
public:
    using QUVNodeProperties::applyPosition;
    // A new menu holding the one item, placed at (x, y) and added to the parent.
    static engine::Menu* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y);
    static engine::Menu* btnAdd(engine::MenuItem* item, engine::Node* parent);
    static engine::Menu* btnAdd(engine::Node* parent, engine::MenuItem* item) { return btnAdd(item, parent); }
    // A new menu of the array's items, added nowhere.
    static engine::Menu* btnAddWithArray(QUVArray* items);

    // Padding 5.
    static void alignItemsHorizontally(engine::Menu* menu);
    static void alignItemsVertically(engine::Menu* menu);
    static void alignItemsHorizontallyWithPadding(engine::Menu* menu, float padding);
    static void alignItemsVerticallyWithPadding(engine::Menu* menu, float padding);

    // Puts the menu where another node is.
    static void applyPosition(engine::Menu* menu, const engine::Node* other) { menu->setPosition(other->position()); }
    static void applyRotation(engine::Menu* menu, float degrees) { menu->setRotation(degrees); }
    static float fetchRotation(const engine::Menu* menu) { return menu->rotation(); }
    // Opacity on the 0-255 scale, cut to a byte; passed to every item.
    static void applyAlpha(engine::Menu* menu, float value) { menu->setOpacity(std::uint8_t(std::clamp(value, 0.0f, 255.0f))); }
    static float fetchAlpha(const engine::Menu* menu) { return menu->opacity(); }
    static void applyEnabled(engine::Menu* menu, bool enabled) { menu->setEnabled(enabled); }
    static bool checkEnabled(const engine::Menu* menu) { return menu->isEnabled(); }
    static void applyTouchEnabled(engine::Menu* menu, bool enabled) { menu->setTouchEnabled(enabled); }
    static bool checkTouchEnabled(const engine::Menu* menu) { return menu->isTouchEnabled(); }
};

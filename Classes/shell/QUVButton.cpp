/*
 * Builds menus from one item or from an array, and forwards alignment to the engine. The creating
 * calls hand back the menu even when it was added to no parent, so the caller can still attach it.
 */
#include "shell/QUVButton.h"

#include "shell/QUVArray.h"

#include <engine/Menu.h>

#include <vector>

engine::Menu* QUVButton::btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y) {
    // The shorter overload creates and attaches the menu; only the position is left to set, and
    // that moves the menu, not the item inside it.
    auto* menu = btnAdd(item, parent);
    if (menu) menu->setPosition(x, y);
    return menu;
}

engine::Menu* QUVButton::btnAdd(engine::MenuItem* item, engine::Node* parent) {
    auto* menu = engine::Menu::create(std::vector<engine::MenuItem*>{item});
    if (menu && parent) parent->addChild(menu);
    return menu;
}

engine::Menu* QUVButton::btnAddWithArray(QUVArray* items) {
    std::vector<engine::MenuItem*> list;
    for (unsigned i = 0; items && i < items->fetchObjectCount(); ++i) {
        // Objects that are not menu items are left out, and a null array gives a menu made from an
        // empty list.
        if (auto* item = dynamic_cast<engine::MenuItem*>(items->fetchObject(i))) list.push_back(item);
    }
    return engine::Menu::create(list);
}

void QUVButton::alignItemsHorizontally(engine::Menu* menu) { alignItemsHorizontallyWithPadding(menu, 5); }
void QUVButton::alignItemsVertically(engine::Menu* menu) { alignItemsVerticallyWithPadding(menu, 5); }

void QUVButton::alignItemsHorizontallyWithPadding(engine::Menu* menu, float padding) {
    if (menu) menu->alignItemsHorizontallyWithPadding(padding);
}

void QUVButton::alignItemsVerticallyWithPadding(engine::Menu* menu, float padding) {
    if (menu) menu->alignItemsVerticallyWithPadding(padding);
}

#pragma once
// Menu shorthands: one-item menus and row / column alignment with padding.
namespace engine {
class Menu;
class MenuItem;
class Node;
} // namespace engine
class QUVArray;

class QUVButton {
public:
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
};

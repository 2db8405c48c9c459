#pragma once
// Buttons of a menu: a plain item, items made of sprites or image files, and items wrapping a label.
#include <engine/Node.h>
#include <functional>
#include <string>

namespace engine {

// Called when an item is activated; the sender is the item.
using MenuCallback = std::function<void(Ref* sender)>;

// A node a menu can select and activate. Placed by its anchor (centre); touches hit its content rect.
// The callback target is not retained: it is the owner of the menu and outlives it.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, MenuFn fn);
    static MenuItem* create(MenuCallback callback);
    bool init() override;

    // Replaces the callback (either kind; the other is cleared).
    void setTarget(Ref* target, MenuFn fn);
    void setCallback(MenuCallback callback);
    // Calls the callback with this item as sender; nothing while disabled.
    virtual void activate();
    // The finger is on the item / has left it.
    virtual void select() { selected_ = true; }
    virtual void unselect() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Whether a design-canvas point lies on the item's content, tested in the item's own space.
    // A collapsed item (scale 0 here or above) covers nothing.
    bool containsWorldPoint(Vec2 world) const;

private:
    bool enabled_ = true;
    bool selected_ = false;
    Ref* target_ = nullptr;
    MenuFn fn_ = nullptr;
    MenuCallback callback_;
};

// An item showing one of three nodes: normal, selected (falls back to normal), disabled (falls back
// to normal). The nodes become its children; its content size is the normal node's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, MenuFn fn);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, MenuFn fn);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    bool init(Node* normal, Node* selected, Node* disabled);

    // Each replaces the old node (removed from the item); null clears that image.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return normalImage_; }
    Node* selectedImage() const { return selectedImage_; }
    Node* disabledImage() const { return disabledImage_; }

    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;
    // Passed to the three images.
    void setOpacity(std::uint8_t o) override;
    void setColor(Color3B c) override;

private:
    void replace(Node*& slot, Node* image);
    void showCurrent();
    Node* normalImage_ = nullptr;     // children of this item (the tree holds them)
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

// A sprite item made from image files; an empty file name means no such image.
// Null when the normal image cannot be loaded.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = "");
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target, MenuFn fn);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, MenuFn fn);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, MenuCallback callback);
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled);
};

// An item wrapping a label (any node); its content size follows the label's when the label is set.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label);
    static MenuItemLabel* create(Node* label, Ref* target, MenuFn fn);
    static MenuItemLabel* create(Node* label, MenuCallback callback);
    bool init(Node* label);

    void setLabel(Node* label);
    Node* label() const { return label_; }
    void setOpacity(std::uint8_t o) override;
    void setColor(Color3B c) override;

private:
    Node* label_ = nullptr;      // a child of this item
};

} // namespace engine

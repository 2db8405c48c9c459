/*
 * Implements menu entries that run a callback when activated, along with variants that show images
 * or a label. The create overloads build the item first and then attach either a target with a
 * member function or a callable, passing a null item through untouched. Image items keep up to
 * three child nodes and recompute which one is visible after each change of state or image. Label
 * items wrap a single child node. Both take their content size from a child, and that size is the
 * area containsWorldPoint() tests for touches.
 */
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

namespace engine {
namespace {

// Returns the item in its own type, so each create overload can hand the result straight back; a
// null item stays null.
template <class T> T* withTarget(T* item, Ref* target, MenuFn fn) {
    if (item) item->setTarget(target, fn);
    return item;
}

template <class T> T* withCallback(T* item, MenuCallback callback) {
    if (item) item->setCallback(std::move(callback));
    return item;
}

} // namespace

// --- MenuItem --------------------------------------------------------------------------------

MenuItem* MenuItem::create() { return createAutoreleased<MenuItem>(); }
MenuItem* MenuItem::create(Ref* target, MenuFn fn) { return withTarget(create(), target, fn); }
MenuItem* MenuItem::create(MenuCallback callback) { return withCallback(create(), std::move(callback)); }

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::setTarget(Ref* target, MenuFn fn) {
    target_ = target;
    fn_ = fn;
    // An item has one kind of handler at a time: setting a target drops the callable, and
    // setCallback() drops the target, so the last one set wins.
    callback_ = nullptr;
}

void MenuItem::setCallback(MenuCallback callback) {
    callback_ = std::move(callback);
    target_ = nullptr;
    fn_ = nullptr;
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The callback may remove this item (or its whole scene): keep it alive until the call is over.
    Ptr<MenuItem> self(this);
    // The item passes itself as the argument, so one handler can serve several items. With no
    // handler set, activation does nothing.
    if (target_ && fn_) (target_->*fn_)(this);
    else if (callback_) callback_(this);
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
    Affine toWorld = nodeToWorldTransform();
    // A collapsed transform has no inverse; its content covers no area.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    // The point is moved into the item's own space, so scaling and rotation need no special
    // handling. If the transform doubles the size and shifts by (100, 50), world point (150, 70)
    // becomes local (25, 10), which lies inside a 40 by 20 item.
    Vec2 local = toWorld.inverse().apply(world);
    return Rect({0, 0}, contentSize()).containsPoint(local);
}

// --- MenuItemSprite --------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, MenuFn fn) {
    return withTarget(create(normal, selected, nullptr), target, fn);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target, MenuFn fn) {
    return withTarget(create(normal, selected, disabled), target, fn);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return withCallback(create(normal, selected, disabled), std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled) {
    // The normal image is required, since showCurrent() falls back to it; the selected and
    // disabled images may be null.
    if (!normal || !MenuItem::init()) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Swaps the child held in one of the three image slots. `slot` is a reference to the member
// itself, so the old child has to be removed before the pointer is overwritten. A null image just
// empties the slot.
void MenuItemSprite::replace(Node*& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Images fill the item from its lower-left corner.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // A newly added image may be visible by itself, so visibility is worked out again for all
    // three.
    showCurrent();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(normalImage_, image);
    // Only the normal image sets the item's size: a larger selected or disabled image does not
    // widen the touch area. Clearing the normal image keeps the previous size.
    if (image) setContentSize(image->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replace(selectedImage_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replace(disabledImage_, image); }

// Exactly one image shows: disabled, else selected, else normal (a missing one falls back to normal).
void MenuItemSprite::showCurrent() {
    // A disabled item without a disabled image shows the normal one, even if it is still marked
    // selected.
    Node* shown = normalImage_;
    if (!isEnabled() && disabledImage_) shown = disabledImage_;
    else if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::select() {
    // The base call comes first because showCurrent() reads the state it changes; unselect() and
    // setEnabled() keep the same order.
    MenuItem::select();
    showCurrent();
}

void MenuItemSprite::unselect() {
    MenuItem::unselect();
    showCurrent();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrent();
}

void MenuItemSprite::setOpacity(std::uint8_t o) {
    MenuItem::setOpacity(o);
    // Hidden images get the value too, so the look does not jump when the item switches to another
    // image.
    for (Node* image : {normalImage_, selectedImage_, disabledImage_})
        if (image) image->setOpacity(o);
}

void MenuItemSprite::setColor(Color3B c) {
    MenuItem::setColor(c);
    for (Node* image : {normalImage_, selectedImage_, disabledImage_})
        if (image) image->setColor(c);
}

// --- MenuItemImage ---------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, const std::string& disabled) {
    return createAutoreleased<MenuItemImage>(normal, selected, disabled);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target, MenuFn fn) {
    return withTarget(create(normal, selected, ""), target, fn);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, MenuFn fn) {
    return withTarget(create(normal, selected, disabled), target, fn);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback callback) {
    return withCallback(create(normal, selected, disabled), std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled) {
    // An empty file name yields a null image instead of an attempt to load one. That is fine for
    // the selected and disabled images, but a null normal image makes init fail.
    auto load = [](const std::string& file) -> Node* { return file.empty() ? nullptr : Sprite::create(file); };
    return MenuItemSprite::init(load(normal), load(selected), load(disabled));
}

// --- MenuItemLabel ---------------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label) { return createAutoreleased<MenuItemLabel>(label); }
MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, MenuFn fn) { return withTarget(create(label), target, fn); }
MenuItemLabel* MenuItemLabel::create(Node* label, MenuCallback callback) {
    return withCallback(create(label), std::move(callback));
}

bool MenuItemLabel::init(Node* label) {
    // A label is required at creation, though setLabel(nullptr) may take it away later.
    if (!label || !MenuItem::init()) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    // Setting the same label again must stop here, or the code below would remove the very node it
    // is about to add.
    if (label == label_) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    // Without a label the item keeps its last content size, and so its touch area.
    if (!label) return;
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    addChild(label);
    // The size is copied at this moment, after which the item's touch area matches the label's
    // unscaled content.
    setContentSize(label->contentSize());
}

void MenuItemLabel::setOpacity(std::uint8_t o) {
    MenuItem::setOpacity(o);
    if (label_) label_->setOpacity(o);
}

void MenuItemLabel::setColor(Color3B c) {
    MenuItem::setColor(c);
    if (label_) label_->setColor(c);
}

} // namespace engine

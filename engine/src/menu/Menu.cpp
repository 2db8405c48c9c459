/*
 * Turns a single touch into a press on one of the child items and lays those items out in a row or
 * column around the menu's own position. A begin picks the topmost item under the finger, moves
 * shift the highlight, and an end activates the item only if it is still under the finger. The
 * handlers share `tracking_`, `trackedId_` and `selected_`, which dropSelection() resets together.
 */
#include <engine/Director.h>
#include <engine/Menu.h>
#include <engine/TouchDispatcher.h>

namespace engine {

Menu* Menu::create() { return create(std::vector<MenuItem*>{}); }
Menu* Menu::create(const std::vector<MenuItem*>& items) { return createAutoreleased<Menu>(items); }
Menu* Menu::createWithItem(MenuItem* item) { return create(std::vector<MenuItem*>{item}); }

bool Menu::init() { return init({}); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size win = Director::get().winSize();
    setPosition(win.width / 2, win.height / 2);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(TouchDispatcher::kMenuPriority);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        // A null entry ends the list: items after it are not added, and createWithItem(nullptr)
        // gives an empty menu.
        if (!item) break;
        addChild(item);
    }
    return true;
}

void Menu::setOpacity(std::uint8_t o) {
    Layer::setOpacity(o);
    for (Node* child : children()) child->setOpacity(o);
}

void Menu::setColor(Color3B c) {
    Layer::setColor(c);
    for (Node* child : children()) child->setColor(c);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // With no children, size() - 1 would wrap around to a huge unsigned number.
    if (children().empty()) return;
    float total = padding * static_cast<float>(children().size() - 1);
    for (Node* child : children()) total += child->contentSize().width * child->scaleX();
    // Three items 100 wide with padding 10 total 320, so x starts at -160 and the centres land at
    // -110, 0 and 110.
    float x = -total / 2;
    for (Node* child : children()) {
        float w = child->contentSize().width * child->scaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    if (children().empty()) return;
    float total = padding * static_cast<float>(children().size() - 1);
    for (Node* child : children()) total += child->contentSize().height * child->scaleY();
    // The first child goes on top: two items 40 high with padding 10 total 90, so the centres are
    // 25 and -25.
    float y = total / 2;
    for (Node* child : children()) {
        float h = child->contentSize().height * child->scaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& kids = children();
    // Last drawn is on top.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

bool Menu::visibleInTree() const {
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

bool Menu::onTouchBegan(Touch* touch) {
    // One finger at a time: while a touch is tracked, a second one is refused. Returning true
    // claims the touch, so its moves and end come here.
    if (tracking_ || !enabled_ || !isTouchEnabled() || !visibleInTree()) return false;
    MenuItem* item = itemAt(touch->location());
    if (!item) return false;
    tracking_ = true;
    trackedId_ = touch->id();
    selected_ = item;
    item->select();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_ || touch->id() != trackedId_) return;
    MenuItem* item = itemAt(touch->location());
    // Nothing changes while the finger stays on the same item; sliding off all items leaves
    // `selected_` empty but tracking goes on, so sliding back highlights again.
    if (item == selected_.get()) return;
    if (selected_) selected_->unselect();
    selected_ = item;
    if (item) item->select();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_ || touch->id() != trackedId_) return;
    // Activation may remove this menu from its scene, or end the scene: stay alive through it.
    Ptr<Menu> self(this);
    // Held here because dropSelection() empties `selected_`; the item is unselected and the menu
    // ready for a new touch before the callback runs.
    Ptr<MenuItem> item = selected_;
    dropSelection();
    // Only released over the item still selected (an end may arrive without a move to its point).
    if (item && itemAt(touch->location()) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (tracking_ && touch->id() == trackedId_) dropSelection();
}

void Menu::onExit() {
    // Leaving in mid-touch must clear `tracking_`, or onTouchBegan() would refuse touches after
    // the menu returns.
    dropSelection();
    Layer::onExit();
}

void Menu::dropSelection() {
    if (selected_) selected_->unselect();
    selected_.reset();
    tracking_ = false;
}

} // namespace engine

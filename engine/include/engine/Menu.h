#pragma once
// A layer of buttons: takes a touch that lands on one of its items and activates the item on release.
#include <engine/Layer.h>
#include <engine/MenuItem.h>
#include <vector>

namespace engine {

// Window-sized layer placed at the window centre; its items sit around its origin.
// While it runs with touch on, it holds a targeted swallowing handler at touchPriority()
// (-128 unless set, e.g. -1410065407 for buttons that must work above a touch-swallowing popup).
// One finger at a time: a second finger is ignored while the first is on it.
class Menu : public Layer {
public:
    static Menu* create();
    // The items in order, up to the first null (so a null-ended list works too).
    static Menu* create(const std::vector<MenuItem*>& items);
    template <class... More>
    static Menu* create(MenuItem* first, More... more) {
        return create(std::vector<MenuItem*>{first, static_cast<MenuItem*>(more)...});
    }
    static Menu* createWithItem(MenuItem* item);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    // A disabled menu takes no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Also passed to every item.
    void setOpacity(std::uint8_t o) override;
    void setColor(Color3B c) override;

    // Children in a row / column centred on the origin, scaled sizes plus padding between them.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

    // The enabled, visible item under a design-canvas point, topmost first; null when none.
    MenuItem* itemAt(Vec2 world) const;
    MenuItem* selectedItem() const { return selected_.get(); }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    static constexpr float kDefaultPadding = 5;

private:
    bool visibleInTree() const;
    void dropSelection();
    bool enabled_ = true;
    bool tracking_ = false;
    int trackedId_ = 0;
    Ptr<MenuItem> selected_;     // held, so an item removed mid-touch stays valid until release
};

} // namespace engine

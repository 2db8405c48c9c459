#pragma once
// A full-window colour layer that, while switched on, claims every touch before any other handler
// (only menus given a higher priority still work), so nothing under a popup can be used.
// Owned by the scene graph like any layer; the popup that uses it switches it on and off.
#include <engine/Layer.h>

class SwellingLayer : public engine::ColorLayer {
public:
    // Served before everything but popup menus (-1410065407); lower numbers come first.
    static constexpr int kTouchPriority = -999999999;
    static constexpr int kPopupMenuPriority = -1410065407;

    // Transparent, window-sized, switched off.
    static SwellingLayer* create();
    ~SwellingLayer() override;

    // Both are idempotent: a second call in the same state does nothing.
    void Switch_On_Touch();
    void Switch_Off_Touch();
    bool isSwallowing() const { return Is_Touch_On; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    bool Is_Touch_On = false;
};

#pragma once
// Knows which fingers are on the screen, whether or not the game's layer takes touches just now:
// a paused layer hears no finger lifted, this watch does. Fingers that a button claims (the pause
// button) never reach it. Registered with the director's touch dispatcher for its whole life.
#include <engine/Touch.h>

#include <set>

class FingerWatch : public engine::StandardTouchDelegate {
public:
    FingerWatch();
    FingerWatch(const FingerWatch&) = delete;
    FingerWatch& operator=(const FingerWatch&) = delete;

    bool Any_Finger_Down() const { return !Down_.empty(); }

    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;

private:
    std::set<int> Down_;
};

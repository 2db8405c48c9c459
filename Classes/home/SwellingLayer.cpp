#include "home/SwellingLayer.h"

#include <engine/Director.h>
#include <engine/TouchDispatcher.h>

SwellingLayer* SwellingLayer::create() { return engine::createAutoreleased<SwellingLayer>(); }

// The handler is registered directly with the dispatcher, not through the layer's own touch switch,
// so take it away explicitly: the layer may go while switched on (the home leaves with its cover up).
SwellingLayer::~SwellingLayer() {
    if (Is_Touch_On) {
        if (auto* director = engine::Director::current()) director->touchDispatcher().remove(this);
    }
}

void SwellingLayer::Switch_On_Touch() {
    if (Is_Touch_On) return;
    Is_Touch_On = true;
    engine::Director::get().touchDispatcher().addTargeted(this, kTouchPriority, true);
}

void SwellingLayer::Switch_Off_Touch() {
    if (!Is_Touch_On) return;
    Is_Touch_On = false;
    engine::Director::get().touchDispatcher().remove(this);
}

bool SwellingLayer::onTouchBegan(engine::Touch*) { return true; }
void SwellingLayer::onTouchMoved(engine::Touch*) {}
void SwellingLayer::onTouchEnded(engine::Touch*) {}
void SwellingLayer::onTouchCancelled(engine::Touch*) {}

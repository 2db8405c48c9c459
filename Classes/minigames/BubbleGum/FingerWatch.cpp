/*
 * Keeps the set of touch ids now on the screen: begun touches go in, ended and cancelled ones come
 * out, and a repeated id changes nothing.
 */
#include "minigames/BubbleGum/FingerWatch.h"

#include <engine/Director.h>
#include <engine/TouchDispatcher.h>

FingerWatch::FingerWatch() { engine::Director::get().touchDispatcher().addStandard(this, 0); }

void FingerWatch::onTouchesBegan(const engine::TouchSet& touches) {
    for (const auto* touch : touches) Down_.insert(touch->id());
}

void FingerWatch::onTouchesEnded(const engine::TouchSet& touches) {
    for (const auto* touch : touches) Down_.erase(touch->id());
}

void FingerWatch::onTouchesCancelled(const engine::TouchSet& touches) { onTouchesEnded(touches); }

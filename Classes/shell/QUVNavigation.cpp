/*
 * Forwards scene changes and run control to the shared director, so nothing is kept here between
 * calls.
 */
#include "shell/QUVNavigation.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Transition.h>

void QUVNavigation::presentView(engine::Scene* scene) { engine::Director::get().replaceScene(scene); }

void QUVNavigation::presentView(engine::Scene* scene, int transition, float duration) {
    // makeTransition gives null for a number outside 0-33, such as 34, and then the running scene
    // simply stays.
    if (auto* change = engine::makeTransition(transition, duration, scene)) engine::Director::get().replaceScene(change);
}

void QUVNavigation::pushView(engine::Scene* scene) { engine::Director::get().pushScene(scene); }
void QUVNavigation::popView() { engine::Director::get().popScene(); }

void QUVNavigation::popToRootView() {
    // Only sound effects are stopped at this step; it does not touch the music.
    engine::Director::get().audio().stopAllEffects();
    engine::Director::get().popToRootScene();
}

void QUVNavigation::end() { engine::Director::get().end(); }
void QUVNavigation::pause() { engine::Director::get().pause(); }
void QUVNavigation::resume() { engine::Director::get().resume(); }

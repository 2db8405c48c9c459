/*
 * Runs a change between two scenes as a scene of its own. Entering it turns touches off, enters
 * the incoming scene and applies the starting look; each update then passes the progress to the
 * subclass's apply(). At the end both scenes get their neutral look back and the Director receives
 * the incoming one. The finished_ flag decides whether exit and cleanup also reach the incoming
 * scene.
 */
#include "Build.h"

#include <engine/Director.h>
#include <engine/TouchDispatcher.h>

#include <algorithm>

namespace engine {

// Sets fixed neutral values, not remembered ones. An effect that changes a further property needs
// a line here.
void resetLook(Scene& scene) {
    scene.setPosition({0, 0});
    scene.setScale(1);
    scene.setRotation(0);
    scene.setOpacity(255);
    scene.setVisible(true);
    scene.camera() = Camera{};
}

bool Transition::initWithDuration(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    duration_ = std::max(0.0f, duration);
    in_ = incoming;
    Scene* running = Director::get().runningScene();
    // Stays null when nothing is running or the scene would replace itself, so each apply() must
    // check for it.
    out_ = running != incoming ? running : nullptr;
    return true;
}

float Transition::progress() const {
    if (finished_) return 1;
    // A zero duration counts as complete, which also avoids dividing by zero.
    return duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1;
}

void Transition::onEnter() {
    Scene::onEnter();
    // Neither scene may react to a finger while both are on the screen.
    Director::get().touchDispatcher().setEnabled(false);
    if (!in_->isRunning()) in_->onEnter();
    // Sets the starting look before the first update, so the incoming scene is not shown in its
    // final place.
    apply(0);
    scheduleUpdate();
}

void Transition::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    apply(progress());
    if (elapsed_ >= duration_) finish();
}

void Transition::finish() {
    // Must be set before replaceScene, so that onExit and cleanup leave the incoming scene
    // running.
    finished_ = true;
    unscheduleUpdate();
    resetLook(*in_);
    if (out_) resetLook(*out_);
    Director::get().touchDispatcher().setEnabled(true);
    Director::get().replaceScene(in_.get());
}

void Transition::onExit() {
    Scene::onExit();
    Director::get().touchDispatcher().setEnabled(true);
    // Replaced before its end: the incoming scene leaves with it.
    if (!finished_ && in_->isRunning()) in_->onExit();
}

void Transition::cleanup() {
    Scene::cleanup();
    if (!finished_) in_->cleanup();
}

void Transition::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    Affine world = nodeToParentTransform().concat(parentWorld);
    Scene* first = incomingOnTop() ? out_.get() : in_.get();
    Scene* second = incomingOnTop() ? in_.get() : out_.get();
    if (first) first->visit(renderer, world);
    if (second) second->visit(renderer, world);
    // Draws the transition's own children above both scenes. It gets parentWorld because `world`
    // already includes this node's transform.
    Scene::visit(renderer, parentWorld);
}

} // namespace engine

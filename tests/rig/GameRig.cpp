/*
 * Puts a controlled clock, random source, store and writable folder into the process-wide
 * director, then feeds it frames and input so that a test decides what happens and when. Frames
 * come from step and advance, which tick the director by dt_; the clock is a separate object, set
 * through setClock. Touch methods keep the Touch objects of fingers that are down in touches_ and
 * hand them to the director's dispatcher, so a finger must go down before it can move, lift or be
 * cancelled. The finders are static, keep no state and walk whatever node tree they are given.
 */
#include "GameRig.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Input.h>
#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/Store.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <cmath>
#include <memory>

using namespace engine;

// The director owns the clock and the random source; clock_ and random_ are plain pointers taken
// before the move. They stay usable only while the director keeps those objects, so a test must
// not reset the director or replace either one and then use the rig's setClock, seed or tilt.
GameRig::GameRig(double epochSeconds, std::uint64_t seed) {
    // Installed before the reset, so lines written during the reset and the set-up below also
    // reach log_.
    setLogSink([this](const std::string& line) { log_.push_back(line); });
    Director::reset();
    Director& d = Director::get();
    auto clock = std::make_unique<FixedClock>(epochSeconds);
    clock_ = clock.get();
    d.setClock(std::move(clock));
    auto random = std::make_unique<SeededRandom>(seed);
    random_ = random.get();
    d.setRandom(std::move(random));
    d.setStore(std::make_unique<MemoryStore>());
    d.files().setWritablePath(writable_.string() + "/");
    // Frame and design size are equal, so the scale is 768/768 = 1 across and 1024/1024 = 1 down.
    // isOnCanvas relies on the same two numbers.
    d.setFrameSize({768, 1024});
    d.setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
}

GameRig::~GameRig() {
    // Fingers still down get no ended or cancelled event here; only the rig's reference to them is
    // dropped.
    for (auto& [finger, t] : touches_) t->release();
    touches_.clear();
    // Scenes are torn down while the log is still captured; the next user gets a clean director.
    Director::reset();
    // The sink captures this, so it has to go before log_ is destroyed.
    setLogSink({});
}

Director& GameRig::director() const { return Director::get(); }

void GameRig::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::get().tick(dt_);
}

// Rounds a part frame up: at 1/60 s, 0.02 s is 1.2 frames and runs 2, while 0.1 s runs 6. Zero
// seconds runs none.
void GameRig::advance(double seconds) {
    // The small slack keeps 1.0 s at 1/60 from becoming 61 frames through rounding.
    step(int(std::ceil(seconds / dt_ - 1e-4)));
}

void GameRig::setClock(double epochSeconds) { clock_->set(epochSeconds); }
void GameRig::seed(std::uint64_t s) { random_->seed48(s); }

Scene* GameRig::runningScene() const { return Director::get().runningScene(); }

bool GameRig::logged(const std::string& text) const {
    for (const auto& line : log_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// --- Input ------------------------------------------------------------------------------------

Touch* GameRig::touch(int finger) const {
    auto it = touches_.find(finger);
    return it == touches_.end() ? nullptr : it->second;
}

void GameRig::touchDown(int finger, float x, float y) {
    // A finger that is already down is lifted first, at the new point. Otherwise the map entry
    // would be overwritten and the old touch's reference lost.
    if (touch(finger)) touchUp(finger, x, y);
    Director& d = Director::get();
    // The reference that comes with new belongs to touches_ until touchUp, touchCancel or the
    // destructor releases it.
    auto* t = new Touch(finger, d.convertToUI({x, y}), {x, y});
    touches_[finger] = t;
    d.touchDispatcher().touchesBegan({t});
}

// Moving a finger that is not down does nothing, and the same holds for touchUp and touchCancel.
void GameRig::touchMove(int finger, float x, float y) {
    Touch* t = touch(finger);
    if (!t) return;
    Director& d = Director::get();
    t->moveTo(d.convertToUI({x, y}), {x, y});
    d.touchDispatcher().touchesMoved({t});
}

void GameRig::touchUp(int finger, float x, float y) {
    Touch* t = touch(finger);
    if (!t) return;
    Director& d = Director::get();
    t->moveTo(d.convertToUI({x, y}), {x, y});
    // The finger leaves the map before listeners run, so it already counts as up for them. The
    // release waits until after the dispatch, because the touch must outlive the call that uses
    // it.
    touches_.erase(finger);
    d.touchDispatcher().touchesEnded({t});
    t->release();
}

void GameRig::touchCancel(int finger) {
    Touch* t = touch(finger);
    if (!t) return;
    touches_.erase(finger);
    Director::get().touchDispatcher().touchesCancelled({t});
    t->release();
}

void GameRig::tap(float x, float y) {
    touchDown(0, x, y);
    touchUp(0, x, y);
}

void GameRig::back() { Director::get().input().backKey(); }

void GameRig::tilt(double x, double y, double z) {
    Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    a.timestamp = clock_->now();
    Director::get().input().acceleration(a);
}

void GameRig::background() {
    if (Application* app = Director::get().application()) app->enteredBackground();
}

void GameRig::foreground() {
    if (Application* app = Director::get().application()) app->willEnterForeground();
}

// --- Finders ----------------------------------------------------------------------------------

namespace {
// Tests a node before its children, so the root itself can match and a parent comes before its
// descendants. With firstOnly, the check on out also ends the loops still running higher up once a
// match is stored.
void collect(Node* node, const GameRig::Match& match, std::vector<Node*>& out, bool firstOnly) {
    if (!node || (firstOnly && !out.empty())) return;
    if (match(*node)) {
        out.push_back(node);
        if (firstOnly) return;
    }
    for (Node* child : node->children()) collect(child, match, out, firstOnly);
}
} // namespace

Node* GameRig::find(Node* root, const Match& match) {
    std::vector<Node*> out;
    collect(root, match, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Node*> GameRig::findAll(Node* root, const Match& match) {
    std::vector<Node*> out;
    collect(root, match, out, false);
    return out;
}

Node* GameRig::findByClass(Node* root, const std::string& name) {
    return find(root, [&](const Node& n) { return className(n) == name; });
}

std::vector<Node*> GameRig::findAllByClass(Node* root, const std::string& name) {
    return findAll(root, [&](const Node& n) { return className(n) == name; });
}

// Each tag is looked up among the direct children of the node reached so far. An empty path gives
// root back, and a missing step in mid-path gives null.
Node* GameRig::findByTags(Node* root, std::initializer_list<int> path) {
    Node* node = root;
    for (int tag : path) {
        if (!node) return nullptr;
        node = node->childByTag(tag);
    }
    return node;
}

// The bounding box is in the parent's coordinates, so the parent does the conversion; a node
// without a parent has its box used as it is. The node must not be null.
Vec2 GameRig::centreOnCanvas(const Node* node) {
    auto box = node->boundingBox();
    Vec2 local{box.midX(), box.origin.y + box.size.height / 2};
    return node->parent() ? node->parent()->convertToWorldSpace(local) : local;
}

bool GameRig::isOnCanvas(const Node* node) {
    if (!node) return false;
    // Opacity is a node's own (children of a transparent layer still show); visibility and a zero
    // scale hide the whole subtree.
    if (node->opacity() == 0) return false;
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    Size size = node->contentSize();
    // The node's own rectangle, starting at 0,0, goes through the full transform, so the position
    // and scale of its ancestors count too.
    Rect world = node->nodeToWorldTransform().applyRect({0, 0, size.width, size.height});
    return world.intersects({0, 0, 768, 1024});
}

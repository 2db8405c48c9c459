/*
 * Implements the scene tree: child ownership, entering and leaving, transforms, timers, actions
 * and drawing. A parent holds one reference to each child and keeps the list sorted by z, then by
 * arrival, which is also the drawing order. Entering and exiting spread from parent to children
 * and switch running_, which decides whether new timers and actions start paused. Those live in
 * the director's scheduler and action manager, filed under the node. A hold set by the game is
 * tracked apart from running_, so re-entering does not end it.
 */
#include <engine/ActionManager.h>
#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Scheduler.h>
#include <engine/Touch.h>

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {
// Insertion order among equal z; only its relative order matters.
unsigned long nextArrival = 0;
} // namespace

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

Node::~Node() {
    // current() does not create a director, unlike get(), so a node freed after the director is
    // gone skips this step. Otherwise both managers must drop their pointers to the dying node.
    if (Director* d = Director::current()) {
        d->scheduler().forgetTarget(this);
        d->actionManager().forgetTarget(this);
    }
    for (Node* child : children_) {
        // A child with another owner outlives this node and must not keep a dangling parent
        // pointer.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setPosition(Vec2 p) { position_ = p; }
void Node::setAnchorPoint(Vec2 a) { anchor_ = a; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setContentSize(Size s) { size_ = s; }

// --- Tree ---------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : kNoTag); }
void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int z, int tag) {
    // A child that already has a parent is ignored, not moved: remove it from the old parent
    // first.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, z);
    // Under a parent that is not running the child just joins the list; the parent's own onEnter
    // brings it in later.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    onChildrenChanged();
}

void Node::insertChild(Node* child, int z) {
    child->z_ = z;
    // A fresh number puts the child after its equals: z 0 added to siblings with z -1, 0, 0, 5
    // goes in at index 3.
    child->arrival_ = nextArrival++;
    auto at = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    children_.insert(at, child);
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Keep the child alive through its exit callbacks.
    Ptr<Node> hold(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The callbacks above may have changed the list and invalidated the iterator, so the position
    // is looked up again.
    it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    // Gives back the reference taken by addChild; hold still keeps the child alive until this
    // method returns.
    child->release();
    onChildrenChanged();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) detachChild(child, cleanup);
}

// The list is read anew each round, so children added by exit callbacks are removed as well.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Even with an unchanged z the child gets a new arrival number, which moves it above its equals.
// It neither exits nor enters.
void Node::reorderChild(Node* child, int z) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    insertChild(child, z);
}

void Node::setZOrder(int z) {
    // The parent must re-sort its list, which insertChild relies on for its binary search. Without
    // a parent the value waits for addChild(child) to use it.
    if (parent_) parent_->reorderChild(this, z);
    else z_ = z;
}

// Where several children share a tag, the first in drawing order is returned.
Node* Node::childByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// --- Scene membership ------------------------------------------------------------------------

namespace {
// Children may add or remove siblings from their callbacks: walk a held copy.
template <class F> void forEachChild(const std::vector<Node*>& children, F f) {
    std::vector<Ptr<Node>> copy(children.begin(), children.end());
    for (auto& c : copy) f(c.get());
}
} // namespace

void Node::onEnter() {
    // Set before the children enter, so that a child added by one of their callbacks enters at
    // once through addChild.
    running_ = true;
    forEachChild(children_, [](Node* c) { c->onEnter(); });
    // Timers and actions added before entering were started paused; this sets them going unless
    // the game holds the node.
    if (!heldByGame_) releaseTimersAndActions();
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(children_, [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild(children_, [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Pausing instead of removing lets a node that enters again carry on where it stopped; cleanup
    // is what drops timers and actions.
    suspendTimersAndActions();
    running_ = false;
    forEachChild(children_, [](Node* c) { c->onExit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();   // a hold of the game stays: only resuming or destroying the node ends it
    forEachChild(children_, [](Node* c) { c->cleanup(); });
}

// --- Coordinates -----------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    Vec2 anchor = anchorPointInPoints();
    Vec2 pos = position_;
    // Cancels the anchor's share of the placement, so position refers to the corner at the node's
    // origin.
    if (ignoreAnchor_) pos += anchor;
    // The minus makes positive degrees turn clockwise in a space where y points up.
    float radians = -rotation_ * float(M_PI) / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    Affine t;
    t.a = scaleX_ * c;
    t.b = scaleX_ * s;
    t.c = -scaleY_ * s;
    t.d = scaleY_ * c;
    // Shifts the result so that the anchor lands on pos. With anchor (50, 25), scale 2, no
    // rotation and pos (200, 100), tx is 200 - 100 = 100 and ty is 100 - 50 = 50.
    t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Order matters: the node's own transform applies first, then each ancestor's, moving outward
    // to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->location());
}

Rect Node::boundingBox() const {
    // The box is in the parent's coordinates and covers this node's content size, not its
    // children.
    return nodeToParentTransform().applyRect({0, 0, size_.width, size_.height});
}

// --- Actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // The manager runs a copy of an action that is already running; that copy is what runs here.
    return Director::get().actionManager().addAction(action, this, !running_);
}

void Node::stopAllActions() { Director::get().actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::get().actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { Director::get().actionManager().removeActionByTag(tag, this); }
Action* Node::actionByTag(int tag) const { return Director::get().actionManager().actionByTag(tag, const_cast<Node*>(this)); }
unsigned Node::numberOfRunningActions() const { return Director::get().actionManager().numberOfRunningActionsInTarget(this); }

// --- Timers ----------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }
// The last argument starts the update paused while the node is not running; onEnter resumes it.
void Node::scheduleUpdateWithPriority(int priority) { Director::get().scheduler().scheduleUpdate(this, priority, !running_); }
void Node::unscheduleUpdate() { Director::get().scheduler().unscheduleUpdate(this); }

void Node::schedule(TimerFn fn, float interval, unsigned repeat, float delay) {
    Director::get().scheduler().schedule(this, fn, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(TimerFn fn, float delay) {
    Director::get().scheduler().scheduleOnce(this, fn, delay, !running_);
}

void Node::unschedule(TimerFn fn) { Director::get().scheduler().unschedule(this, fn); }
void Node::unscheduleAllSelectors() { Director::get().scheduler().unscheduleAll(this); }

void Node::pauseSchedulerAndActions() {
    // Remembered so that onEnter does not resume a node the game has paused.
    heldByGame_ = true;
    suspendTimersAndActions();
}

void Node::resumeSchedulerAndActions() {
    heldByGame_ = false;
    releaseTimersAndActions();
}

void Node::suspendTimersAndActions() {
    Director::get().scheduler().pauseTarget(this);
    Director::get().actionManager().pauseTarget(this);
}

void Node::releaseTimersAndActions() {
    Director::get().scheduler().resumeTarget(this);
    Director::get().actionManager().resumeTarget(this);
}

// --- Drawing ---------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    // Hides the whole subtree, since children are drawn from here.
    if (!visible_) return;
    Affine world = nodeToParentTransform().concat(parentWorld);
    bool ownCamera = !camera_.isDefault();
    // The camera covers the node and its children, so each push needs the matching pop below.
    if (ownCamera) renderer.pushCamera(*this, parentWorld);
    std::size_t i = 0;
    // Children with negative z go behind the node's own drawing, the rest in front. As the list is
    // sorted, one index serves both loops: z -2, -1, 0, 3 draws two, then the node, then two.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
    if (ownCamera) renderer.popCamera();
}

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    auto colons = name.rfind("::");
    // Drops the namespace: "engine::ColorLayer" becomes "ColorLayer".
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace engine

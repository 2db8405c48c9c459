#pragma once
// The scene-graph node: transform, tree, z order, tags, and the node's own actions and timers.
#include <engine/Color.h>
#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Touch;

// Eye/centre/up of a node's own camera; only the orbit-camera action moves it.
struct Camera {
    float eyeX = 0, eyeY = 0, eyeZ = 1;
    float centerX = 0, centerY = 0, centerZ = 0;
    float upX = 0, upY = 1, upZ = 0;
    bool isDefault() const { return eyeX == 0 && eyeY == 0 && eyeZ == 1 && centerX == 0 && centerY == 0 && centerZ == 0; }
};

// A node of the scene graph. Owns its children (one reference each); its parent is a plain pointer.
// Engine thread only.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;            // tag of a node that was never given one
    static constexpr unsigned kRepeatForever = 0xfffffffe;

    Node();
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // --- Transform -------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    // Normalised point of the content that the position places and that rotation and scale turn about.
    void setAnchorPoint(Vec2 a);
    Vec2 anchorPoint() const { return anchor_; }
    Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    // When set, the position places the lower-left corner (layers and scenes do this).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setScale(float s) { setScaleX(s); setScaleY(s); }
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    void setScaleX(float sx);
    void setScaleY(float sy);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    virtual void setContentSize(Size s);
    Size contentSize() const { return size_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }

    // --- Look (own only: neither is passed down to children) ---------------
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }

    // --- Tree ------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // Removes the child; with cleanup its actions and timers are stopped too.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Moves the child to z; among equal z it goes last.
    void reorderChild(Node* child, int z);
    // First direct child with that tag, or null.
    Node* childByTag(int tag) const;
    // Children in drawing order: ascending z, insertion order among equal z.
    const std::vector<Node*>& children() const { return children_; }
    std::size_t childrenCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    void setZOrder(int z);
    int zOrder() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* userData() const { return userData_; }

    // --- Scene membership --------------------------------------------------
    // Called when the node (with its scene) becomes / stops being the running scene's.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the node's actions and timers, and its children's; a hold of pauseSchedulerAndActions stays.
    virtual void cleanup();

    // --- Coordinates -------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // Node space measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - anchorPointInPoints(); }
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // Box of the scaled, rotated content in the parent's space; visibility does not matter.
    Rect boundingBox() const;

    // --- Actions -----------------------------------------------------------
    // Starts the action on this node; the node's action manager holds it until it is done.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    // Actions still running on this node (finished ones are gone in their last step).
    unsigned numberOfRunningActions() const;

    // --- Timers ------------------------------------------------------------
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Calls fn every interval seconds (0: every frame), repeat+1 times in all, after delay.
    void schedule(TimerFn fn, float interval = 0, unsigned repeat = kRepeatForever, float delay = 0);
    template <class T> void schedule(void (T::*m)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
        schedule(timerFn(m), interval, repeat, delay);
    }
    // Calls fn once after delay; requested again while pending it keeps its first delay.
    void scheduleOnce(TimerFn fn, float delay);
    template <class T> void scheduleOnce(void (T::*m)(float), float delay) { scheduleOnce(timerFn(m), delay); }
    void unschedule(TimerFn fn);
    template <class T> void unschedule(void (T::*m)(float)) { unschedule(timerFn(m)); }
    void unscheduleAllSelectors();
    // Holds this node's timers and actions (not its children's) until resumeSchedulerAndActions() or
    // the node's end; timers and actions started meanwhile wait too, also after unscheduling or cleanup().
    // A hold asked for here outlasts the node's leaving and re-entering the running scene (a scene
    // pushed over it and popped): only leaving suspends, and entering resumes, what the game let run.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    bool isHeldByGame() const { return heldByGame_; }
    virtual void update(float dt) {}

    // --- Drawing -----------------------------------------------------------
    // Draws the node's own content with the given world transform (nothing for a plain node).
    virtual void draw(Renderer& renderer, const Affine& world) {}
    // Draws the subtree: children with negative z, the node, then the rest.
    virtual void visit(Renderer& renderer, const Affine& parentWorld);

protected:
    virtual void onChildrenChanged() {}

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void suspendTimersAndActions();
    void releaseTimersAndActions();

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Size size_;
    Camera camera_;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    int z_ = 0;
    int tag_ = kNoTag;
    unsigned long arrival_ = 0;
    void* userData_ = nullptr;
    bool running_ = false;
    bool heldByGame_ = false;   // pauseSchedulerAndActions() was asked for and not yet undone
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
};

// The demangled class name of a node, without namespace (e.g. "MainScreen", "Sprite").
std::string className(const Node& node);

} // namespace engine

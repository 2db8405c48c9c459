#pragma once
// One finger on the screen, and the two kinds of handler that receive touches.
#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <vector>

namespace engine {

class TouchDispatcher;

// A finger: where it is in the view (pixels, y down) and on the design canvas (y up).
class Touch : public Ref {
public:
    Touch(int id, Vec2 viewPoint, Vec2 canvasPoint) : id_(id), view_(viewPoint), start_(canvasPoint), prev_(canvasPoint), now_(canvasPoint) {}
    int id() const { return id_; }
    Vec2 locationInView() const { return view_; }
    // Design-canvas point (the view point converted to GL space).
    Vec2 location() const { return now_; }
    Vec2 previousLocation() const { return prev_; }
    Vec2 startLocation() const { return start_; }
    void moveTo(Vec2 viewPoint, Vec2 canvasPoint) { prev_ = now_; view_ = viewPoint; now_ = canvasPoint; }

private:
    int id_;
    Vec2 view_, start_, prev_, now_;
};

using TouchSet = std::vector<Touch*>;

// Common part of both handler kinds: unregisters itself when destroyed, so the dispatcher never dangles.
class TouchDelegate {
public:
    virtual ~TouchDelegate();
    TouchDispatcher* registeredWith() const { return dispatcher_; }

private:
    friend class TouchDispatcher;
    TouchDispatcher* dispatcher_ = nullptr;
};

// Receives one touch at a time; a touch it claims in began is then its own.
class TargetedTouchDelegate : public virtual TouchDelegate {
public:
    // Return true to claim the touch (and, when registered as swallowing, hide it from everyone after).
    virtual bool onTouchBegan(Touch* touch) { return false; }
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
};

// Receives the set of touches that no targeted handler swallowed.
class StandardTouchDelegate : public virtual TouchDelegate {
public:
    virtual void onTouchesBegan(const TouchSet& touches) {}
    virtual void onTouchesMoved(const TouchSet& touches) {}
    virtual void onTouchesEnded(const TouchSet& touches) {}
    virtual void onTouchesCancelled(const TouchSet& touches) {}
};

} // namespace engine

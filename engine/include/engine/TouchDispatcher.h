#pragma once
// Routes touches: targeted handlers in ascending priority first, then standard handlers.
#include <engine/Touch.h>
#include <optional>
#include <vector>

namespace engine {

// Owned by the director. Handlers are not owned: a handler unregisters itself when destroyed.
// Among equal priorities the handler added last is served first: what was put on screen later
// (a popup's buttons over its backdrop) sits on top.
// A handler removed while a touch is being dispatched gets no further call at once (also within
// that dispatch); one added during a dispatch is served from the next dispatch on.
class TouchDispatcher {
public:
    static constexpr int kMenuPriority = -128;

    ~TouchDispatcher();
    // Registers (or re-registers with new settings, keeping its place among equal priorities) a one-touch handler.
    void addTargeted(TargetedTouchDelegate* handler, int priority, bool swallows);
    // Registers an all-touches handler.
    void addStandard(StandardTouchDelegate* handler, int priority);
    // Unregisters; a targeted handler that owned touches gets onTouchCancelled for each of them
    // (not when the removal comes from the handler's own destruction).
    void remove(TouchDelegate* handler);
    void removeAll();
    bool contains(const TouchDelegate* handler) const;
    void setPriority(TouchDelegate* handler, int priority);
    // How a handler is registered (for tools that describe the screen); empty when it is not.
    // `order` grows with each registration: among equal priorities the larger is served first.
    struct Registration { bool targeted; int priority; bool swallows; unsigned long order; };
    std::optional<Registration> registration(const TouchDelegate* handler) const;
    // While disabled, touches are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Entry points for the platform (window, script runner, test rig).
    void touchesBegan(const TouchSet& touches);
    void touchesMoved(const TouchSet& touches);
    void touchesEnded(const TouchSet& touches);
    void touchesCancelled(const TouchSet& touches);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Entry {
        TouchDelegate* handler;
        TargetedTouchDelegate* targeted;   // one of these two is set
        StandardTouchDelegate* standard;
        int priority;
        bool swallows;
        unsigned long order;
        std::vector<Touch*> claimed;       // touches this targeted handler owns
        bool removed = false;
    };
    void dispatch(const TouchSet& touches, Phase phase);
    void applyPending();
    Entry* find(const TouchDelegate* handler);
    const Entry* find(const TouchDelegate* handler) const;

    std::vector<Entry> targeted_;
    std::vector<Entry> standard_;
    std::vector<Entry> toAdd_;
    std::vector<TouchDelegate*> toRemove_;
    bool dispatching_ = false;
    bool enabled_ = true;
    unsigned long nextOrder_ = 0;
};

} // namespace engine

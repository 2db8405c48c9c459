#pragma once
// Actions that happen at once: the base, and the visibility, placing and removal instants.
#include <engine/Action.h>
#include <engine/Geometry.h>

namespace engine {

// Applies its effect on its first step (update(1)) and is done.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override { update(1); }
    bool isDone() const override { return true; }
    ActionInstant* copy() const override = 0;
};

// Makes the target visible; reverse: Hide.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* copy() const override { return withTag(create()); }
    ActionInstant* reverse() const override;
};

// Makes the target invisible; reverse: Show.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* copy() const override { return withTag(create()); }
    ActionInstant* reverse() const override;
};

// Flips the target's visibility; its own reverse.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* copy() const override { return withTag(create()); }
    ToggleVisibility* reverse() const override { return create(); }
};

// Puts the target at a position.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    void update(float t) override;
    Place* copy() const override { return withTag(create(position_)); }

private:
    explicit Place(Vec2 p) : position_(p) {}
    Vec2 position_;
};

// Removes the target from its parent (with cleanup by default: its actions and timers stop).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* copy() const override { return withTag(create(cleanup_)); }

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    bool cleanup_;
};

} // namespace engine

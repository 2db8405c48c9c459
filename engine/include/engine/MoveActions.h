#pragma once
// Moves and jumps over time. Additive: each step adds its share of the displacement to wherever
// the node is, so several moves on one node add up; a lone move ends exactly on its end point.
#include <engine/ActionInterval.h>
#include <engine/Geometry.h>

namespace engine {

// Moves by a displacement; reverse: the opposite displacement.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* copy() const override { return withTag(create(duration_, delta_)); }
    MoveBy* reverse() const override { return create(duration_, -delta_); }

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    Vec2 delta_;     // displacement over the whole action
    Vec2 start_;     // where it started
    Vec2 end_;       // where it ends when nothing else moves the node
    Vec2 drift_;     // what others moved the node since start
    Vec2 previous_;  // where this action last put the node
};

// Moves to a point (the displacement is taken when it starts). No reverse.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* copy() const override { return withTag(create(duration_, to_)); }
    MoveTo* reverse() const override { return nullptr; }

private:
    MoveTo(float duration, Vec2 to) : MoveBy(duration, {}), to_(to) {}
    Vec2 to_;
};

// Jumps by a displacement: `jumps` parabolic hops of `height`, additive like MoveBy.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* copy() const override { return withTag(create(duration_, delta_, height_, jumps_)); }
    JumpBy* reverse() const override { return create(duration_, -delta_, height_, jumps_); }

protected:
    JumpBy(float duration, Vec2 delta, float height, unsigned jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}
    Vec2 delta_;
    float height_;
    unsigned jumps_;
    Vec2 start_, end_, drift_, previous_;
};

// Jumps to a point (the displacement is taken when it starts). No reverse.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    JumpTo* copy() const override { return withTag(create(duration_, to_, height_, jumps_)); }
    JumpTo* reverse() const override { return nullptr; }

private:
    JumpTo(float duration, Vec2 to, float height, unsigned jumps) : JumpBy(duration, {}, height, jumps), to_(to) {}
    Vec2 to_;
};

} // namespace engine

/*
 * Moves a node by an offset or to a point, straight or in hops. The path is computed from the
 * start point, and movement made by others between updates is collected in drift_ and added on
 * top, so several moves on one node combine. The variants with a fixed destination turn it into a
 * delta at the start and then share the relative code.
 */
#include <engine/MoveActions.h>
#include <engine/Node.h>

#include <cmath>

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->position();
    end_ = start_ + delta_;
    drift_ = {};
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since our last step (another move, the game) is kept.
    drift_ += target_->position() - previous_;
    // If the last step wrote x = 10 and the node is now at 13, 3 is added to the drift and the
    // rest of the path, its end included, shifts by 3.
    Vec2 p = (t == 1 ? end_ : start_ + delta_ * t) + drift_;
    target_->setPosition(p);
    previous_ = p;
}

MoveTo* MoveTo::create(float duration, Vec2 position) { return autoreleased(new MoveTo(duration, position)); }

void MoveTo::startWithTarget(Node* target) {
    // The delta must be known before the base start, which derives end_ from it.
    delta_ = to_ - target->position();
    MoveBy::startWithTarget(target);
    // Sets the exact destination, since start_ + delta_ may differ from it by rounding.
    end_ = to_;
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->position();
    end_ = start_ + delta_;
    drift_ = {};
}

void JumpBy::update(float t) {
    if (!target_) return;
    drift_ += target_->position() - previous_;
    Vec2 p;
    if (t == 1) {
        p = end_;
    } else {
        float hop = std::fmod(t * float(jumps_), 1.0f);
        // This parabola is 0 at both ends of a hop and peaks at height_ in the middle: with 2
        // jumps, t = 0.25 gives hop = 0.5 and the full height.
        float lift = height_ * 4 * hop * (1 - hop);
        p = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    }
    p += drift_;
    target_->setPosition(p);
    previous_ = p;
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, unsigned jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    delta_ = to_ - target->position();
    JumpBy::startWithTarget(target);
    end_ = to_;
}

} // namespace engine

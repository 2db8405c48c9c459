// Orbit camera, follow and progress actions.
#include <engine/Director.h>
#include <engine/Follow.h>
#include <engine/Node.h>
#include <engine/OrbitCamera.h>
#include <engine/ProgressActions.h>
#include <engine/Progressable.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180;
} // namespace

// --- OrbitCamera -----------------------------------------------------------------------------

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    return autoreleased(new OrbitCamera(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX));
}

void OrbitCamera::update(float t) {
    if (!target_) return;
    Camera& cam = target_->camera();
    // Each value is computed from the stored start and t, not from the camera's last position, so
    // updates do not accumulate errors.
    float r = radius_ + deltaRadius_ * t;
    float z = (angleZ_ + deltaAngleZ_ * t) * kRadiansPerDegree;
    float x = (angleX_ + deltaAngleX_ * t) * kRadiansPerDegree;
    // Spherical coordinates around the camera's centre: z is the angle away from the z axis and x
    // the turn around it. With r = 10, z = 0 puts the eye 10 along the z axis, while z = 90 and x
    // = 0 degrees put it 10 along the x axis.
    cam.eyeX = cam.centerX + std::sin(z) * std::cos(x) * r;
    cam.eyeY = cam.centerY + std::sin(z) * std::sin(x) * r;
    cam.eyeZ = cam.centerZ + std::cos(z) * r;
}

OrbitCamera* OrbitCamera::copy() const {
    return withTag(create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_));
}

OrbitCamera* OrbitCamera::reverse() const {
    // Starts where this orbit ends and walks back: a radius of 5 with a delta of 3 becomes 8 with
    // a delta of -3.
    return create(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                  angleX_ + deltaAngleX_, -deltaAngleX_);
}

// --- Follow ----------------------------------------------------------------------------------

Follow::Follow(Node* followed, bool bounded, Rect boundary) : followed_(followed), bounded_(bounded), boundary_(boundary) {}

// The other methods use followed_ without checking it, so null is refused here.
Follow* Follow::create(Node* followed) { return followed ? autoreleased(new Follow(followed, false, {})) : nullptr; }

Follow* Follow::create(Node* followed, Rect worldBoundary) {
    return followed ? autoreleased(new Follow(followed, true, worldBoundary)) : nullptr;
}

Follow* Follow::copy() const { return withTag(autoreleased(new Follow(followed_.get(), bounded_, boundary_))); }

void Follow::step(float) {
    if (!target_) return;
    // The window size is read on each step, so a change of size takes effect at the next one.
    Size win = Director::get().winSize();
    Vec2 half{win.width / 2, win.height / 2};
    // The target moves opposite to the followed node to keep it in the middle of the window: 800
    // wide with the node at x = 1000 gives 400 - 1000 = -600. This assumes that the node's
    // position is in the target's own coordinates.
    Vec2 p = half - followed_->position();
    if (bounded_) {
        // Target positions that keep the boundary over the whole window.
        float left = win.width - boundary_.maxX(), right = -boundary_.minX();
        float bottom = win.height - boundary_.maxY(), top = -boundary_.minY();
        // A boundary from 0 to 2000 in a window 800 wide allows x from -1200 to 0. One from 0 to
        // 400 gives crossed limits of 400 and 0; both become 200, which centres it. std::clamp
        // also needs its lower limit not to exceed the upper one.
        if (right < left) left = right = (left + right) / 2;
        if (top < bottom) top = bottom = (top + bottom) / 2;
        p = {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top)};
    }
    target_->setPosition(p);
}

// There is no duration; following ends once the followed node is no longer running.
bool Follow::isDone() const { return !followed_->isRunning(); }

// --- Progress --------------------------------------------------------------------------------

namespace {
// The cast gives null for a null node as well as for one without progress, so callers need just
// one check.
Progressable* progressable(Node* n) { return dynamic_cast<Progressable*>(n); }
} // namespace

ProgressTo* ProgressTo::create(float duration, float percentage) { return autoreleased(new ProgressTo(duration, percentage)); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* p = progressable(target)) from_ = p->percentage();
}

void ProgressTo::update(float t) {
    // The exact end value is used at t = 1, so rounding cannot leave a bar just short of it.
    if (auto* p = progressable(target_)) p->setPercentage(t == 1 ? to_ : from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return autoreleased(new ProgressFromTo(duration, from, to));
}

void ProgressFromTo::update(float t) {
    // Here from_ comes from create and not from the target, so the first update may make the shown
    // percentage jump.
    if (auto* p = progressable(target_)) p->setPercentage(t == 1 ? to_ : from_ + (to_ - from_) * t);
}

} // namespace engine

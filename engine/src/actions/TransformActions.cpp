// Scale and rotate actions.
#include <engine/Node.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>

#include <cmath>

namespace engine {

ScaleTo* ScaleTo::create(float duration, float sx, float sy) { return autoreleased(new ScaleTo(duration, sx, sy)); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Writes the end scale directly, without the rounding of the mix below.
    if (t == 1) {
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) { return autoreleased(new ScaleBy(duration, sx, sy)); }

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The factors multiply the scale found at the start: 2 with a factor of 1.5 ends at 3. The
    // base start must run first, since it reads startX_ and startY_.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    float r = target->rotation();
    // fmod keeps the sign, so whole turns are dropped in either direction: 725 becomes 5 and -725
    // becomes -5.
    start_ = r > 0 ? std::fmod(r, 360.0f) : std::fmod(r, -360.0f);
    // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes 20. One
    // correction is enough as long as to_ lies between -180 and 180.
    diff_ = to_ - start_;
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) {
    // The angle is not reduced to one turn, so a by_ of 720 spins the node twice.
    if (target_) target_->setRotation(start_ + by_ * t);
}

} // namespace engine

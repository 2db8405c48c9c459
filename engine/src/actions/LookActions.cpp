// Fade, tint and blink actions.
#include <engine/Blink.h>
#include <engine/FadeActions.h>
#include <engine/Node.h>
#include <engine/TintActions.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The difference is taken in int, so going down works: from 200 to 50 at t = 0.5 gives 125. The
// clamp stops values outside a byte, from overshooting progress or a large tint delta, from
// wrapping round.
std::uint8_t lerpByte(int from, int to, float t) {
    long v = std::lround(float(from) + float(to - from) * t);
    return std::uint8_t(std::clamp(v, 0L, 255L));
}
} // namespace

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The fade begins at whatever opacity the node has when the action starts, so there is no jump
    // on the first update.
    from_ = target->opacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }
FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return autoreleased(new TintTo(duration, Color3B{r, g, b}));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->color();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

TintBy* TintBy::create(float duration, short dr, short dg, short db) { return autoreleased(new TintBy(duration, dr, dg, db)); }

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->color();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The end value may lie outside a byte and is clamped only after mixing: from 200 with a delta
    // of 100, t = 0.5 gives 250, and from t = 0.55 on the channel stays at 255.
    target_->setColor({lerpByte(from_.r, from_.r + dr_, t), lerpByte(from_.g, from_.g + dg_, t),
                       lerpByte(from_.b, from_.b + db_, t)});
}

Blink* Blink::create(float duration, unsigned times) { return autoreleased(new Blink(duration, times)); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // Without blinks there is no slice to compute, so the visibility is left alone.
    if (!target_ || times_ == 0) return;
    if (t == 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each slice is hidden in its first half and shown in its second. With 3 blinks a slice is 1/3
    // long, so t = 0.1 is hidden and t = 0.25 is shown.
    float slice = 1.0f / float(times_);
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // A blink stopped halfway could otherwise leave the node hidden. This comes before the base
    // class stop, while target_ is still set.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

} // namespace engine

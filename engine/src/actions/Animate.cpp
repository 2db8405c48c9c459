/*
 * Shows an animation's frames on a sprite over the action's duration: each update turns the
 * progress into a frame index and touches the sprite only when that index changes. Starting
 * records what the sprite shows at that moment, and stopping puts it back if the animation asks
 * for it. A target that is not a Sprite is accepted and left unchanged.
 */
#include <engine/Animate.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) { return animation ? autoreleased(new Animate(animation)) : nullptr; }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update after a start sets a frame even when it is frame 0.
    shown_ = -1;
    original_frame_.reset();
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        original_frame_ = sprite->displayFrame();
        // A sprite made from a file has no frame yet: remember what it shows as one.
        if (!original_frame_ && sprite->texture())
            original_frame_ = SpriteFrame::create(sprite->texture(), sprite->textureRect(), sprite->isTextureRectRotated());
    }
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->frames();
    if (!sprite || frames.empty()) return;
    // Loops are laid end to end: 4 frames with 2 loops give 8 slots, and t = 0.6 gives floor(4.8)
    // = 4, which is frame 0 of the second loop. The clamp keeps t = 1 on slot 7.
    long total = long(frames.size()) * long(std::max(1u, animation_->loops()));
    long index = std::clamp(long(std::floor(std::clamp(t, 0.0f, 1.0f) * float(total))), 0L, total - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite->setDisplayFrame(frames[std::size_t(index) % frames.size()].get());
}

void Animate::stop() {
    if (animation_->restoresOriginalFrame() && original_frame_)
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(original_frame_.get());
    original_frame_.reset();
    ActionInterval::stop();
}

Animate* Animate::reverse() const {
    std::vector<Ptr<SpriteFrame>> frames(animation_->frames().rbegin(), animation_->frames().rend());
    Animation* reversed = Animation::create(std::move(frames), animation_->delayPerFrame());
    reversed->setRestoreOriginalFrame(animation_->restoresOriginalFrame());
    reversed->setLoops(animation_->loops());
    return create(reversed);
}

} // namespace engine

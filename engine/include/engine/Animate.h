#pragma once
// Frame animation of a sprite.
#include <engine/ActionInterval.h>
#include <engine/Animation.h>

namespace engine {

// Shows the animation's frames on a sprite target (other nodes are left alone), each for the
// animation's delay per frame, for all its loops. When it ends the sprite stays on the last frame,
// or shows again the frame it had at the start when the animation restores the original frame.
// A held Animate can be run again once it has ended. Reverse: the frames in reverse order.
class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* copy() const override { return withTag(create(animation_.get())); }
    Animate* reverse() const override;
    Animation* animation() const { return animation_.get(); }

private:
    explicit Animate(Animation* animation) : ActionInterval(animation->duration()), animation_(animation) {}
    Ptr<Animation> animation_;
    Ptr<SpriteFrame> original_frame_;
    long shown_ = -1;   // index of the frame last shown, over all loops
};

} // namespace engine

/*
 * Builds sprite frames, each a texture rectangle with its trimming data, and animations, which are
 * lists of frames sharing one delay. Both come back autoreleased, so a caller must retain what it
 * keeps.
 */
#include <engine/Animation.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/SpriteFrame.h>
#include <engine/TextureCache.h>

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    // Both sides must be positive: an original size of 64x0 falls back to the rectangle's size.
    frame->originalSize_ = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    frame->autorelease();
    return frame;
}

Animation* Animation::create(std::vector<Ptr<SpriteFrame>> frames, float delayPerFrame) {
    auto* animation = new Animation();
    animation->frames_ = std::move(frames);
    animation->delay_ = delayPerFrame;
    animation->autorelease();
    return animation;
}

// A file that fails to load adds nothing.
void Animation::addFrameWithFile(const std::string& file) {
    Texture* texture = Director::get().textures().load(file);
    if (!texture) return;
    SpriteFrame* frame = SpriteFrame::create(texture, {0, 0, float(texture->width()), float(texture->height())});
    frame->setName(file);
    addFrame(frame);
}

} // namespace engine

/*
 * Creates sprites from files, textures or sprite frames and keeps the picture and the content size
 * in agreement. The factories pass a missing source on as null; otherwise they run init, which
 * sets the anchor, and then apply the picture through setTextureRect. A sprite shows either a
 * plain texture, with frame_ empty, or a sprite frame, which supplies the texture, rectangle and
 * offset together.
 */
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

namespace engine {

Sprite::Sprite() = default;

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = Director::get().textures().load(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, Rect rect) {
    Texture* texture = Director::get().textures().load(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, {0, 0, float(texture->width()), float(texture->height())});
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    sprite->Sprite::init();
    sprite->initWithTexture(texture, rect);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new Sprite();
    sprite->Sprite::init();
    sprite->initWithSpriteFrame(frame);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(Director::get().spriteFrames().frame(name));
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithTexture(Texture* texture, Rect rect, bool rotated) {
    texture_ = texture;
    frame_.reset();
    setTextureRect(rect, rotated);
    return true;
}

// A null frame gives false and leaves the current picture alone, since setDisplayFrame ignores it.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setDisplayFrame(frame);
    return frame != nullptr;
}

// Shows the whole texture and drops the old frame with its offset, which would otherwise shift the
// new picture. A null texture leaves the rectangle and content size as they were.
void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    frame_.reset();
    frameOffset_ = {};
    if (texture) setTextureRect({0, 0, float(texture->width()), float(texture->height())});
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmed) {
    rect_ = rect;
    rectRotated_ = rotated;
    // A trimmed picture keeps its full layout size: a 40x30 rectangle with an untrimmed size of
    // 64x64 gives a content size of 64x64.
    if (untrimmed.width > 0 && untrimmed.height > 0) setContentSize(untrimmed);
    else setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Replacing the members below could otherwise drop the last reference to the frame while it is
    // still being read.
    Ptr<SpriteFrame> hold(frame);
    texture_ = frame->texture();
    setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
    frameOffset_ = frame->offset();
    frame_ = frame;
}

// Compares texture and rectangle, not identity, so two frames that cut the same area both count as
// displayed.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->texture() == texture_.get() && frame->rect() == rect_;
}

bool Sprite::setImage(const std::string& file) {
    Texture* texture = Director::get().textures().load(file);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

std::string Sprite::pictureName() const {
    if (frame_ && !frame_->name().empty()) return frame_->name();
    return texture_ ? texture_->name() : std::string();
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
    return createWithTexture(Director::get().textures().load(file));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    auto* batch = new SpriteBatchNode();
    batch->texture_ = texture;
    batch->autorelease();
    return batch;
}

} // namespace engine

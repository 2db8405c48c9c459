/*
 * Creates sprites from files or cached frames and optionally attaches them to a parent. A failed
 * creation comes back as null, so callers must check before using the header's inline setters,
 * which do not.
 */
#include "shell/QUVImage.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/SpriteFrameCache.h>

#include <algorithm>

engine::Sprite* QUVImage::imageAdd(const std::string& file) { return engine::Sprite::create(file); }

engine::Sprite* QUVImage::imageAdd(engine::Node* parent, const std::string& file) {
    auto* sprite = imageAdd(file);
    // Without a parent the sprite is still returned, for the caller to attach.
    if (sprite && parent) parent->addChild(sprite);
    return sprite;
}

engine::Sprite* QUVImage::imageAdd(engine::Node* parent, const std::string& file, float x, float y) {
    auto* sprite = imageAdd(file);
    if (!sprite) return nullptr;
    sprite->setPosition(x, y);
    if (parent) parent->addChild(sprite);
    return sprite;
}

engine::Sprite* QUVImage::imageAddWithSpriteFrame(engine::SpriteFrame* frame) {
    return engine::Sprite::createWithSpriteFrame(frame);
}

engine::Sprite* QUVImage::imageAddWithSpriteFrameName(const std::string& name) {
    // Looking the frame up here lets a wrong name be logged and answered with null before any
    // sprite is made.
    auto* frame = engine::Director::get().spriteFrames().frame(name);
    if (!frame) {
        engine::log("Assert failed: %s (%s:%d): Invalid spriteFrameName: %s", __func__, __FILE__, __LINE__, name.c_str());
        return nullptr;
    }
    return imageAddWithSpriteFrame(frame);
}

void QUVImage::imageChange(engine::Sprite* sprite, const std::string& file) {
    if (sprite) sprite->setImage(file);
}

void QUVImage::applyAlpha(engine::Sprite* sprite, float value) {
    // Clamped before the cast, as a float outside the byte range has no defined conversion: 260
    // becomes 255.
    if (sprite) sprite->setOpacity(std::uint8_t(std::clamp(value, 0.0f, 255.0f)));
}

// A null sprite reads as 0, the same as a fully transparent one.
float QUVImage::fetchAlpha(const engine::Sprite* sprite) { return sprite ? float(sprite->opacity()) : 0; }

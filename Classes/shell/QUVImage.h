#pragma once
// Sprite shorthands: making sprites from files or sheet frames, adding them to a parent, and
// the sprite's property pairs.
#include "shell/QUVNodeProperties.h"

#include <engine/Sprite.h>

#include <cstdint>
#include <string>

class QUVImage : public QUVNodeProperties<engine::Sprite> {
public:
    // A new sprite from the image file, added nowhere.
    static engine::Sprite* imageAdd(const std::string& file);
    static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file);
    // Placed at (x, y) first, then added.
    static engine::Sprite* imageAdd(engine::Node* parent, const std::string& file, float x, float y);
    static engine::Sprite* imageAddWithSpriteFrame(engine::SpriteFrame* frame);
    // From the shared frame cache; a missing name is logged and yields no sprite.
    static engine::Sprite* imageAddWithSpriteFrameName(const std::string& name);
    // The sprite shows a new texture from the file.
    static void imageChange(engine::Sprite* sprite, const std::string& file);
    // Opacity on the 0-255 scale, cut to a byte.
    static void applyAlpha(engine::Sprite* sprite, float value);
    static float fetchAlpha(const engine::Sprite* sprite);

    static void applyRotation(engine::Sprite* sprite, float degrees) { sprite->setRotation(degrees); }
    static float fetchRotation(const engine::Sprite* sprite) { return sprite->rotation(); }
    static void applyFlipX(engine::Sprite* sprite, bool flip) { sprite->setFlipX(flip); }
    static bool checkFlipX(const engine::Sprite* sprite) { return sprite->isFlipX(); }
    static void applyFlipY(engine::Sprite* sprite, bool flip) { sprite->setFlipY(flip); }
    static bool checkFlipY(const engine::Sprite* sprite) { return sprite->isFlipY(); }
    static void applyColor(engine::Sprite* sprite, std::uint8_t r, std::uint8_t g, std::uint8_t b) { sprite->setColor({r, g, b}); }
};

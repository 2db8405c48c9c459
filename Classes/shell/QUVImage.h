#pragma once
// Sprite shorthands: making sprites from files or sheet frames and adding them to a parent.
#include <string>

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
} // namespace engine

class QUVImage {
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
    static unsigned fetchRunAction(const engine::Sprite* sprite);
};

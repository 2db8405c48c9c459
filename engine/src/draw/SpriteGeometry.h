#pragma once
// Where a sprite's picture lies in its node space and which texture coordinates its corners take
// (trim offset, rotated sheet frames, flips). Shared by sprites and the nodes that wrap one.
#include <engine/Sprite.h>

namespace engine {

struct SpriteQuad {
    Rect local;     // in the sprite's node space
    Vec2 uv[4];     // bottom-left, bottom-right, top-right, top-left
};

SpriteQuad spriteQuad(const Sprite& sprite);

// The texture coordinate of a point of the sprite's node space (inside its quad).
Vec2 spriteUv(const SpriteQuad& quad, Vec2 local);

} // namespace engine

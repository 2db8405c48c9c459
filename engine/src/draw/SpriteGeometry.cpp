/*
 * Works out the rectangle and the four corner texture coordinates for a sprite, then maps any
 * point of that rectangle to its texture coordinate. spriteUv relies on the corner order that
 * spriteQuad fills in, so the two must change together.
 */
#include "SpriteGeometry.h"
#include <utility>

namespace engine {

SpriteQuad spriteQuad(const Sprite& sprite) {
    SpriteQuad q;
    Rect r = sprite.textureRect();
    Size content = sprite.contentSize();
    Vec2 offset = sprite.frameOffset();
    // A flip mirrors the trim offset too. With content 100 wide, a picture 60 wide and an offset
    // of 5, the left edge is at 25, or at 15 when flipped.
    if (sprite.isFlipX()) offset.x = -offset.x;
    if (sprite.isFlipY()) offset.y = -offset.y;
    q.local = {offset.x + (content.width - r.size.width) / 2, offset.y + (content.height - r.size.height) / 2,
               r.size.width, r.size.height};

    const Texture* t = sprite.texture();
    // A missing or empty texture counts as size 1, which avoids dividing by zero.
    float tw = t && t->width() > 0 ? float(t->width()) : 1;
    float th = t && t->height() > 0 ? float(t->height()) : 1;
    if (sprite.isTextureRectRotated()) {
        // Stored turned a quarter clockwise: the picture's width runs down the sheet.
        float left = r.origin.x / tw, right = (r.origin.x + r.size.height) / tw;
        float top = r.origin.y / th, bottom = (r.origin.y + r.size.width) / th;
        // In a rotated frame the picture's horizontal axis lies along the sheet's vertical one, so
        // a horizontal flip swaps top and bottom.
        if (sprite.isFlipX()) std::swap(top, bottom);
        if (sprite.isFlipY()) std::swap(left, right);
        q.uv[0] = {left, top};
        q.uv[1] = {left, bottom};
        q.uv[2] = {right, bottom};
        q.uv[3] = {right, top};
    } else {
        float left = r.origin.x / tw, right = (r.origin.x + r.size.width) / tw;
        float top = r.origin.y / th, bottom = (r.origin.y + r.size.height) / th;
        if (sprite.isFlipX()) std::swap(left, right);
        if (sprite.isFlipY()) std::swap(top, bottom);
        q.uv[0] = {left, bottom};
        q.uv[1] = {right, bottom};
        q.uv[2] = {right, top};
        q.uv[3] = {left, top};
    }
    return q;
}

Vec2 spriteUv(const SpriteQuad& q, Vec2 local) {
    // An empty quad has no extent to divide by, so its fraction stays 0.
    float s = q.local.size.width > 0 ? (local.x - q.local.minX()) / q.local.size.width : 0;
    float t = q.local.size.height > 0 ? (local.y - q.local.minY()) / q.local.size.height : 0;
    // The corner mapping is affine: bottom-left plus the two edge vectors.
    Vec2 alongX = q.uv[1] - q.uv[0], alongY = q.uv[3] - q.uv[0];
    return q.uv[0] + alongX * s + alongY * t;
}

} // namespace engine

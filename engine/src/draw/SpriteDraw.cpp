// How a sprite and a colour layer put themselves on the canvas.
#include "SpriteGeometry.h"
#include <engine/Layer.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

namespace engine {

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!texture() || opacity() == 0) return;
    SpriteQuad quad = spriteQuad(*this);
    Color3B c = color();
    renderer.drawQuad(texture(), world, quad.local, quad.uv, {c.r, c.g, c.b, opacity()});
}

void ColorLayer::draw(Renderer& renderer, const Affine& world) {
    if (opacity() == 0) return;
    Size s = contentSize();
    const Vec2 uv[4] = {};
    Color3B c = color();
    renderer.drawQuad(nullptr, world, {0, 0, s.width, s.height}, uv, {c.r, c.g, c.b, opacity()});
}

} // namespace engine

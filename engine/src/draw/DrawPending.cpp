// Drawing of the built-in node kinds; the renderer issue replaces this file.
#include <engine/Layer.h>
#include <engine/Sprite.h>

namespace engine {
void Sprite::draw(Renderer&, const Affine&) {}
void ColorLayer::draw(Renderer&, const Affine&) {}
} // namespace engine

// Drawing of the built-in node kinds; the renderer issue replaces this file.
#include <engine/Layer.h>
#include <engine/Sprite.h>

namespace engine {
void Sprite::draw(Renderer&, const Affine&) {}
void ColorLayer::draw(Renderer&, const Affine&) {}
} // namespace engine

#include <engine/Label.h>
namespace engine {
LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size) {
    // The empty Size stands for no fixed dimensions given; the vertical alignment comes from the
    // default argument in the declaration.
    return create(text, font, size, {}, TextAlign::Center);
}
LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size, Size d, TextAlign a, VerticalAlign v) {
    auto* l = new LabelTTF();
    l->init(text, font, size, d, a, v);
    // Hands the new reference to the autorelease pool, so a caller that wants to keep the label
    // must retain it or add it to a parent. The result of init() is not checked because it has no
    // failing path.
    l->autorelease();
    return l;
}
bool LabelTTF::init(const std::string& text, const std::string& font, float size, Size d, TextAlign a, VerticalAlign v) {
    // The text is set last, so font, size and alignment are already in place when it arrives.
    font_ = font; size_ = size; dimensions_ = d; align_ = a; valign_ = v; setString(text); return true;
}
void LabelTTF::onTextChanged() {}
void LabelTTF::draw(Renderer&, const Affine&) {}
LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fnt, float width, TextAlign align) {
    auto* l = new LabelBMFont();
    l->init(text, fnt, width, align);
    l->autorelease();
    return l;
}
bool LabelBMFont::init(const std::string& text, const std::string& fnt, float width, TextAlign align) {
    // As in LabelTTF, the other fields are filled before setString() runs.
    fnt_ = fnt; width_ = width; align_ = align; setString(text); return true;
}
void LabelBMFont::onTextChanged() {}
void LabelBMFont::draw(Renderer&, const Affine&) {}
} // namespace engine

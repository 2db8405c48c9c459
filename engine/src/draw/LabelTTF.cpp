#include "FontLibrary.h"
#include "SpriteGeometry.h"
#include "TextWrap.h"
#include <engine/Label.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>
#include <cmath>
#include <algorithm>

namespace engine {
namespace {

struct TextBlock {
    std::vector<std::string> lines;
    float lineSkip = 0;
    float widest = 0;
};

TextBlock layoutText(FontFace* font, const std::string& text, float wrapWidth) {
    TextBlock block;
    if (!font) return block;
    auto measure = [font](const std::string& s) { return font->width(s); };
    block.lines = wrapText(text, wrapWidth, measure);
    block.lineSkip = font->lineSkip();
    for (auto& l : block.lines) block.widest = std::max(block.widest, measure(l));
    return block;
}

} // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size) {
    return create(text, font, size, {}, TextAlign::Center);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size, Size d, TextAlign a, VerticalAlign v) {
    return createAutoreleased<LabelTTF>(text, font, size, d, a, v);
}

LabelTTF::~LabelTTF() = default;

bool LabelTTF::init(const std::string& text, const std::string& font, float size, Size d, TextAlign a, VerticalAlign v) {
    font_ = font;
    size_ = size;
    dimensions_ = d;
    align_ = a;
    valign_ = v;
    setString(text);
    return true;
}

void LabelTTF::onTextChanged() {
    texture_.reset();
    rasterised_ = false;
    drawnSize_ = std::max(1, int(std::lround(size_)));
    TextBlock block = layoutText(openFont(font_, drawnSize_), string(), dimensions_.width);
    // Too wide: the size that fits, guessed from the ratio, then stepped down while still too wide
    // (hinted widths do not scale exactly).
    if (fitWidth() > 0 && block.widest > fitWidth()) {
        int guess = std::max(1, int(std::floor(float(drawnSize_) * fitWidth() / block.widest)));
        drawnSize_ = guess;
        block = layoutText(openFont(font_, drawnSize_), string(), dimensions_.width);
        while (drawnSize_ > 1 && block.widest > fitWidth()) {
            --drawnSize_;
            block = layoutText(openFont(font_, drawnSize_), string(), dimensions_.width);
        }
    }
    float textHeight = string().empty() ? 0 : block.lineSkip * float(block.lines.size());
    Size size{block.widest, textHeight};
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    setContentSize(size);
}

Texture* LabelTTF::texture() {
    if (rasterised_) return texture_.get();
    rasterised_ = true;
    int w = int(std::ceil(contentSize().width)), h = int(std::ceil(contentSize().height));
    if (string().empty() || w <= 0 || h <= 0) return nullptr;
    FontFace* font = openFont(font_, drawnSize_);
    TextBlock block = layoutText(font, string(), dimensions_.width);
    if (!font) return nullptr;

    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4, 0);
    float textHeight = block.lineSkip * float(block.lines.size());
    float top = valign_ == VerticalAlign::Top ? 0 : valign_ == VerticalAlign::Center ? (h - textHeight) / 2 : h - textHeight;
    for (std::size_t n = 0; n < block.lines.size(); ++n) {
        const std::string& line = block.lines[n];
        if (line.empty()) continue;
        Coverage drawn = font->render(line);
        if (drawn.alpha.empty()) continue;
        int spare = w - drawn.width;
        int x0 = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? spare / 2 : spare;
        int y0 = int(std::lround(top + block.lineSkip * float(n)));
        for (int y = 0; y < drawn.height; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= h) continue;
            const std::uint8_t* row = &drawn.alpha[std::size_t(y) * drawn.width];
            for (int x = 0; x < drawn.width; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= w) continue;
                std::uint8_t* out = &rgba[(std::size_t(ty) * w + tx) * 4];
                out[0] = out[1] = out[2] = 255;
                out[3] = std::max(out[3], row[x]);
            }
        }
    }
    texture_ = Texture::createFromPixels(w, h, std::move(rgba), "label:" + string());
    return texture_.get();
}

void LabelTTF::draw(Renderer& renderer, const Affine& world) {
    if (opacity() == 0) return;
    Texture* t = texture();
    if (!t) return;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color3B c = color();
    renderer.drawQuad(t, world, {0, 0, float(t->width()), float(t->height())}, uv, {c.r, c.g, c.b, opacity()});
}

} // namespace engine

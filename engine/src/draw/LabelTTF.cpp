/*
 * Draws text in two stages, so that a label whose text changes several times before it is drawn
 * rasterises only the last one. onTextChanged() shapes the lines, settles the font size and the
 * content size, and leaves the result in layout_. The first texture() call after that takes the
 * layout, writes the glyph coverage into a white texture and sets rasterised_, which keeps later
 * calls from repeating the work. draw() tints that texture with the label's colour, so a colour
 * change needs no new texture.
 */
#include "FontFile.h"
#include "FontLibrary.h"
#include "TextShaper.h"
#include "TextWrap.h"
#include <engine/Utf8.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>
#include <algorithm>
#include <cmath>

namespace engine {

// A label's lines shaped, waiting to be drawn into its texture.
struct TextLayout {
    std::vector<ShapedLine> lines;
    int size = 1;
    float ascent = 0, lineSkip = 0, widest = 0;
};

namespace {

// Wrapping measures with the same shaping that makes the final lines, so a line's break and its
// drawn width agree. Without a primary font the layout has no lines and zero metrics.
TextLayout layoutText(FontChain& chain, const std::string& text, int size, float wrapWidth) {
    TextLayout layout;
    layout.size = size;
    FontFile* primary = chain.primary();
    if (!primary) return layout;
    FontFile::Metrics metrics = primary->metrics(size);
    layout.ascent = metrics.ascent;
    layout.lineSkip = metrics.lineSkip;
    auto measure = [&](const std::string& s) { return shapeLine(chain, s, size).width; };
    for (const std::string& line : wrapText(text, wrapWidth, measure)) {
        layout.lines.push_back(shapeLine(chain, line, size));
        layout.widest = std::max(layout.widest, layout.lines.back().width);
    }
    return layout;
}

// The largest texture side the renderer takes (a sane one when there is none yet).
int largestTexture() {
    Renderer* renderer = Director::get().renderer();
    return renderer ? renderer->maxTextureSize() : 4096;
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
    assignString(text);
    return true;
}

void LabelTTF::onTextChanged() {
    texture_.reset();
    rasterised_ = false;
    FontChain chain(font_);
    // Rounded to a whole size of at least 1, so a size of 0.3 still asks for 1.
    int size = std::max(1, int(std::lround(size_)));
    TextLayout layout = layoutText(chain, string(), size, dimensions_.width);
    // Too wide: the size that fits, guessed from the ratio, then stepped down while still too wide
    // (widths do not scale exactly with the size).
    if (fitWidth() > 0 && layout.widest > fitWidth()) {
        size = std::max(1, int(std::floor(float(size) * fitWidth() / layout.widest)));
        layout = layoutText(chain, string(), size, dimensions_.width);
        while (size > 1 && layout.widest > fitWidth()) layout = layoutText(chain, string(), --size, dimensions_.width);
    }
    // Empty text takes no height, whatever number of lines the wrapping returned.
    float textHeight = string().empty() ? 0 : layout.lineSkip * float(layout.lines.size());
    Size box{layout.widest, textHeight};
    // A dimension of 0 or less leaves that side at the measured size of the text.
    if (dimensions_.width > 0) box.width = dimensions_.width;
    if (dimensions_.height > 0) box.height = dimensions_.height;
    // No texture larger than the renderer takes: a longer text shows what fits.
    float largest = float(largestTexture());
    if (box.width > largest || box.height > largest) {
        warn("label: a text of %.0f x %.0f pixels is larger than the largest texture (%.0f); drawing what fits",
            box.width, box.height, largest);
        // Only the box shrinks here; the layout keeps all its lines, and texture() leaves out
        // those starting below the canvas.
        box = {std::min(box.width, largest), std::min(box.height, largest)};
    }
    layout_ = std::make_unique<TextLayout>(std::move(layout));
    setContentSize(box);
}

Texture* LabelTTF::texture() {
    if (rasterised_) return texture_.get();
    // Set before anything can fail, so an empty label returns null on every draw without trying
    // again until its text changes.
    rasterised_ = true;
    std::unique_ptr<TextLayout> layout = std::move(layout_);
    int w = int(std::ceil(contentSize().width)), h = int(std::ceil(contentSize().height));
    if (!layout || string().empty() || w <= 0 || h <= 0) return nullptr;

    AlphaCanvas canvas{w, h, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h), 0)};
    float textHeight = layout->lineSkip * float(layout->lines.size());
    // With a box 100 high and two lines of 30, the text starts at 0, 20 or 40. Text taller than
    // the box gives a negative start for centre and bottom alignment, so its first lines begin
    // above the canvas.
    float top = valign_ == VerticalAlign::Top ? 0 : valign_ == VerticalAlign::Center ? (float(h) - textHeight) / 2 : float(h) - textHeight;
    for (std::size_t n = 0; n < layout->lines.size(); ++n) {
        const ShapedLine& line = layout->lines[n];
        float lineTop = top + layout->lineSkip * float(n);
        if (line.glyphs.empty() || lineTop >= float(h)) continue;
        // A line wider than the canvas has no spare room and starts at the left edge, whatever the
        // alignment.
        float spare = std::max(0.0f, float(w) - line.width);
        float x = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? std::floor(spare / 2) : spare;
        drawLine(line, layout->size, x, std::round(lineTop + layout->ascent), canvas);
    }
    // Every pixel is white and only alpha carries the glyph shapes, which lets the vertex colour
    // in draw() set the text colour.
    std::vector<std::uint8_t> rgba(canvas.alpha.size() * 4, 255);
    for (std::size_t i = 0; i < canvas.alpha.size(); ++i) rgba[i * 4 + 3] = canvas.alpha[i];
    texture_ = Texture::createFromPixels(w, h, std::move(rgba), "label:" + utf8::prefix(string(), 40));
    return texture_.get();
}

void LabelTTF::draw(Renderer& renderer, const Affine& world) {
    if (opacity() == 0) return;
    Texture* t = texture();
    if (!t) return;
    // The picture's first row is its top while local y grows upwards, so the bottom corners take v
    // = 1.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color3B c = color();
    // Uses the texture's whole-pixel size, not the content size: a content width of 99.2 has a
    // texture of 100, and drawing it at 99.2 would squeeze the glyphs.
    renderer.drawQuad(t, world, {0, 0, float(t->width()), float(t->height())}, uv, {c.r, c.g, c.b, opacity()});
}

} // namespace engine

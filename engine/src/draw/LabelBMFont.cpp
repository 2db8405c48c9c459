/*
 * Lays out text with glyphs from a bitmap font and draws them from the font's page textures. init
 * parses the font and loads its pages, onTextChanged turns the string into placed quads with
 * texture coordinates, and draw submits those cached quads. Without a readable font the label
 * still exists, but with no glyphs and an empty size.
 */
#include <engine/BitmapFont.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/TextureCache.h>

namespace engine {

struct LabelBMFont::PlacedGlyph {
    Rect quad;     // node space
    Vec2 uv[4];    // bottom-left, bottom-right, top-right, top-left
    int page;
};

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fnt, float width, TextAlign align) {
    return createAutoreleased<LabelBMFont>(text, fnt, width, align);
}

LabelBMFont::~LabelBMFont() = default;

bool LabelBMFont::init(const std::string& text, const std::string& fnt, float width, TextAlign align) {
    fnt_ = fnt;
    width_ = width;
    align_ = align;
    auto& files = Director::get().files();
    if (auto data = files.readAsset(fnt)) font_ = BitmapFont::parse(*data);
    if (!font_) log("Bitmap font %s cannot be read", fnt.c_str());
    if (font_) {
        // Pages are named relative to the .fnt file.
        std::string folder = fnt.substr(0, fnt.find_last_of('/') + 1);
        // When the name has no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the
        // folder is empty. The page order must stay, because glyphs refer to pages by index.
        for (auto& page : font_->pages()) pages_.emplace_back(Director::get().textures().load(folder + page));
    }
    setString(text);
    return true;
}

void LabelBMFont::onTextChanged() {
    glyphs_.clear();
    if (!font_) {
        setContentSize({});
        return;
    }
    BitmapFont::Layout layout = font_->layout(string(), width_, align_);
    for (auto& placed : layout.glyphs) {
        const BitmapGlyph& g = *placed.glyph;
        PlacedGlyph out{placed.quad, {}, g.page};
        // The cast turns a negative page number into a huge one, so one comparison covers both
        // ends of the range. A glyph without a page is kept with a divisor of 1, and draw skips
        // it.
        const Texture* page = std::size_t(g.page) < pages_.size() ? pages_[g.page].get() : nullptr;
        float tw = page ? float(page->width()) : 1, th = page ? float(page->height()) : 1;
        // A glyph at x 64, 32 wide, on a 256 wide page spans 0.25 to 0.375.
        float left = g.rect.minX() / tw, right = g.rect.maxX() / tw;
        float top = g.rect.minY() / th, bottom = g.rect.maxY() / th;
        out.uv[0] = {left, bottom};
        out.uv[1] = {right, bottom};
        out.uv[2] = {right, top};
        out.uv[3] = {left, top};
        glyphs_.push_back(out);
    }
    setContentSize(layout.size);
}

void LabelBMFont::draw(Renderer& renderer, const Affine& world) {
    if (opacity() == 0) return;
    Color3B c = color();
    for (auto& g : glyphs_) {
        if (std::size_t(g.page) >= pages_.size() || !pages_[g.page]) continue;
        renderer.drawQuad(pages_[g.page].get(), world, g.quad, g.uv, {c.r, c.g, c.b, opacity()});
    }
}

} // namespace engine

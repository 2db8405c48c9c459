#include <engine/BitmapFont.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/TextureCache.h>
#include <filesystem>
#include <map>

namespace engine {

struct LabelBMFont::PlacedGlyph {
    Rect quad;     // node space
    Vec2 uv[4];    // bottom-left, bottom-right, top-right, top-left
    int page;
};

namespace {

// Parsed fonts by the file they came from. Like the TrueType library, font files are process
// resources that one cache serves for every director; a file changed on disk (its size or time)
// is read again. Menus and panels make hundreds of labels in a handful of fonts.
struct ParsedFont {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::shared_ptr<const BitmapFont> font;
};

std::shared_ptr<const BitmapFont> loadFont(const std::string& fnt) {
    static std::map<std::string, ParsedFont> parsed;
    auto& files = Director::get().files();
    std::string path = files.fullPath(fnt);
    if (path.empty()) return nullptr;
    std::error_code sizeError, timeError;
    std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    auto written = std::filesystem::last_write_time(path, timeError);
    auto it = parsed.find(path);
    if (!sizeError && !timeError && it != parsed.end() && it->second.size == size && it->second.written == written)
        return it->second.font;
    auto data = files.readAsset(fnt);
    std::shared_ptr<const BitmapFont> font = data ? BitmapFont::parse(*data) : nullptr;
    if (!sizeError && !timeError) parsed[path] = {size, written, font};
    return font;
}

} // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fnt, float width, TextAlign align) {
    return createAutoreleased<LabelBMFont>(text, fnt, width, align);
}

LabelBMFont::~LabelBMFont() = default;

bool LabelBMFont::init(const std::string& text, const std::string& fnt, float width, TextAlign align) {
    fnt_ = fnt;
    width_ = width;
    align_ = align;
    font_ = loadFont(fnt);
    if (!font_) log("Bitmap font %s cannot be read", fnt.c_str());
    if (font_) {
        // Pages are named relative to the .fnt file.
        std::string folder = fnt.substr(0, fnt.find_last_of('/') + 1);
        for (auto& page : font_->pages()) pages_.emplace_back(Director::get().textures().load(folder + page));
    }
    assignString(text);
    return true;
}

void LabelBMFont::onTextChanged() {
    glyphs_.clear();
    if (!font_) {
        setContentSize({});
        return;
    }
    BitmapFont::Layout layout = font_->layout(string(), width_, align_);
    // Wider than the fit width: every glyph scaled down about the label's origin.
    float scale = fitWidth() > 0 && layout.size.width > fitWidth() ? fitWidth() / layout.size.width : 1;
    for (auto& placed : layout.glyphs) {
        const BitmapGlyph& g = *placed.glyph;
        Rect quad{placed.quad.origin.x * scale, placed.quad.origin.y * scale, placed.quad.size.width * scale,
                  placed.quad.size.height * scale};
        PlacedGlyph out{quad, {}, g.page};
        const Texture* page = std::size_t(g.page) < pages_.size() ? pages_[g.page].get() : nullptr;
        float tw = page ? float(page->width()) : 1, th = page ? float(page->height()) : 1;
        float left = g.rect.minX() / tw, right = g.rect.maxX() / tw;
        float top = g.rect.minY() / th, bottom = g.rect.maxY() / th;
        out.uv[0] = {left, bottom};
        out.uv[1] = {right, bottom};
        out.uv[2] = {right, top};
        out.uv[3] = {left, top};
        glyphs_.push_back(out);
    }
    setContentSize({layout.size.width * scale, layout.size.height * scale});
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

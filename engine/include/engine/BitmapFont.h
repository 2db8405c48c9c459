#pragma once
// A bitmap font read from the text .fnt format (info, common, page, char and kerning lines),
// and the layout of a text in it. Pure data: no pictures are loaded here.
#include <engine/Geometry.h>
#include <engine/Label.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct BitmapGlyph {
    char32_t id = 0;
    Rect rect;            // pixels in its page, y down
    Vec2 offset;          // xoffset, yoffset: from the pen and the line top (y down)
    float advance = 0;    // xadvance
    int page = 0;
};

class BitmapFont {
public:
    // Null when the text has no common line or no page.
    static std::shared_ptr<const BitmapFont> parse(const std::string& text);

    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }
    // Page picture file names, by page id, as the file writes them.
    const std::vector<std::string>& pages() const { return pages_; }
    const BitmapGlyph* glyph(char32_t id) const;
    float kerning(char32_t first, char32_t second) const;

    // One glyph of a laid-out text: where it sits in node space (y up).
    struct Placed {
        const BitmapGlyph* glyph;
        Rect quad;
    };
    struct Layout {
        std::vector<Placed> glyphs;
        Size size;
    };
    // Lines break at '\n' and, with width > 0, between words; lines align inside the width
    // (or the widest line). Characters the font lacks are skipped.
    Layout layout(const std::string& text, float width, TextAlign align) const;

private:
    float lineWidth(const std::u32string& line) const;
    float lineHeight_ = 0, base_ = 0;
    std::vector<std::string> pages_;
    std::map<char32_t, BitmapGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

} // namespace engine

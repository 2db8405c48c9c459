/*
 * Loads a whole font file into memory and rasterises lines of text from it with stb_truetype.
 * Measuring and drawing both go through walk(), which turns UTF-8 into glyphs with scaled, kerned
 * advances, so the two agree on where each glyph sits. Drawing places glyphs at fractional pen
 * positions and merges them into one coverage bitmap whose height is fixed when the font is
 * loaded.
 */
#include "FontLibrary.h"
#include "Utf8.h"
#include <stb/stb_truetype.h>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// A face drawn with stb_truetype: the size is the em height in pixels (as TrueType point sizes
// at 72 dpi are), lines are laid out on the face's own ascent and line gap.
class StbFontFace : public FontFace {
public:
    bool load(const std::string& path, int size) {
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
        // The empty test must come first, because stb reads the header bytes without knowing the
        // length. Index 0 picks the first font of a collection.
        if (bytes_.empty() || stbtt_GetFontOffsetForIndex(bytes_.data(), 0) < 0) return false;
        if (!stbtt_InitFont(&info_, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0))) return false;
        scale_ = stbtt_ScaleForMappingEmToPixels(&info_, float(size));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        ascent_ = std::ceil(ascent * scale_);
        // Descent is negative below the baseline, hence the minus. With 2048 units per em at size
        // 32 the scale is 1/64: ascent 1901 gives 30 rows and descent -483 gives 8, so the height
        // is 38, while a zero gap gives a line skip of 37.
        height_ = int(std::ceil(ascent * scale_) + std::ceil(-descent * scale_));
        lineSkip_ = std::round((ascent - descent + gap) * scale_);
        return true;
    }
    float width(const std::string& line) override {
        float x = 0;
        walk(line, [&](int, float advance) { x += advance; });
        return std::ceil(x);
    }
    float lineSkip() const override { return lineSkip_; }
    Coverage render(const std::string& line) override {
        Coverage out;
        out.width = int(width(line));
        out.height = height_;
        if (out.width <= 0 || out.height <= 0) return {};
        out.alpha.assign(std::size_t(out.width) * out.height, 0);
        float x = 0;
        walk(line, [&](int glyph, float advance) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // The pen is split into whole pixels and a remainder: at x = 10.4 the glyph is
            // rasterised shifted by 0.4 and placed from column 10.
            float shift = x - std::floor(x);
            stbtt_GetGlyphBitmapBoxSubpixel(&info_, glyph, scale_, scale_, shift, 0, &x0, &y0, &x1, &y1);
            int gw = x1 - x0, gh = y1 - y0;
            if (gw > 0 && gh > 0) {
                std::vector<unsigned char> glyphPixels(std::size_t(gw) * gh);
                stbtt_MakeGlyphBitmapSubpixel(&info_, glyphPixels.data(), gw, gh, gw, scale_, scale_, shift, 0, glyph);
                // y0 is measured from the baseline and is negative above it: ascent 30 with y0 =
                // -20 starts at row 10.
                int left = int(std::floor(x)) + x0, top = int(ascent_) + y0;
                for (int gy = 0; gy < gh; ++gy)
                    for (int gx = 0; gx < gw; ++gx) {
                        int px = left + gx, py = top + gy;
                        // Ink that overhangs the measured width or height is cut off.
                        if (px < 0 || py < 0 || px >= out.width || py >= out.height) continue;
                        std::uint8_t& a = out.alpha[std::size_t(py) * out.width + px];
                        // Neighbouring glyph boxes can overlap; keeping the larger value stops the
                        // empty corner of one from erasing the ink of another.
                        a = std::max<std::uint8_t>(a, glyphPixels[std::size_t(gy) * gw + gx]);
                    }
            }
            x += advance;
        });
        return out;
    }

private:
    // Each glyph of the line with its advance (kerning with the next one included).
    template <class Visit> void walk(const std::string& line, Visit visit) {
        std::vector<char32_t> points = utf8::decode(line);
        for (std::size_t i = 0; i < points.size(); ++i) {
            int glyph = stbtt_FindGlyphIndex(&info_, int(points[i]));
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &bearing);
            float kern = i + 1 < points.size() ? float(stbtt_GetCodepointKernAdvance(&info_, int(points[i]), int(points[i + 1]))) : 0;
            visit(glyph, (float(advance) + kern) * scale_);
        }
    }

    std::vector<unsigned char> bytes_;   // stb reads the font from here for the face's whole life
    stbtt_fontinfo info_{};
    float scale_ = 1, ascent_ = 0, lineSkip_ = 0;
    int height_ = 0;
};

} // namespace

std::unique_ptr<FontFace> loadFontFace(const std::string& path, int size, std::string* error) {
    auto face = std::make_unique<StbFontFace>();
    if (face->load(path, size)) return face;
    if (error) *error = "not a TrueType font that can be read";
    return nullptr;
}

} // namespace engine

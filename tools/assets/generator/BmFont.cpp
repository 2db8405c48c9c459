/*
 * Draws the characters 32 to 126 of a TrueType font onto one square page and writes it as a PNG
 * beside a text file that says where each character lies. A single pass places the glyphs in rows
 * and collects their lines; the header is written last because it needs the final count.
 */
#include "Paint.h"
#include "Writers.h"

#include <stdexcept>

namespace assets {

// A text-format bitmap font of printable ASCII, drawn from the free font in the entry's colour.
void writeBmFont(const Pack& pack, const Entry& e) {
    constexpr int kSize = 32, kPage = 512;
    TTF_Font* font = TTF_OpenFont(pack.fontPath.c_str(), kSize);
    if (!font) throw std::runtime_error(TTF_GetError());
    Surface page = blank(kPage, kPage);
    // Swaps the extension: "score.fnt" gets the page "score.png".
    std::string pageName = e.name.substr(0, e.name.rfind('.')) + ".png";
    const int ascent = TTF_FontAscent(font), lineHeight = TTF_FontLineSkip(font);
    std::string chars;
    int x = 1, y = 1, count = 0;
    for (Uint16 c = 32; c < 127; ++c) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics(font, c, &minx, &maxx, &miny, &maxy, &advance);
        // The space gets no picture. It stays 0 by 0 but still has a line, since its advance moves
        // the text on.
        Surface glyph(c == ' ' ? nullptr : TTF_RenderGlyph_Blended(font, c, {e.color.r, e.color.g, e.color.b, 255}));
        int w = glyph ? glyph->w : 0, h = glyph ? glyph->h : 0;
        // Starts a new row when the glyph and a one-pixel margin would not fit. With 512 pixels, a
        // glyph 20 wide still fits at x = 491 but not at 492.
        if (x + w + 1 > kPage) { x = 1; y += lineHeight + 2; }
        if (glyph) {
            SDL_Rect at{x, y, w, h};
            // Copies colour and alpha as they are; blending would mix the glyph's soft edges with
            // the page.
            SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(glyph.get(), nullptr, page.get(), &at);
        }
        // Rendered glyphs span the font's full line height, so they sit at yoffset 0.
        chars += "char id=" + std::to_string(c) + " x=" + std::to_string(x) + " y=" + std::to_string(y) + " width=" + std::to_string(w) +
                 " height=" + std::to_string(h) + " xoffset=0 yoffset=0 xadvance=" + std::to_string(advance) + " page=0 chnl=15\n";
        // Leaves two pixels between neighbours, so that smoothed drawing does not pick up the next
        // glyph.
        x += w + 2;
        ++count;
    }
    TTF_CloseFont(font);
    std::string pagePath = pack.dir + pageName;
    writePng(page.get(), pagePath);
    writeText(pack.dir + e.name,
              "info face=\"DejaVu Sans\" size=" + std::to_string(kSize) + " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n"
              "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(ascent) + " scaleW=" + std::to_string(kPage) +
              " scaleH=" + std::to_string(kPage) + " pages=1 packed=0\n"
              "page id=0 file=\"" + pageName + "\"\n"
              "chars count=" + std::to_string(count) + "\n" + chars + "kernings count=0\n");
}

} // namespace assets

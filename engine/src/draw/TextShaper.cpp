/*
 * Turns a line of text into positioned glyphs, then paints them as coverage. shapeLine decodes the
 * UTF-8, has visualRuns split it into runs in seen order, and shapes these one after another along
 * a shared pen. drawLine rasterises the resulting glyphs and merges them into the canvas. Both
 * need the same size, since the positions are already in pixels.
 */
#include "TextShaper.h"
#include "FontFile.h"
#include "FontLibrary.h"
#include "TextRuns.h"
#include <engine/Utf8.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>
#include <algorithm>
#include <cmath>

namespace engine {

ShapedLine shapeLine(FontChain& chain, const std::string& text, int size) {
    ShapedLine line;
    std::vector<char32_t> points = utf8::decode(text);
    if (points.empty()) return line;
    std::vector<TextRun> runs = visualRuns(points, [&chain](char32_t c, FontFile* previous) { return chain.faceFor(c, previous); });
    std::vector<std::uint32_t> codepoints(points.begin(), points.end());
    hb_buffer_t* buffer = hb_buffer_create();
    float pen = 0;
    for (const TextRun& run : runs) {
        // A run without a face is left out and takes no width.
        if (!run.face) continue;
        // Clearing also drops the previous run's script and direction, so both are set again
        // below.
        hb_buffer_clear_contents(buffer);
        // The whole line goes in as context, so letters join across a run's ends where they can.
        hb_buffer_add_utf32(buffer, codepoints.data(), int(codepoints.size()), unsigned(run.start), int(run.length));
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_set_direction(buffer, run.rightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // Fills in only what is still unset, so the script and direction given above stay.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(run.face->shaper(size), buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            // HarfBuzz returns right-to-left glyphs in visual order too, so one pen serves both
            // directions. Positions are in 64ths: an advance of 672 is 10.5 pixels.
            line.glyphs.push_back({run.face, info[i].codepoint, pen + float(pos[i].x_offset) / 64, float(pos[i].y_offset) / 64});
            pen += float(pos[i].x_advance) / 64;
        }
    }
    hb_buffer_destroy(buffer);
    // The 0.01 absorbs rounding error: 12.004 gives 12, while 12.3 gives 13.
    line.width = std::ceil(pen - 0.01f);
    return line;
}

// canvas.alpha must already hold width * height bytes; pixels are written by index without
// resizing it.
void drawLine(const ShapedLine& line, int size, float x, float baseline, AlphaCanvas& canvas) {
    for (const ShapedGlyph& g : line.glyphs) {
        // Whole pixels, as hinted glyphs are drawn: edges stay crisp wherever the label is placed.
        float gx = std::round(x + g.x), gy = std::round(baseline - g.y);
        // Glyphs wholly beyond the canvas are not drawn (a long text cut at the largest texture).
        if (gx > float(canvas.width) || gx < -float(size) * 4) continue;
        FT_Face face = g.face->rasteriser(size);
        if (!face || FT_Load_Glyph(face, g.glyph, FT_LOAD_TARGET_LIGHT) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        float left = std::floor(gx), top = std::floor(gy);
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Translate(&slot->outline, FT_Pos((gx - left) * 64), FT_Pos((top - gy) * 64));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
        // bitmap_top counts upwards from the baseline but rows count down: baseline 20 and
        // bitmap_top 14 start at row 6.
        int x0 = int(left) + slot->bitmap_left, y0 = int(top) - slot->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            int py = y0 + int(row);
            if (py < 0 || py >= canvas.height) continue;
            const unsigned char* src = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                int px = x0 + int(col);
                if (px < 0 || px >= canvas.width) continue;
                std::uint8_t& a = canvas.alpha[std::size_t(py) * std::size_t(canvas.width) + std::size_t(px)];
                // Overlapping glyphs keep the stronger coverage; a sum could wrap past 255.
                a = std::max<std::uint8_t>(a, src[col]);
            }
        }
    }
}

} // namespace engine

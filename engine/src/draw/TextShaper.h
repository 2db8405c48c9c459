#pragma once
// Lines of text shaped with HarfBuzz (each run with its face, script and direction) and drawn
// with FreeType as coverage.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontChain;
class FontFile;

struct ShapedGlyph {
    FontFile* face = nullptr;
    std::uint32_t glyph = 0;
    float x = 0, y = 0;   // pen position in pixels from the line's left end on the baseline, y up
};

// A line's glyphs, left to right as seen, and its advance width in pixels.
struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

// The line (UTF-8, no line breaks) shaped at `size` pixels an em.
ShapedLine shapeLine(FontChain& chain, const std::string& line, int size);

// Coverage (0..255) of `width` x `height` pixels, rows top first.
struct AlphaCanvas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

// Draws the line with its left end at x and its baseline at y (pixels from the canvas's top);
// what falls outside the canvas is cut off.
void drawLine(const ShapedLine& line, int size, float x, float baseline, AlphaCanvas& canvas);

} // namespace engine

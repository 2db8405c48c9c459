#pragma once
// A line of text split for shaping: runs of one face, one script and one direction, put in the
// order they are seen. Directions follow the Unicode bidirectional rules for one paragraph without
// explicit embeddings: the first strong character sets the paragraph's direction; Arabic and
// Hebrew run right to left; numbers and Latin inside them stay left to right.
#include <cstddef>
#include <functional>
#include <hb.h>
#include <vector>

namespace engine {

class FontFile;

struct TextRun {
    std::size_t start = 0, length = 0;   // characters of the line
    FontFile* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    int level = 0;                        // odd: right to left
    bool rightToLeft() const { return level % 2 == 1; }
};

// The embedding level of each character (0 or 1 for the paragraph, up to 2 for numbers and
// left-to-right text inside right-to-left).
std::vector<int> bidiLevels(const std::vector<char32_t>& text);

// The runs of the line in visual order, left to right. faceFor(c, previous) picks each
// character's face.
std::vector<TextRun> visualRuns(const std::vector<char32_t>& text,
                                const std::function<FontFile*(char32_t, FontFile*)>& faceFor);

} // namespace engine

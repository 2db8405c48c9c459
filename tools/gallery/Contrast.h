#pragma once
// The two main colours of a caption as a screenshot shows it, and how well they read apart
// (WCAG's contrast ratio: 1 for one colour on itself, 21 for black on white; 3 is the bar for
// large text).
#include "SceneTree.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gallery {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A screenshot: RGBA, 8 bits a channel, rows top to bottom, covering the whole canvas.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

double relativeLuminance(Rgb c);
double contrastRatio(Rgb a, Rgb b);
// "#RRGGBB"
std::string hexText(Rgb c);

struct CaptionColours {
    Rgb text, background;
    double ratio = 1;
    Box ink;              // where the text's own colour shows (the whole box when it is not known)
    bool shown = false;   // the text's colour shows in the box at all
};

// The caption's colours inside `box` (canvas units) of the screenshot. With the colour the text is
// drawn in (`textColour`, a TrueType label's tint), that colour against the most common colour of
// the rest of the box; without it, the most common colour against the one of the other common
// colours that stands out most from it.
CaptionColours measureCaption(const Picture& shot, const Box& box, std::optional<Rgb> textColour);

} // namespace gallery

#pragma once
// The text check over a dumped scene tree and the screenshot taken with it: for every caption (a
// label) a player can see,
//   - it lies inside the picture it sits on: its nearest parent picture, or the topmost picture
//     drawn above that (or, with no parent picture, the topmost picture drawn before it) under
//     the middle of the text; the screen when there is none;
//   - no two captions overprint, and no button drawn after a caption covers part of it;
//   - its text and the pixels behind it read at 3:1 or better (WCAG's contrast ratio).
// A caption a player cannot see is not looked at: hidden (itself or a parent), transparent, empty,
// mostly off the screen (half or more of it), or wholly under a picture drawn after it (a popup's
// cover or panel, or the half-dark veil under one).
// TrueType captions are measured where their own colour shows in the screenshot (a box the text
// wraps in may be wider than the text); bitmap-font captions, whose glyph pictures have colours of
// their own, by their box and its two main colours.
#include "Contrast.h"
#include "SceneTree.h"

#include <string>
#include <vector>

namespace gallery {

inline constexpr double kMinContrast = 3.0;

struct TextFault {
    enum class Kind { Outside, Overprint, Contrast };
    Kind kind;
    std::string scene;
    std::string caption;   // the caption's text (line breaks as "\n")
    std::string where;     // its class and place in the tree
    Box box;               // where its text lies
    std::string other;     // the picture it leaves, or the caption or button it meets
    Box otherBox;
    CaptionColours colours;   // Contrast: what was measured
    // One line naming the scene, the caption, the boxes and (contrast) the ratio and colours.
    std::string text() const;
    // "contrast SCENE "CAPTION"": how a known failure is listed (see KnownFailures.h).
    std::string key() const;
};

// Checks one screen. On JSON that is not a dumped tree, returns nothing and sets `error`.
std::vector<TextFault> checkText(const std::string& scene, const std::string& treeJson, const Picture& shot,
                                 std::string* error = nullptr);

} // namespace gallery

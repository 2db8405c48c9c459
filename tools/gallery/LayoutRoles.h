#pragma once
// What a touchable item is for, told by its picture, and the largest box that role allows on the
// 768 x 1024 canvas. A backdrop (the full-screen picture a popup's buttons sit on, there to catch
// stray touches) may fill the screen and lie under other items; every other item is a button.
#include <string>

namespace gallery {

struct LayoutRole {
    const char* name;
    float maxWidth, maxHeight;
    bool mayLieUnder;   // other items may sit on it
};

// The role of an item whose normal picture is `picture` (may be empty: a label item).
const LayoutRole& roleOf(const std::string& picture);

} // namespace gallery

#pragma once
// The preview families of the decoration picker's item and colour pages, read by the builder and
// by the pages.
#include "home/ZubPlayarea.h"

#include <span>
#include <vector>

namespace zubdecor {

// How a preview is tinted when built: not at all, with the clothes colour of its slot, or with a
// room colour (slot + offset).
enum class Tint { None, Item_Colour, Room_Colour };

struct Preview_Family {
    std::vector<engine::Sprite*> ZubPlayarea::*Item_Page;
    std::vector<engine::Sprite*> ZubPlayarea::*Color_Page;
    int Category;
    const char* Picture;         // "%d": the item counted from 1 (item 1 on the colour page)
    Tint Item_Tint;
    Tint Color_Tint;
    int Room_Colour_Offset;      // for Room_Colour tints
};

std::span<const Preview_Family> families();

// Colour slots of each category's colour page: 10 for floors and walls, 15 for the others.
int colourSlots(int category);

} // namespace zubdecor

#pragma once
// The preview families of the closet's item and colour pages: which category shows them, their
// pictures, how many item slots carry one, where they sit on a slot and how they are tinted when
// built. The builder and the pages read the same table.
#include "home/ZubPlayarea.h"

#include <engine/Color.h>
#include <engine/Geometry.h>

#include <span>
#include <vector>

namespace zubcloset {

enum class Build_Tint { None, Random, Palette, Fixed };

struct Preview_Family {
    std::vector<engine::Sprite*> ZubPlayarea::*Item_Page;
    std::vector<engine::Sprite*> ZubPlayarea::*Color_Page;
    int Category;
    const char* Item_Picture;    // "%d": the item counted from 1
    const char* Color_Picture;   // "%d": the slot counted from 1
    int Item_Slots;
    engine::Vec2 Offset;
    int Z;
    Build_Tint Tint;
    engine::Color3B Fixed;
    // The family that carries the item's own picture and the colour on the colour page.
    bool Carries_Colour;
    bool Flipped;
};

// Z of the selection frame on a slot; "above the frame" is one more.
inline constexpr int kFrameZ = 3;
inline constexpr int kAboveFrame = kFrameZ + 1;

std::span<const Preview_Family> families();

// The small pet the body-colour page shows is also drawn under the patterns and the ears.
bool showsSmallPet(int category);

} // namespace zubcloset

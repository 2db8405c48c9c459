/*
 * Holds a read-only table that ties each preview family to two sprite vectors of the home, one for
 * the item page and one for the colour page, with a picture pattern and a tint for each page. The
 * vectors are given as member pointers, so a reader applies them to a home object, as in
 * home.*family.Item_Page. Several rows can share a category, and colourSlots takes its counts from
 * the catalogue, not from this table.
 */
#include "home/ZubDecorPreviews.h"

#include "home/ZubCatalogue.h"

#include <array>

namespace zubdecor {
namespace {

using P = ZubPlayarea;
namespace cat = zubcatalogue;

// clang-format off
const std::array<Preview_Family, 11> kFamilies{{
    {&P::Decor_Rug_Down_Thumbs, &P::Decor_Color_Rug_Down_Thumbs, cat::Rug, "Zub_Rug_%d_down.png", Tint::None, Tint::None, 0},
    {&P::Decor_Rug_Up_Thumbs, &P::Decor_Color_Rug_Up_Thumbs, cat::Rug, "Zub_Rug_%d_up.png", Tint::Item_Colour, Tint::Item_Colour, 0},
    {&P::Decor_Wall_Dec_B_Thumbs, &P::Decor_Color_Wall_Dec_B_Thumbs, cat::Wall_Decoration, "Zub_Wall_Dec_%db.png", Tint::None, Tint::None, 0},
    {&P::Decor_Wall_Dec_A_Thumbs, &P::Decor_Color_Wall_Dec_A_Thumbs, cat::Wall_Decoration, "Zub_Wall_Dec_%da.png", Tint::Item_Colour, Tint::Item_Colour, 0},
    {&P::Decor_Wall_Dec_Thumbs, &P::Decor_Color_Wall_Dec_Thumbs, cat::Wall_Decoration, "Zub_Wall_Dec_%d.png", Tint::Item_Colour, Tint::None, 0},
    {&P::Decor_Floor_Dec_Thumbs, &P::Decor_Color_Floor_Dec_Thumbs, cat::Floor_Decoration, "Zub_F-D-%d.png", Tint::Item_Colour, Tint::None, 0},
    {&P::Decor_Floor_Dec_A_Thumbs, &P::Decor_Color_Floor_Dec_A_Thumbs, cat::Floor_Decoration, "Zub_F-D-%da.png", Tint::Item_Colour, Tint::Item_Colour, 0},
    {&P::Decor_Floor_Dec_B_Thumbs, &P::Decor_Color_Floor_Dec_B_Thumbs, cat::Floor_Decoration, "Zub_F-D-%db.png", Tint::None, Tint::Item_Colour, 0},
    {&P::Decor_Wall_Thumbs, &P::Decor_Color_Wall_Thumbs, cat::Wall, "Zub_wl-b%d.png", Tint::Item_Colour, Tint::Room_Colour, 10},
    {&P::Decor_Wall_Up_Thumbs, &P::Decor_Color_Wall_Up_Thumbs, cat::Wall, "Zub_wl-b%d-up.png", Tint::None, Tint::None, 0},
    {&P::Decor_Floor_Thumbs, &P::Decor_Color_Floor_Thumbs, cat::Floor, "Zub_fl-b-%d.png", Tint::Item_Colour, Tint::Room_Colour, 0},
}};
// clang-format on

} // namespace

std::span<const Preview_Family> families() { return kFamilies; }

int colourSlots(int category) {
    // Categories count from 1 and rows from 0, so category 1 reads row 0. This test must come
    // first: 0, or the -1 of no choice, would become a huge unsigned index.
    if (category < 1 || category > cat::kDecorCategories) return 0;
    return cat::decorations()[std::size_t(category - 1)].Colours;
}

} // namespace zubdecor

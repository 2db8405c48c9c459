/*
 * Describes, one row for each family, the sprites that make up the closet's previews. The rows
 * hold pointers to members, so the table names which sprite lists of a ZubPlayarea to use without
 * holding a playarea or any sprite itself. Several rows may share a category and together form one
 * picture: COLOR takes six, with the body at Z 5 and the eyes, ears, nose and smile at 7, above
 * it. Readers must therefore go through every row and not stop at the first match.
 */
#include "home/ZubClosetPreviews.h"

#include "home/ZubCatalogue.h"

#include <array>

namespace zubcloset {

namespace {
using P = ZubPlayarea;
namespace cat = zubcatalogue;
// Used only by rows whose Tint is Fixed: the body, both kinds of ears and the worn nose.
constexpr engine::Color3B kCyan{0, 255, 255};
// A near-black for the muffler and the mustache.
constexpr engine::Color3B kDark{32, 32, 32};
// Fills the Fixed column of the rows whose Tint is None, Random or Palette, where no fixed colour
// is chosen. A row switched to Fixed needs a real colour here, since multiplying a picture by
// white leaves it as it was.
constexpr engine::Color3B kNone{255, 255, 255};
using T = Build_Tint;

// clang-format off
const std::array<Preview_Family, 26> kFamilies{{
    {&P::Closet_Item_Cap_Thumbs, &P::Closet_Color_Cap_Thumbs, cat::Hat, "Zub_Closet_Item_Cap_Thumb_%d.png", "Zub_Closet_Item_Cap_Thumb_%d.png", 15, {0, 7}, kAboveFrame, T::Random, kNone, true, false},
    {&P::Closet_Item_Cloth_A_Thumbs, &P::Closet_Color_Cloth_A_Thumbs, cat::Cloth, "Zub_Item_Cloths_1_Thumb_%d.png", "Zub_Item_Cloths_1_Thumb_%d.png", 15, {0, 0}, kAboveFrame, T::Palette, kNone, true, false},
    {&P::Closet_Item_Cloth_B_Thumbs, &P::Closet_Color_Cloth_B_Thumbs, cat::Cloth, "Zub_Item_Cloths_2_Thumb_%d.png", "Zub_Item_Cloths_2_Thumb_%d.png", 15, {0, 0}, 0, T::None, kNone, false, false},
    {&P::Closet_Item_Body_Thumbs, &P::Closet_Color_Body_Thumbs, cat::Color, "Closet_body.png", "Closet_body.png", 15, {0, 0}, 5, T::Fixed, kCyan, false, false},
    {&P::Closet_Item_Eye_L_Thumbs, &P::Closet_Color_Eye_L_Thumbs, cat::Color, "Zub_eye_closet.png", "Zub_eye_closet.png", 15, {-23, 10}, 7, T::None, kNone, false, true},
    {&P::Closet_Item_Eye_R_Thumbs, &P::Closet_Color_Eye_R_Thumbs, cat::Color, "Zub_eye_closet.png", "Zub_eye_closet.png", 15, {23, 10}, 7, T::None, kNone, false, false},
    {&P::Closet_Item_Ear_Thumbs, &P::Closet_Color_Ear_Thumbs, cat::Color, "Closet_ear.png", "Closet_ear.png", 15, {0, 0}, 7, T::Fixed, kCyan, false, false},
    {&P::Closet_Item_Nose_Thumbs, &P::Closet_Color_Nose_Thumbs, cat::Color, "Closet_nose.png", "Closet_nose.png", 15, {0, 0}, 7, T::None, kNone, false, false},
    {&P::Closet_Item_Smile_Thumbs, &P::Closet_Color_Smile_Thumbs, cat::Color, "Closet_smile.png", "Closet_smile.png", 15, {0, 0}, 7, T::None, kNone, false, false},
    {&P::Closet_Item_Costume_Thumbs, &P::Closet_Color_Costume_Thumbs, cat::Costume, "Zub_costume0%d.png", "Zub_costume01.png", 7, {0, 0}, kAboveFrame, T::Palette, kNone, true, false},
    {&P::Closet_Item_Ears_Thumbs, &P::Closet_Color_Ears_Thumbs, cat::Ears, "Zub_ear0%d.png", "Zub_ear01.png", 9, {0, 5}, kAboveFrame, T::Fixed, kCyan, true, false},
    {&P::Closet_Item_Eyeballs_Thumbs, &P::Closet_Color_Eyeballs_Thumbs, cat::Eye_Color, "Zub_eyeballs_color.png", "Zub_eyeballs_color.png", 15, {0, 0}, 0, T::None, kNone, false, false},
    {&P::Closet_Item_Eye_Dot_Thumbs, &P::Closet_Color_Eye_Dot_Thumbs, cat::Eye_Color, "Zub_eye_dot_color.png", "Zub_eye_dot_color.png", 15, {0, 0}, 0, T::Palette, kNone, false, false},
    {&P::Closet_Item_Eyelashes_Thumbs, &P::Closet_Color_Eyelashes_Thumbs, cat::Eyelashes, "Zub_eye-l0%d.png", "Zub_eye-l01.png", 9, {0, 0}, 0, T::None, kNone, true, false},
    {&P::Closet_Item_Eyelashes_Eyeballs_Thumbs, &P::Closet_Color_Eyelashes_Eyeballs_Thumbs, cat::Eyelashes, "Zub_eyelashes_eyeballs.png", "Zub_eyelashes_eyeballs.png", 9, {0, 0}, 0, T::None, kNone, false, false},
    {&P::Closet_Item_Eye_Smile_Thumbs, &P::Closet_Color_Eye_Smile_Thumbs, cat::Eyelashes, "Zub_eye-smile.png", "Zub_eye-smile.png", 9, {0, 0}, 0, T::None, kNone, false, false},
    {&P::Closet_Item_Face_Thumbs, &P::Closet_Color_Face_Thumbs, cat::Face, "Zub_face0%d.png", "Zub_face01.png", 9, {0, 0}, 0, T::Random, kNone, true, false},
    {&P::Closet_Item_Goggles_Eyes_Thumbs, &P::Closet_Color_Goggles_Eyes_Thumbs, cat::Goggles, "Zub_eyes_GLASSES.png", "Zub_eyes_GLASSES.png", 9, {0, 0}, 0, T::None, kNone, false, false},
    {&P::Closet_Item_Goggles_Thumbs, &P::Closet_Color_Goggles_Thumbs, cat::Goggles, "Zub_glasses0%d.png", "Zub_glasses01.png", 9, {0, 0}, 0, T::Random, kNone, true, false},
    {&P::Closet_Item_Hair_Thumbs, &P::Closet_Color_Hair_Thumbs, cat::Hair, "Zub_Item_Hair%d.png", "Zub_Item_Hair1.png", 11, {-2, 10}, kAboveFrame, T::Random, kNone, true, false},
    {&P::Closet_Item_Muffler_Thumbs, &P::Closet_Color_Muffler_Thumbs, cat::Muffler, "Zub_muffler0%d.png", "Zub_muffler01.png", 6, {-8, -3}, kAboveFrame, T::Fixed, kDark, true, false},
    {&P::Closet_Item_Mustache_Thumbs, &P::Closet_Color_Mustache_Thumbs, cat::Mustache, "Zub_Item_Mustache%d.png", "Zub_Item_Mustache1.png", 15, {0, 0}, kAboveFrame, T::Fixed, kDark, true, false},
    {&P::Closet_Item_Nose_Wear_Thumbs, &P::Closet_Color_Nose_Wear_Thumbs, cat::Nose, "Zub_nose0%d.png", "Zub_nose02.png", 6, {1.5f, -3}, kAboveFrame, T::Fixed, kCyan, true, false},
    {&P::Closet_Item_Pattern_Thumbs, &P::Closet_Color_Pattern_Thumbs, cat::Pattern, "Zub_Item_Pattern%d.png", "Zub_Item_Pattern1.png", 10, {0, 0}, kAboveFrame, T::Fixed, {200, 0, 0}, true, false},
    {&P::Closet_Item_Tail_Thumbs, &P::Closet_Color_Tail_Thumbs, cat::Tail, "Zub_Item_Tail%d.png", "Zub_Item_Tail1.png", 10, {15, -10}, 0, T::Palette, kNone, true, false},
    {&P::Closet_Item_Wings_Thumbs, &P::Closet_Color_Wings_Thumbs, cat::Wings, "Zub_Item_Wings%d.png", "Zub_Item_Wings1.png", 14, {0, 0}, 0, T::Fixed, {0, 255, 250}, true, false},
}};
// clang-format on

} // namespace

// The span points at static storage, so it may be kept. Each row's Item_Slots equals the item
// count of its category in clothes(); change both together. Pictures with "0%d" suit at most nine
// items: the ninth ears are "Zub_ear09.png", but a tenth would ask for "Zub_ear010.png". Each
// category except COLOR and EYE COLOR has exactly one row with Carries_Colour set; Cloth has two
// rows, and only its first carries the colour.
std::span<const Preview_Family> families() { return kFamilies; }

// False for COLOR itself, whose own six rows already make up the pet.
bool showsSmallPet(int category) { return category == cat::Pattern || category == cat::Ears; }

} // namespace zubcloset

#pragma once
// The fixed terms of the clothes and room-decoration catalogues: how many items and colours each
// category has, each item's unlock level, price and early-unlock cost, and the two palettes.
// Plain data, so the rules and the tests read the same tables the home does.
#include "home/ZubTypes.h"

#include <engine/Color.h>

#include <array>
#include <vector>

namespace zubcatalogue {

// Closet categories, numbered as the closet counts them (1..16).
enum Closet_Category_No {
    Color = 1, Pattern, Eye_Color, Nose, Goggles, Eyelashes, Mustache, Face, Hat, Hair, Costume, Ears, Cloth,
    Tail, Wings, Muffler
};
inline constexpr int kClosetCategories = 16;

// Decoration categories (1..5).
enum Decor_Category_No { Floor = 1, Floor_Decoration, Rug, Wall, Wall_Decoration };
inline constexpr int kDecorCategories = 5;

inline constexpr int kPaletteColours = 15;
// Every eye colour costs the same; the eye colours have no rows of their own.
inline constexpr int kEyeColorPrice = 200;

// One category's shape and rows. For COLOR and EYE COLOR the "items" are the 15 colours, each
// with a single colour of its own; EYE COLOR has no rows.
struct Category_Terms {
    int Items = 0;
    int Colours = 0;
    std::vector<Catalogue_Row> Rows;
};

// Category c (1..16) is entry c - 1.
const std::array<Category_Terms, kClosetCategories>& clothes();
// Category c (1..5) is entry c - 1.
const std::array<Category_Terms, kDecorCategories>& decorations();

// The decoration category (1..5) of a room slot in the order of its store keys (0 floor, 1 and 2
// floor decorations, 3 rug, 4 wall, 5 and 6 wall decorations); -1 outside 0..6.
int decorCategoryOfSlot(int slot);

// A block shaped after the terms, every flag clear, rows filled or left empty.
Catalogue_Block makeBlock(const std::vector<Category_Terms>& terms, bool withRows);
Catalogue_Block clothesBlock(bool withRows);
Catalogue_Block decorBlock(bool withRows);

// Clothes colour c of every category, body colour and eye colour.
const std::array<engine::Color3B, kPaletteColours>& itemColors();
// Room colours: entries 0..9 floors, 10..19 walls.
const std::array<engine::Color3B, 20>& roomColors();

} // namespace zubcatalogue

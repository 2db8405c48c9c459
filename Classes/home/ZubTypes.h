#pragma once
// Small records the pet home keeps per catalogue item, per worn category and per decorated slot.
#include <cstdint>
#include <vector>

// One colour of one catalogue item: unlocked (by level or early) and bought.
struct Colour_Flags {
    std::uint8_t Unlocked = 0;
    std::uint8_t Bought = 0;
};

// Fixed terms of one catalogue item.
struct Catalogue_Row {
    std::int32_t Unlock_Level = 0;
    std::int32_t Price = 0;
    std::int32_t Unlock_Cost = 0;
};

// One catalogue category: flags indexed [item][colour], and one row per item.
struct Catalogue_Category {
    std::vector<std::vector<Colour_Flags>> Flags;
    std::vector<Catalogue_Row> Rows;
};

// Every category of one catalogue (16 for clothes, 5 for room decoration), in category order.
using Catalogue_Block = std::vector<Catalogue_Category>;

// What the pet wears in one closet category.
struct Wear_Record {
    bool Is_Worn = false;
    int Worn_Item = 0;
    int Worn_Color = 0;
};

// What is placed in one decoration slot of one room.
struct Saved_Decor_Record {
    bool Is_Saved = false;
    int Saved_Item = 0;
    int Saved_Color = 0;
};

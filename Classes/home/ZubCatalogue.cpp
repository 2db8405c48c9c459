/*
 * Holds the item tables of the closet and the room decorations and turns them into blocks of flags
 * that a caller can own and change. Each table is a function-local static, built on the first call
 * and then handed out by const reference, so callers share one copy. The category's position in
 * its table is its number less one, and the item's position in the columns is its index, so the
 * order of the entries is part of the data. The block makers read a table's terms, size the flags
 * from them and copy the rows only on request.
 */
#include "home/ZubCatalogue.h"

#include <cstddef>
#include <iterator>

namespace zubcatalogue {
namespace {

using Levels = std::vector<int>;

// Rows from three columns of equal length: unlock levels, prices, unlock costs.
std::vector<Catalogue_Row> rows(const Levels& levels, const Levels& prices, const Levels& costs) {
    std::vector<Catalogue_Row> out;
    // Stops at the shortest column, so a missing number drops the last rows without an error: 15
    // levels with 14 prices give 14 rows. Keep the three lists the same length when adding an
    // item.
    for (std::size_t i = 0; i < levels.size() && i < prices.size() && i < costs.size(); ++i)
        out.push_back({levels[i], prices[i], costs[i]});
    return out;
}

// Takes the item count from the rows actually built, so Items and Rows agree for any category made
// here. An entry that needs items without rows has to be written out by hand, as the eye colours
// are.
Category_Terms items(int colours, const Levels& levels, const Levels& prices, const Levels& costs) {
    auto r = rows(levels, prices, costs);
    // The size is read before the vector is moved from, because a braced list is evaluated left to
    // right.
    return {int(r.size()), colours, std::move(r)};
}

} // namespace

const std::array<Category_Terms, kClosetCategories>& clothes() {
    // The array's size is fixed by the category count: an extra entry does not compile, but a
    // missing one leaves an empty category at the end, with 0 items and 0 colours. An entry
    // inserted in the middle renumbers those after it.
    static const std::array<Category_Terms, kClosetCategories> table{{
        // COLOR: one row per colour.
        items(1, {0, 0, 4, 4, 8, 8, 8, 8, 8, 8, 12, 12, 12, 18, 18},
              {0, 0, 320, 320, 300, 300, 300, 300, 300, 300, 300, 300, 300, 600, 600},
              {0, 0, 200, 200, 620, 620, 620, 620, 620, 620, 900, 900, 900, 1380, 1380}),
        items(15, {0, 0, 0, 0, 0, 0, 26, 29, 33, 48}, {300, 300, 400, 400, 600, 500, 700, 700, 400, 800},
              {0, 0, 0, 0, 0, 0, 2170, 2370, 2390, 3520}),
        // EYE COLOR: 15 colours, priced by kEyeColorPrice.
        {15, 1, {}},
        items(15, {10, 20, 22, 30, 36, 44}, {200, 300, 400, 800, 1000, 1200}, {860, 1000, 1440, 2340, 2600, 3280}),
        items(15, {0, 0, 0, 0, 18, 23, 25, 28, 47}, {1200, 1200, 700, 1400, 1660, 600, 200, 800, 1200},
              {0, 0, 0, 0, 2000, 1720, 2410, 2120, 3530}),
        items(15, {0, 0, 20, 22, 27, 35, 38, 42, 45}, {200, 200, 300, 200, 400, 500, 600, 650, 700},
              {0, 0, 1460, 1580, 1970, 2550, 2770, 2800, 3000}),
        items(15, {0, 0, 12, 23, 26, 28, 34, 38, 41, 45, 46, 47, 49, 51, 53},
              {800, 800, 800, 800, 800, 800, 800, 800, 800, 700, 700, 800, 800, 900, 1000},
              {0, 0, 1000, 1770, 1980, 2120, 2540, 2820, 3030, 3290, 3300, 3450, 3610, 3850, 4000}),
        items(15, {14, 16, 19, 21, 25, 29, 33, 34, 37}, {700, 500, 700, 500, 1000, 1000, 1000, 1300, 1000},
              {1120, 1220, 1470, 1570, 1950, 2230, 2510, 2640, 2790}),
        items(15, {6, 6, 9, 12, 17, 17, 20, 21, 24, 28, 28, 28, 30, 32, 32},
              {580, 580, 790, 600, 1200, 1700, 1800, 1200, 600, 1000, 1000, 1400, 700, 1200, 3000},
              {800, 800, 800, 980, 1430, 1530, 1760, 1710, 1800, 2160, 2160, 2240, 2240, 2480, 2840}),
        items(15, {0, 0, 6, 6, 8, 8, 11, 13, 14, 22, 26}, {400, 400, 200, 200, 500, 500, 500, 500, 500, 600, 600},
              {0, 0, 460, 460, 660, 660, 870, 1110, 1080, 1660, 1940}),
        items(15, {22, 25, 35, 43, 54, 57, 60}, {2000, 3000, 2000, 2000, 1200, 1400, 1500},
              {1940, 2350, 2850, 3410, 4020, 4500, 4720}),
        items(15, {15, 16, 18, 19, 23, 23, 23, 24, 25}, {300, 1500, 700, 1600, 1100, 1100, 1200, 1500, 500},
              {1110, 1420, 1400, 1650, 1830, 1830, 1850, 1980, 1850}),
        items(15, {0, 0, 0, 0, 9, 10, 12, 14, 16, 17, 18, 18, 18, 19, 20},
              {200, 200, 200, 300, 1000, 150, 300, 700, 400, 1000, 500, 700, 900, 500, 1000},
              {0, 0, 0, 0, 830, 730, 900, 1120, 1200, 1390, 1360, 1400, 1440, 1430, 1600}),
        items(15, {20, 23, 26, 31, 34, 36, 39, 42, 55, 57}, {100, 700, 800, 1000, 1200, 800, 1200, 800, 300, 500},
              {1000, 1750, 1980, 2370, 2620, 2680, 2970, 3100, 3910, 4200}),
        items(15, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53},
              {1500, 2800, 3600, 4200, 4200, 4400, 4400, 4800, 4800, 4900, 4900, 5000, 5000, 5000},
              {3000, 3570, 3940, 4340, 4400, 4400, 4600, 4600, 5000, 5000, 5000, 5200, 5200, 5600}),
        items(15, {20, 22, 23, 25, 29, 30}, {700, 850, 910, 990, 1100, 1500}, {2200, 2500, 2800, 3100, 3250, 3500}),
    }};
    return table;
}

// The result counts from 1, so subtract 1 to index decorations(): slot 4 gives category 4, whose
// terms are entry 3. Test for -1 before doing so.
int decorCategoryOfSlot(int slot) {
    // Slots that share a category repeat it, so slots 1 and 2 both give 2 and slots 5 and 6 both
    // give 5.
    static constexpr int kCategories[] = {Floor, Floor_Decoration, Floor_Decoration, Rug, Wall, Wall_Decoration, Wall_Decoration};
    return slot >= 0 && slot < int(std::size(kCategories)) ? kCategories[slot] : -1;
}

const std::array<Category_Terms, kDecorCategories>& decorations() {
    // Rows stand in item order, which is not always level order: in the fourth category the sixth
    // item opens at level 23 and the seventh at 18. Code looking for the items of a level has to
    // check every row, not stop at the first higher one.
    static const std::array<Category_Terms, kDecorCategories> table{{
        items(10, {0, 13, 15, 16, 21, 26, 36, 38, 46, 57}, {500, 800, 300, 1000, 1200, 2000, 2000, 1000, 2000, 1800},
              {0, 1070, 1110, 1320, 1710, 2220, 2920, 2510, 3620, 4350}),
        items(15, {0, 6, 9, 12, 14, 22, 24, 29, 31, 59}, {500, 200, 800, 300, 500, 1000, 800, 800, 800, 1000},
              {0, 460, 790, 900, 1080, 1740, 1840, 2190, 2330, 4330}),
        items(15, {0, 0, 8, 10, 15, 20, 22, 23, 25, 28, 30, 33, 37, 40},
              {200, 300, 400, 600, 600, 700, 600, 800, 1100, 1300, 1000, 1200, 1500, 1300},
              {0, 0, 640, 820, 1170, 1540, 1660, 1770, 1970, 2220, 2300, 2550, 2890, 3060}),
        items(10, {0, 0, 10, 13, 13, 23, 18, 21, 28, 33}, {500, 1000, 300, 1000, 1000, 1500, 1200, 700, 1400, 2000},
              {0, 0, 760, 1110, 1110, 1910, 1500, 1610, 2240, 2710}),
        items(15, {0, 8, 13, 15, 19, 21, 22, 34, 42}, {500, 1500, 1000, 800, 900, 800, 600, 1200, 1600},
              {0, 860, 1110, 1210, 1510, 1630, 1660, 2620, 3260}),
    }};
    return table;
}

// Gives one category per entry of the terms, in the same order; empty terms give an empty block.
Catalogue_Block makeBlock(const std::vector<Category_Terms>& terms, bool withRows) {
    Catalogue_Block block;
    for (const Category_Terms& t : terms) {
        Catalogue_Category category;
        // Flags are indexed by item, then by colour, both from 0. The second closet category, with
        // 10 items in 15 colours, gets 10 lists of 15, while the first gets 15 lists of one.
        category.Flags.assign(std::size_t(t.Items), std::vector<Colour_Flags>(std::size_t(t.Colours)));
        // A copy, so changing the block's rows leaves the shared table as it was. The eye colours
        // stay without rows even when rows are asked for, so don't use the row count as the item
        // count.
        if (withRows) category.Rows = t.Rows;
        block.push_back(std::move(category));
    }
    return block;
}

Catalogue_Block clothesBlock(bool withRows) {
    // The braces copy the array into a temporary vector, which lasts until makeBlock returns; the
    // block keeps no reference to it.
    return makeBlock({clothes().begin(), clothes().end()}, withRows);
}

Catalogue_Block decorBlock(bool withRows) {
    return makeBlock({decorations().begin(), decorations().end()}, withRows);
}

const std::array<engine::Color3B, kPaletteColours>& itemColors() {
    static const std::array<engine::Color3B, kPaletteColours> palette{{
        {255, 30, 30}, {255, 130, 65}, {255, 175, 45}, {255, 240, 40}, {220, 255, 60},
        {140, 250, 20}, {60, 255, 135}, {55, 255, 225}, {40, 185, 210}, {65, 150, 255},
        {65, 70, 255}, {160, 115, 230}, {220, 70, 255}, {255, 70, 190}, {255, 70, 115},
    }};
    return palette;
}

const std::array<engine::Color3B, 20>& roomColors() {
    // Floors and walls have 10 colours each, so a wall colour needs 10 added to its index: colour
    // 3 is entry 3 (185, 255, 115) for a floor and entry 13 (64, 255, 0) for a wall.
    static const std::array<engine::Color3B, 20> palette{{
        {255, 0, 0}, {255, 190, 60}, {255, 255, 40}, {185, 255, 115}, {95, 255, 175},
        {100, 180, 255}, {205, 155, 255}, {255, 155, 205}, {50, 150, 255}, {100, 50, 0},
        {255, 0, 0}, {255, 127, 0}, {255, 255, 0}, {64, 255, 0}, {0, 255, 127},
        {51, 255, 255}, {0, 128, 255}, {64, 0, 255}, {204, 51, 255}, {255, 51, 153},
    }};
    return palette;
}

} // namespace zubcatalogue

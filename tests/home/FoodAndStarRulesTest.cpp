// The food catalogue's numberings and label reading, and the star step's bands.
#include "home/FoodCatalogue.h"
#include "home/StarSteps.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Types and slots run in different orders: global 6 is type 2, index 0, but slot 27. Each type is
// tested at its first and last food, where an off-by-one would show.
TEST(FoodCatalogueTest, NumberingsMeetAtTheTypeBoundaries) {
    struct Case {
        int global, type, index, slot;
    };
    // Slots: meals 0-5, fruits 6-10, sweets 11-21, veggies 22-26, drinks 27-32.
    const Case cases[] = {
        {0, 1, 0, 0},   {5, 1, 5, 5},   {6, 2, 0, 27},  {11, 2, 5, 32}, {12, 3, 0, 6},
        {16, 3, 4, 10}, {17, 4, 0, 22}, {21, 4, 4, 26}, {22, 5, 0, 11}, {32, 5, 10, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.global);
        EXPECT_EQ(food::Type_Of(c.global), c.type);
        EXPECT_EQ(food::Index_Of(c.global), c.index);
        EXPECT_EQ(food::Global_Of(c.type, c.index), c.global);
        EXPECT_EQ(food::Unlock_Slot(c.type, c.index), c.slot);
    }
    // A number below the range falls into the first type.
    EXPECT_EQ(food::Type_Of(-3), 1);

    // The set drops duplicates, so 33 entries from 0 to 32 prove that every slot is used exactly
    // once.
    std::set<int> slots;
    for (int g = 0; g < food::kFoodCount; ++g) slots.insert(food::Unlock_Slot(food::Type_Of(g), food::Index_Of(g)));
    EXPECT_EQ(slots.size(), 33u);
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), 32);
}

TEST(FoodCatalogueTest, FirstFoodOfEveryTypeIsFreeToUnlock) {
    for (int type = 1; type <= food::kTypeCount; ++type) {
        const auto& row = food::Row(food::Global_Of(type, 0));
        EXPECT_EQ(row.Level, 0) << row.Name;
        EXPECT_EQ(row.Unlock_Cost, 0) << row.Name;
    }
    EXPECT_STREQ(food::Row(24).Name, "CHOCOLATE BAR");
    EXPECT_EQ(food::Row(24).Food_Gain, 0);
    EXPECT_EQ(food::Row(32).Unlock_Cost, 6300);
}

TEST(FoodCatalogueTest, LabelNumbersReadBack) {
    struct Case {
        const char* text;
        int number;
    };
    // Reading stops at the first character that is no digit, gives 0 when there is no number, and
    // holds at the largest int on overflow.
    const Case cases[] = {{"+16", 16}, {"+0", 0}, {"17", 17}, {"1500", 1500}, {"12 coins", 12},
                          {"", 0},     {"UNLOCK", 0}, {"-10", -10}, {"99999999999", 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(food::Read_Label_Number(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(food::Read_Label_Number(food::Gain_Text(40)), 40);
    EXPECT_EQ(food::Read_Label_Number(food::Level_Text(23)), 23);
}

TEST(StarStepTest, StepShrinksWithTheLevel) {
    struct Case {
        int level;
        float from, to;
    };
    // Level 10 moves by only 0.3 from 99.5, although levels 6 and 15 move by 1 from 10 and 99.
    // Sums are made in double and rounded once to float, since the comparison is exact.
    const Case cases[] = {
        {0, 0, 4},
        {1, 96, 100},
        {1, 100, 104},
        {2, 50, 52},
        {5, 99.5f, 101.5f},
        {6, 10, 11},
        {10, 99.5f, float(99.5 + 0.3)},
        {15, 99, 100},
        {16, 0, float(0.0 + 0.6)},
        {35, 99.5f, float(99.5 + 0.3)},
        {36, 50, float(50.0 + 0.3)},
        {120, 99.9f, float(double(99.9f) + 0.3)},
    };
    for (const Case& c : cases) EXPECT_EQ(Star_Step(c.level, c.from), c.to) << "level " << c.level << " from " << c.from;
}

// How many steps from an empty bar until one passes 100 (that step raises the level).
int stepsToLevelUp(int level) {
    float bar = 0;
    // The cap ends the loop if a step stops moving the bar; the -1 then matches no expected count.
    for (int steps = 1; steps < 10000; ++steps) {
        bar = Star_Step(level, bar);
        if (bar > 100) return steps;
    }
    return -1;
}

TEST(StarStepTest, TheBarFillsExactlyAndTheNextStepLevelsUp) {
    // Exactly 100 is not yet a level-up: 25 steps of 4 fill the bar and the 26th passes it.
    // Likewise 50 steps of 2, or 100 of 1, need one more.
    EXPECT_EQ(stepsToLevelUp(1), 26);
    EXPECT_EQ(stepsToLevelUp(3), 51);
    EXPECT_EQ(stepsToLevelUp(10), 101);
}

} // namespace

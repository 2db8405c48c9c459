/*
 * Checks the sorting game's rules without a scene: judging a swipe, placing baskets and foods,
 * drawing new kinds, moving the column and paying coins. The column is a ring of fixed items in
 * which only the front index moves, so an item's slot is worked out from that index. Kinds and
 * arrangements count from 1, places and slots from 0.
 */
#include "minigames/SortTheTool/SortTheToolRules.h"

#include <engine/Clock.h>

#include <gtest/gtest.h>

#include <set>

using namespace sortthetool;

TEST(SortTheToolRulesTest, SwipesCountTowardTheBasketsSide) {
    struct Case { float d, basketX; Swipe want; };
    const Case cases[] = {
        {-5, 164, Swipe::Correct}, {5, 164, Swipe::Wrong}, {5, 604, Swipe::Correct},
        {-5, 604, Swipe::Wrong}, {0.05f, 604, Swipe::None}, {-0.05f, 164, Swipe::None},
    };
    for (const auto& c : cases) EXPECT_EQ(Judge_Swipe(c.d, c.basketX), c.want) << c.d << " " << c.basketX;
}

TEST(SortTheToolRulesTest, ArrangementsPutTheirFirstTwoKindsOnTheLowerBaskets) {
    for (int a = 1; a <= 6; ++a) {
        const auto& row = Arrangement(a);
        const std::set<int> lower{row.Basket_At_Place[0], row.Basket_At_Place[1]};
        EXPECT_EQ(lower, (std::set<int>{row.Kind_Order[0], row.Kind_Order[1]})) << a;
        for (int kind : row.Initial_Column) EXPECT_TRUE(lower.count(kind)) << a;
    }
    // The one arrangement whose first kind stands on the right.
    EXPECT_EQ(Arrangement(6).Kind_Order[0], 3);
    EXPECT_EQ(Arrangement(6).Basket_At_Place[1], 3);
}

TEST(SortTheToolRulesTest, NewFoodsComeOnlyFromTheKindsInPlay) {
    engine::SeededRandom random(5);
    const auto& row = Arrangement(1);
    std::set<int> two, four;
    // With two kinds in play only the first two of the arrangement's order may appear; 400 draws
    // are plenty to meet each allowed kind.
    for (int i = 0; i < 400; ++i) {
        two.insert(Draw_Kind(random, row, 2));
        four.insert(Draw_Kind(random, row, 4));
    }
    EXPECT_EQ(two, (std::set<int>{1, 2}));
    EXPECT_EQ(four, (std::set<int>{1, 2, 3, 4}));
}

TEST(SortTheToolRulesTest, TheRingMovesDownOneSlotASort) {
    int front = 5;
    const int fronts[] = {4, 3, 2, 1, 0, 5};
    for (int want : fronts) {
        // Whatever sorted goes to the top; the food above the front takes the target.
        EXPECT_EQ(Slot_After_Sort(front, front), 0);
        EXPECT_EQ(Slot_After_Sort(Next_Front(front), front), kColumnSize - 1);
        std::set<int> slots;
        for (int item = 0; item < kColumnSize; ++item) slots.insert(Slot_After_Sort(item, front));
        // Six different slots for six items mean that no two foods share a place and no place is
        // left empty.
        EXPECT_EQ(slots.size(), std::size_t(kColumnSize));
        front = Next_Front(front);
        EXPECT_EQ(front, want);
    }
}

TEST(SortTheToolRulesTest, LandingPointsAndCoins) {
    // Each kind lands at its own offset from the basket: kind 1 goes 10 to the left, so 164 gives
    // 154, and kind 2 goes 20 to the right.
    EXPECT_FLOAT_EQ(Landing_Point(1, {164, 260}).x, 154);
    EXPECT_FLOAT_EQ(Landing_Point(1, {604, 260}).y, 220);
    EXPECT_FLOAT_EQ(Landing_Point(2, {604, 500}).x, 624);
    EXPECT_FLOAT_EQ(Landing_Point(3, {604, 260}).y, 220);
    EXPECT_FLOAT_EQ(Landing_Point(4, {604, 260}).x, 614);
    EXPECT_EQ(Coins_For_Score(8), 2);
    EXPECT_EQ(Coins_For_Score(2), 0);
}

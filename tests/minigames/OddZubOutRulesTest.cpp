/*
 * Checks the rules of the odd-one-out game with no scene behind them: grid size by level, cell
 * positions, random face picks, and the round that decides what a tap is worth. A round is driven
 * by a deal followed by taps, and its flags and score carry over from one deal to the next.
 */
#include "minigames/OddOneOut/OddZubOutRules.h"

#include <engine/Clock.h>

#include <gtest/gtest.h>

#include <set>

using namespace oddzubout;

TEST(OddZubOutRulesTest, GridGrowsWithCorrectAnswers) {
    // The levels sit on both sides of each change: 4 still gives 2 by 2, 5 gives 4 by 4, 9 gives 5
    // by 5, and 40 shows that growth stops there.
    const std::pair<int, int> cases[] = {{1, 2}, {4, 2}, {5, 4}, {8, 4}, {9, 5}, {40, 5}};
    for (auto [level, size] : cases) EXPECT_EQ(Grid_Size_For_Level(level), size) << "level " << level;
}

TEST(OddZubOutRulesTest, LayoutsRunRowByRowFromTheTop) {
    for (int n : {2, 4, 5}) ASSERT_EQ(Grid_Layout(n).size(), std::size_t(n * n));
    EXPECT_TRUE(Grid_Layout(3).empty());
    const auto five = Grid_Layout(5);
    EXPECT_FLOAT_EQ(five.front().x, 87);
    EXPECT_FLOAT_EQ(five.front().y, 735);
    EXPECT_FLOAT_EQ(five[4].x, 688);   // end of the top row
    EXPECT_FLOAT_EQ(five[5].y, 605);   // start of the second
    EXPECT_FLOAT_EQ(five.back().y, 215);
}

TEST(OddZubOutRulesTest, FacesAlwaysDifferAndTheOddCellCanBeAnywhere) {
    // The fixed seed makes the 2000 draws repeatable, so finding all 16 cells cannot fail by
    // chance on some runs.
    engine::SeededRandom random(7);
    std::set<int> oddCells;
    for (int i = 0; i < 2000; ++i) {
        const Face_Pick pick = Generate_Random_Character(random, 16);
        ASSERT_NE(pick.Main_Face, pick.Odd_Face);
        ASSERT_GE(pick.Main_Face, 1);
        ASSERT_LE(pick.Odd_Face, kFaceCount);
        ASSERT_GE(pick.Odd_Cell, 1);
        ASSERT_LE(pick.Odd_Cell, 16);
        oddCells.insert(pick.Odd_Cell);
    }
    EXPECT_EQ(oddCells.size(), 16u);
}

TEST(OddZubOutRulesTest, ATapEndsTheTurnAndOnlyACorrectOneScores) {
    Round round;
    round.deal(2, {3, 1, 2});
    EXPECT_EQ(round.tap(false, false), Tap_Outcome::Ignored);   // beside the grid
    EXPECT_EQ(round.tap(true, true), Tap_Outcome::Correct);
    EXPECT_EQ(round.Game_Score, 1);
    EXPECT_EQ(round.Grid_Level, 2);
    EXPECT_EQ(round.tap(true, true), Tap_Outcome::Ignored);     // until the next grid
    round.deal(2, {1, 4, 5});
    EXPECT_EQ(round.tap(true, true), Tap_Outcome::Ignored);     // taps not allowed again yet
    round.Is_Tap_Allowed = true;
    EXPECT_EQ(round.tap(false, true), Tap_Outcome::Wrong);
    EXPECT_EQ(round.Game_Score, 1);
    EXPECT_EQ(round.Grid_Level, 2);
    round.deal(2, {1, 4, 5});
    // Taps are allowed here so that only the game-over flag can explain the ignored tap.
    round.Is_Tap_Allowed = true;
    round.Is_Game_Over = true;
    EXPECT_EQ(round.tap(true, true), Tap_Outcome::Ignored);
}

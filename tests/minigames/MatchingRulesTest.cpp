/*
 * Checks how tiles find their neighbours, how a tap gathers a group of one colour, and the small
 * formulas for points, tints, placement and coins. The fixture lays out a pile in which no
 * neighbours match and then measures its gaps, which the neighbour lookups depend on. Tests
 * repaint a few tiles and call tap, which runs a new Colour_Walk over the board and returns the
 * cells it listed, while the walk's log lines gather in `said`.
 */
#include "minigames/TileMatching/MatchingRules.h"

#include <gtest/gtest.h>

namespace {

using namespace matching;

// A settled pile: tile (i, j) at column j, row i, 100 apart across and 90 up, in a red and green
// checkerboard (no two neighbours alike); tests paint groups cyan.
class BoardFixture : public ::testing::Test {
protected:
    Tile_Board board;
    std::vector<std::string> said;
    // Also called from inside a test to restore the checkerboard between two groups. It resets
    // positions, colours and gaps but leaves `said` as it is.
    void SetUp() override {
        for (int i = 0; i < kRows; ++i)
            for (int j = 0; j < kColumns; ++j) {
                board.Positions[i][j] = {50 + 100.f * j, 180 + 90.f * i};
                board.Colors[i][j] = (i + j) % 2 ? kRed : kGreen;
            }
        // Has to follow the loop, since the gaps are measured from the positions set there.
        board.Init_Box_Gap();
    }
    std::vector<Cell> tap(int i, int j) { return Colour_Walk(board, [this](const std::string& s) { said.push_back(s); }).Tap(i, j); }
};

TEST_F(BoardFixture, NeighboursComeFromPositionsNotIndices) {
    // Each gap is the spacing plus 2: 100 across gives 102, 90 up gives 92.
    EXPECT_FLOAT_EQ(board.Gap_Horizontal, 102);
    EXPECT_FLOAT_EQ(board.Gap_Vertical, 92);
    EXPECT_EQ(board.Get_Left(3, 3), (Cell{3, 2}));
    EXPECT_EQ(board.Get_Right(3, 3), (Cell{3, 4}));
    EXPECT_EQ(board.Get_Up(3, 3), (Cell{4, 3}));
    EXPECT_EQ(board.Get_Down(3, 3), (Cell{2, 3}));
    EXPECT_EQ(board.Get_Left(3, 0), kNoCell);
    EXPECT_EQ(board.Get_Down(0, 5), kNoCell);

    // A tile lifted and dropped elsewhere is found where it lies now.
    std::swap(board.Positions[0][0], board.Positions[7][6]);
    // The swap moved tile (0, 0) to (650, 810), 100 to the right of tile (7, 5), so it is the
    // neighbour whatever its indices say.
    EXPECT_EQ(board.Get_Right(7, 5), (Cell{0, 0}));
    // Off by more than 10 to the side: not above; diagonals are never neighbours.
    board.Positions[4][3].x += 11;
    EXPECT_EQ(board.Get_Up(3, 3), kNoCell);
    EXPECT_EQ(board.Get_Right(2, 2), (Cell{2, 3}));

    Tile_Board unmeasured = board;
    unmeasured.Gap_Horizontal = unmeasured.Gap_Vertical = 0;
    // Zero gaps match no distance, so a board that was never measured reports no neighbours at
    // all.
    EXPECT_EQ(unmeasured.Get_Right(2, 2), kNoCell);
}

TEST_F(BoardFixture, ALoneTileOrAPairListsTooFewToScore) {
    EXPECT_EQ(tap(3, 3), (std::vector<Cell>{{3, 3}}));
    board.Colors[3][4] = board.Colors[3][3] = kCyan;
    // A tile is listed after the neighbours reached from it, so the tapped one comes last.
    EXPECT_EQ(tap(3, 3), (std::vector<Cell>{{3, 4}, {3, 3}}));
    // The log covers both taps, so a single entry also shows that the lone tile logged nothing.
    EXPECT_EQ(said, (std::vector<std::string>{"check_right3 4 "}));
}

TEST_F(BoardFixture, ARowOrAColumnOfThreeIsOneGroup) {
    for (auto [a, b] : {std::pair{Cell{3, 2}, Cell{3, 4}}, std::pair{Cell{2, 3}, Cell{4, 3}}}) {
        // Wipes the row painted in the first round; otherwise its cyan tiles would join the column
        // and the group would have five.
        SetUp();
        board.Colors[a.first][a.second] = board.Colors[b.first][b.second] = board.Colors[3][3] = kCyan;
        auto group = tap(3, 3);
        ASSERT_EQ(group.size(), 3u);
        EXPECT_EQ(group.back(), (Cell{3, 3}));
        EXPECT_NE(std::find(group.begin(), group.end(), a), group.end());
        EXPECT_NE(std::find(group.begin(), group.end(), b), group.end());
    }
    EXPECT_EQ(said.back(), "check_down2 3 ");  // up runs before down
}

TEST_F(BoardFixture, ASquareLoopsBackAndListsTheTappedTileTwice) {
    for (Cell c : {Cell{3, 3}, Cell{3, 4}, Cell{4, 3}, Cell{4, 4}}) board.Colors[c.first][c.second] = kCyan;
    auto group = tap(3, 3);
    // The walk goes round the square and reaches the tapped tile again before that tile is listed,
    // so four tiles give five entries. The size of the list is therefore not a count of distinct
    // tiles.
    EXPECT_EQ(group.size(), 5u);
    EXPECT_EQ(std::count(group.begin(), group.end(), Cell{3, 3}), 2);
}

TEST(MatchingRulesTest, PointsTintsPlacementAndCoins) {
    EXPECT_EQ(Entry_Points(0, 0), 10);
    EXPECT_EQ(Entry_Points(40, 2), 150);
    EXPECT_EQ(Entry_Points(41, 3), 10);
    EXPECT_EQ(Set_Color_Tint(0), kRed);
    EXPECT_EQ(Set_Color_Tint(6), kViolet);
    EXPECT_EQ(Set_Color_Tint(7), kCyan);
    EXPECT_EQ(First_Color(4), kRed);
    EXPECT_EQ(First_Color(5), kGreen);
    EXPECT_FLOAT_EQ(Placement_Point(1, 2).x, 320);
    EXPECT_FLOAT_EQ(Placement_Point(1, 2).y, 298);
    // The first coin needs more than 211 points.
    EXPECT_EQ(Matching_Coins(211), 0);
    EXPECT_EQ(Matching_Coins(212), 1);
}

} // namespace

/*
 * Checks how the bubble grid is laid out and what becomes of a shot. Tests set cells by hand, ask
 * findCatch which cell stops a shot at a given point, pass that cell to catchShot and compare the
 * result with the grid afterwards. A shot that flies past the top goes through loseShot instead.
 * In a cell, 0 means empty and other numbers are colours.
 */
#include "minigames/BubbleShooter/BubbleGridRules.h"

#include <engine/Clock.h>

#include <gtest/gtest.h>

using namespace bubbleshooter;

namespace {

Grid_Model emptyGrid() { return {}; }

// Cell_Exists must be asked first: odd rows are one cell shorter, so their last column is no cell
// at all.
int occupied(const Grid_Model& grid, int row) {
    int n = 0;
    for (int c = 0; c < kColumns; ++c)
        if (Cell_Exists(c, row) && grid.type({c, row}) != 0) ++n;
    return n;
}

} // namespace

TEST(BubbleGridRulesTest, AFreshGridHasSixFullRows) {
    engine::SeededRandom random(4);
    Grid_Model grid;
    grid.build(random);
    for (int r = 0; r < kRows; ++r) EXPECT_EQ(occupied(grid, r), r < 6 ? (r % 2 ? 12 : 13) : 0) << "row " << r;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < 6; ++r)
            if (Cell_Exists(c, r)) {
                // Five colours, numbered 1 to 5; a 0 here would be a hole in a full row.
                EXPECT_TRUE(grid.type({c, r}) >= 1 && grid.type({c, r}) <= 5);
            }
    EXPECT_FLOAT_EQ(Cell_Position(0, 0).x, 29.8f);
    EXPECT_FLOAT_EQ(Cell_Position(0, 0).y, 844.2f);
    // Odd rows are shifted right by half a cell, 29.8, and each row lies 59.6 below the one above.
    EXPECT_FLOAT_EQ(Cell_Position(0, 1).x, 59.6f);
    EXPECT_NEAR(Cell_Position(0, 1).y, 784.6f, 1e-3);
}

TEST(BubbleGridRulesTest, ThreeOfAColourPopAndWhatTheyHeldFalls) {
    Grid_Model grid = emptyGrid();
    grid.setType({0, 0}, 1);
    grid.setType({1, 0}, 1);
    grid.setType({1, 1}, 3);   // hangs from (1, 0) only
    // Between cell (0, 0) at (29.8, 844.2) and the free cell (0, 1) at (59.6, 784.6): the first
    // catches the shot and the second receives it.
    const engine::Vec2 p{44.7f, 814};
    const auto catching = grid.findCatch(p);
    ASSERT_TRUE(catching.has_value());
    EXPECT_EQ(*catching, (Cell{0, 0}));
    const Catch caught = grid.catchShot(*catching, p, 1);
    EXPECT_FALSE(caught.Lost);
    EXPECT_EQ(caught.Placed, (Cell{0, 1}));
    // The shot counts as one of the three. The ball that falls is listed apart and does not add to
    // Popped_Count.
    EXPECT_EQ(caught.Popped.size(), 3u);
    EXPECT_EQ(grid.Popped_Count(), 3);
    ASSERT_EQ(caught.Dropped.size(), 1u);
    EXPECT_EQ(caught.Dropped[0], (Cell{1, 1}));
    EXPECT_EQ(grid.type({1, 1}), 0);
}

TEST(BubbleGridRulesTest, TwoOfAColourStay) {
    Grid_Model grid = emptyGrid();
    grid.setType({0, 0}, 1);
    const engine::Vec2 p{44.7f, 814};
    const Catch caught = grid.catchShot(*grid.findCatch(p), p, 1);
    EXPECT_TRUE(caught.Popped.empty());
    EXPECT_EQ(grid.type({0, 1}), 1);
    EXPECT_EQ(grid.Popped_Count(), 0);
}

TEST(BubbleGridRulesTest, AShotAtAnEmptyTopRowIsLostAndScoresNothing) {
    Grid_Model grid = emptyGrid();
    // Ten pixels under an empty top-row cell, which catches a shot even with no ball in it. With
    // nothing there to stick to, the shot is lost and the cell stays empty.
    const engine::Vec2 p = Cell_Position(5, 0) + engine::Vec2{0, -10};
    const auto catching = grid.findCatch(p);
    ASSERT_TRUE(catching.has_value());
    const Catch caught = grid.catchShot(*catching, p, 2);
    EXPECT_TRUE(caught.Lost);
    EXPECT_EQ(grid.type(*catching), 0);
    EXPECT_EQ(grid.Popped_Count(), 0);
}

TEST(BubbleGridRulesTest, AShotWithNoFreeNeighbourTakesTheNearestFreeCell) {
    Grid_Model grid = emptyGrid();
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            if (Cell_Exists(c, r)) grid.setType({c, r}, 2);
    // The only free cell lies far from the shot at the top left, so a search of the neighbours
    // alone would fail. Colour 1 among balls of colour 2 also rules out a pop.
    grid.setType({6, 5}, 0);
    const engine::Vec2 p{29.8f, 830};
    const auto catching = grid.findCatch(p);
    ASSERT_TRUE(catching.has_value());
    const Catch caught = grid.catchShot(*catching, p, 1);
    EXPECT_FALSE(caught.Lost);
    EXPECT_EQ(caught.Placed, (Cell{6, 5}));
    EXPECT_EQ(grid.type({6, 5}), 1);
    EXPECT_EQ(grid.type({0, 0}), 2);   // the ball that caught it is still there
}

TEST(BubbleGridRulesTest, AShotPastTheTopRowEndsInAFreeCell) {
    const engine::Vec2 above{400, 1000};   // nearest top-row cells: 6, then 7, then 5
    // Lost at the nearest free top-row cell while there is one.
    Grid_Model grid = emptyGrid();
    Catch lost = grid.loseShot(above, 3);
    EXPECT_TRUE(lost.Lost);
    EXPECT_EQ(lost.Placed, (Cell{6, 0}));
    // A lost shot is not written to the grid, so the cell has to be filled by hand before the next
    // nearest one is tried.
    grid.setType({6, 0}, 1);
    lost = grid.loseShot(above, 3);
    EXPECT_TRUE(lost.Lost);
    EXPECT_EQ(lost.Placed, (Cell{7, 0}));
    EXPECT_EQ(grid.type({6, 0}), 1);
    // A full top row: the nearest ball catches the shot, which takes a free cell below it.
    for (int c = 0; c < kColumns; ++c) grid.setType({c, 0}, 1);
    const Catch placed = grid.loseShot(above, 3);
    EXPECT_FALSE(placed.Lost);
    // Row 1 is shifted by half a cell, so (6, 1) lies at x 417.2, 17.2 from the shot, while (5, 1)
    // at 357.6 is 42.4 away.
    EXPECT_EQ(placed.Placed, (Cell{6, 1}));
    EXPECT_EQ(grid.type({6, 1}), 3);
    EXPECT_EQ(grid.type({6, 0}), 1);
}

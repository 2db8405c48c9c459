#include "minigames/PetSlide/ZubSlideRules.h"

#include <engine/Clock.h>

#include <gtest/gtest.h>

using namespace zubslide;

namespace {
std::string show(const std::optional<Cell>& c) {
    return c ? "(" + std::to_string(c->Row) + ", " + std::to_string(c->Column) + ")" : "nothing";
}
std::string show(const std::optional<Slide_End>& end) {
    return end ? show(std::optional<Cell>(end->Target)) : "nothing";
}
} // namespace

TEST(ZubSlideRulesTest, SlidesInLayoutOne) {
    const Layout& one = Get_Stop_Type(1);
    struct Case { Cell from; Direction d; std::optional<Cell> want; bool toEdge = false; };
    const Case cases[] = {
        // The start cell holds a kind-4 corner: closed top and left.
        {{5, 2}, Direction::Up, std::nullopt},
        {{5, 2}, Direction::Left, std::nullopt},
        {{5, 2}, Direction::Right, Cell{5, 5}, true},
        {{5, 2}, Direction::Down, Cell{6, 2}, true},
        // Row 0 cannot go up.
        {{0, 4}, Direction::Up, std::nullopt},
        // Up column 2 from row 3: the drum at (4, 2) is behind; the kind-2 corner at (1, 2) is open below.
        {{3, 2}, Direction::Up, Cell{1, 2}},
        // Down column 2 from row 3: the drum at (4, 2) stops it at once, in its own cell.
        {{3, 2}, Direction::Down, Cell{3, 2}},
        // Left along row 2 from column 4: the drum at (2, 0) stops it in column 1.
        {{2, 4}, Direction::Left, Cell{2, 1}},
        // Right along row 4 from column 3: the kind-1 corner at (4, 5) is open on the left.
        {{4, 3}, Direction::Right, Cell{4, 5}},
        // Right along row 3 from column 0: the drum at (3, 3) stops it in column 2.
        {{3, 0}, Direction::Right, Cell{3, 2}},
    };
    for (const auto& c : cases) {
        const auto end = Slide_Target(c.from, c.d, one);
        EXPECT_EQ(show(end), show(c.want)) << "from (" << c.from.Row << ", " << c.from.Column << ") direction " << int(c.d);
        if (end) {
            EXPECT_EQ(end->To_Edge, c.toEdge) << "from (" << c.from.Row << ", " << c.from.Column << ") direction " << int(c.d);
        }
    }
}

TEST(ZubSlideRulesTest, SwipeDirections) {
    EXPECT_EQ(Swipe_Direction({0, 100}), Direction::Up);
    EXPECT_EQ(Swipe_Direction({10, -100}), Direction::Down);
    EXPECT_EQ(Swipe_Direction({-100, 20}), Direction::Left);
    EXPECT_EQ(Swipe_Direction({100, 0}), Direction::Right);
    EXPECT_EQ(Swipe_Direction({-80, 100}), Direction::Right);   // diagonal
}

TEST(ZubSlideRulesTest, CellsAndTheirNumbers) {
    EXPECT_FLOAT_EQ(Cell_Centre({5, 2}).x, 328);
    EXPECT_FLOAT_EQ(Cell_Centre({5, 2}).y, 243);
    EXPECT_EQ(Get_Row_No(243), 5);
    EXPECT_EQ(Get_Col_No(673 - 14), 5);
    EXPECT_EQ(Get_Col_No(400), 0);   // between columns
}

TEST(ZubSlideRulesTest, TheStarNeverAppearsUnderThePiece) {
    engine::SeededRandom random(11);
    const engine::Vec2 piece = Cell_Centre({5, 2});
    // A piece box reaching over the neighbouring cells on its row.
    const engine::Rect box(piece.x - 130, piece.y - 40, 260, 80);
    for (int i = 0; i < 500; ++i) {
        const Cell star = Generate_Star(random, piece, box);
        const engine::Vec2 c = Cell_Centre(star);
        ASSERT_FALSE(box.intersects(engine::Rect(c.x - 5, c.y - 5, 10, 10))) << star.Row << "," << star.Column;
    }
    // A box over the whole board still gives a cell, and does not hang.
    const Cell any = Generate_Star(random, piece, engine::Rect(0, 0, 768, 1024));
    EXPECT_GE(any.Row, 0);
}

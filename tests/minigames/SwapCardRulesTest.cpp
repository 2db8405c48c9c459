#include "minigames/CardSwap/SwapCardRules.h"

#include <engine/Clock.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace swapcard;

TEST(SwapCardRulesTest, SlotsRunFromBottomRightToTopLeft) {
    EXPECT_FLOAT_EQ(Slot_Position(0).x, 648);
    EXPECT_FLOAT_EQ(Slot_Position(0).y, 180);
    EXPECT_FLOAT_EQ(Slot_Position(3).y, 780);
    EXPECT_FLOAT_EQ(Slot_Position(4).x, 472);
    EXPECT_FLOAT_EQ(Slot_Position(15).x, 120);
    EXPECT_FLOAT_EQ(Slot_Position(15).y, 780);
}

TEST(SwapCardRulesTest, ShufflesArePermutations) {
    for (std::uint64_t seed : {1u, 2u, 99u}) {
        engine::SeededRandom random(seed);
        auto draw = RND_NO_GENERATOR(random);
        auto order = draw.Pair_Order;
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_GE(draw.Draws.size(), 8u);
        EXPECT_EQ(draw.Draws.front(), draw.Pair_Order.front());
        auto slots = RND_CARD_POSITION(random);
        std::sort(slots.begin(), slots.end());
        for (int c = 0; c < kCards; ++c) EXPECT_EQ(slots[c], c);
    }
}

TEST(SwapCardRulesTest, TwoCardsATurnAndOpenCardsTakeNoTouch) {
    Board board;
    EXPECT_FALSE(board.turn(-1, -1));    // beside the cards
    EXPECT_FALSE(board.turn(-1, 4));     // a card with no slot under the touch
    EXPECT_TRUE(board.turn(0, 4));
    EXPECT_FALSE(board.turn(0, 4));      // the first card again
    EXPECT_TRUE(board.turn(1, 6));
    EXPECT_FALSE(board.turn(2, 8));      // a third card while two are open
    EXPECT_EQ(board.judge(), Judgement::Mismatch);
    EXPECT_FALSE(board.Card_Open[4]);
    EXPECT_FALSE(board.Card_Open[6]);
    board.Is_Select_Allowed = true;
    EXPECT_TRUE(board.turn(0, 4));
    EXPECT_EQ(board.judge(), Judgement::None);   // one card is not judged
    EXPECT_TRUE(board.turn(5, 5));
    EXPECT_EQ(board.judge(), Judgement::Pair);
    EXPECT_TRUE(board.Card_Open[4] && board.Card_Open[5]);
    board.Is_Select_Allowed = true;
    EXPECT_FALSE(board.turn(5, 5));      // a found pair
}

TEST(SwapCardRulesTest, ScoreCountsEverySixteenthCard) {
    std::array<bool, kCards> open{};
    EXPECT_EQ(Score(open), 0);
    open.fill(true);
    EXPECT_EQ(Score(open), 20);
    open[15] = false;   // seven pairs and one card turned but not judged: not a finished game
    EXPECT_EQ(Score(open), 15);
    open[15] = true;
    open[0] = false;
    EXPECT_EQ(Score(open), 15);
}

/*
 * Checks the gum game's rules as plain functions, with no layer or physics world: level score,
 * when a bubble may grow or be released, bee steering and the limits for bodies. Inputs sit on
 * both sides of each limit, so a changed comparison shows up at once. Functions that draw random
 * numbers take a seeded generator and are checked by range.
 */
#include "minigames/BubbleGum/BubbleGumRules.h"

#include <engine/Clock.h>

#include <gtest/gtest.h>

namespace {

using namespace bubblegum;

TEST(BubbleGumRulesTest, TheLevelScoreAddsTheDrawsAndTheGumsLeft) {
    struct Case { int gums; std::uint32_t r1, r2; int score; };
    // With no gums left, draws of 0 and 0 give the least score, 4, and draws of 9 and 3 the most,
    // 16. Three gums left raise the 4 to 10.
    for (Case c : {Case{0, 0, 0, 4}, Case{0, 9, 3, 16}, Case{3, 0, 0, 10}, Case{4, 19, 7, 25}, Case{1, 10, 4, 6}})
        EXPECT_EQ(Level_Score(0, c.gums, c.r1, c.r2), c.score) << c.gums << " gums";
}

TEST(BubbleGumRulesTest, BlowingAndReleasing) {
    // Blowing stops at a released total of 1.6 exactly, with no gums left, or when the last flag
    // is set.
    EXPECT_TRUE(Can_Blow(1.59f, 1, false));
    EXPECT_FALSE(Can_Blow(1.6f, 3, false));
    EXPECT_FALSE(Can_Blow(0, 0, false));
    EXPECT_FALSE(Can_Blow(0, 3, true));

    struct Case { float scale, y, total; bool popped, releases; };
    // A release needs a scale above 0.05, a height between 40 and 900 with both ends excluded, a
    // total below 1.6 and an unpopped bubble.
    for (Case c : {Case{0.06f, 500, 0, false, true}, Case{0.05f, 500, 0, false, false},
                   Case{0.5f, 40, 0, false, false}, Case{0.5f, 900, 0, false, false},
                   Case{0.5f, 899, 1.59f, false, true}, Case{0.5f, 500, 1.6f, false, false},
                   Case{0.5f, 500, 0, true, false}})
        EXPECT_EQ(Releases_Gum(c.scale, c.y, c.total, c.popped), c.releases) << c.scale << " at " << c.y;

    EXPECT_EQ(Progress_For(80 + 80), 100.0f);
    EXPECT_LT(Progress_For(159), 100.0f);
    // Compared exactly: two bubbles of 80 steps must reach the full 1.6 with no rounding gap, or
    // the level would not end.
    EXPECT_EQ(Scale_Of_Steps(80) + Scale_Of_Steps(80), 1.6f);
    EXPECT_TRUE(Inside_Play_Area({1, 41, 766, 858}));
    // The edges themselves are outside: x 0 fails, and so does a top of 41 + 859 = 900, while 899
    // passes.
    EXPECT_FALSE(Inside_Play_Area({0, 41, 10, 10}));
    EXPECT_FALSE(Inside_Play_Area({10, 41, 10, 859}));
}

TEST(BubbleGumRulesTest, BeesAreRelaunchedHeldToSixAndNeverAxisAligned) {
    engine::SeededRandom random(7);
    struct Case { b2Vec2 in, out; };
    // Each axis is held to 6 with its sign kept, and a zero axis becomes 6. The last case is slow
    // on one axis only and passes unchanged.
    for (Case c : {Case{{9, -8}, {6, -6}}, Case{{-7, 2}, {-6, 2}}, Case{{0, 3}, {6, 3}}, Case{{3, 0}, {3, 6}},
                   Case{{-2, 0.5f}, {-2, 0.5f}}}) {
        const b2Vec2 out = Steer_Bee(c.in, random);
        EXPECT_FLOAT_EQ(out.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_FLOAT_EQ(out.y, c.out.y) << c.in.x << "," << c.in.y;
    }
    for (int i = 0; i < 50; ++i) {
        // Slow on both axes: the bee gets a new speed of 4 to 6 on each, and the old direction is
        // dropped.
        const b2Vec2 out = Steer_Bee({0.5f, -0.9f}, random);
        EXPECT_GE(out.x, 4); EXPECT_LT(out.x, 6);
        EXPECT_GE(out.y, 4); EXPECT_LT(out.y, 6);
    }
    // Headings run clockwise from straight up: right is 90 and down is 180.
    EXPECT_NEAR(Bee_Heading({1, 0}), 90, 1e-3);
    EXPECT_NEAR(Bee_Heading({0, -1}), 180, 1e-3);
}

TEST(BubbleGumRulesTest, BeesStartInTheirBoxAndBodiesStayInTheArena) {
    engine::SeededRandom random(3);
    for (int i = 0; i < 20; ++i) {
        const Bee_Start bee = Next_Bee(random);
        EXPECT_GE(bee.position.x, 100); EXPECT_LT(bee.position.x, 600);
        EXPECT_GE(bee.position.y, 100); EXPECT_LT(bee.position.y, 800);
        EXPECT_GE(bee.velocity.x, -5); EXPECT_LT(bee.velocity.x, 5);
        EXPECT_GE(bee.velocity.y, 3); EXPECT_LT(bee.velocity.y, 5);
    }
    struct Case { engine::Vec2 in, out; };
    // A body outside is not set on the edge but well inside: x 730 comes back at 600 and y 950 at
    // 700.
    for (Case c : {Case{{30, 500}, {100, 500}}, Case{{730, 30}, {600, 100}}, Case{{384, 950}, {384, 700}},
                   Case{{384, 500}, {384, 500}}}) {
        const engine::Vec2 out = Keep_In_Arena(c.in);
        EXPECT_EQ(out.x, c.out.x);
        EXPECT_EQ(out.y, c.out.y);
    }
    EXPECT_EQ(Sink_Gum({1, 3}).y, -5);
    // A gum that already falls faster than 5 keeps its speed; the rule sets a least falling speed,
    // not a fixed one.
    EXPECT_EQ(Sink_Gum({1, -8}).y, -8);
}

} // namespace

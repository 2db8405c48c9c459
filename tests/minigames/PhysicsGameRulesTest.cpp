// Rules of the ball-throwing games that need no table: coins, pin spots, contact points, grabs,
// the baskets' turning and the voices.
#include "minigames/Basketball/BasketballRules.h"
#include "minigames/Bowling/BowlingRules.h"
#include "minigames/Physics/DragRules.h"

#include <gtest/gtest.h>

namespace {

// Bowling pays one coin for each full 121 points, so 120 pays nothing and 363 pays 3. Basketball
// pays the score itself.
TEST(PhysicsGameRulesTest, CoinsFollowEachGamesFormula) {
    struct Case { int score, bowling, basketball; };
    for (Case c : {Case{0, 0, 0}, Case{120, 0, 120}, Case{121, 1, 121}, Case{363, 3, 363}})
        EXPECT_EQ(bowling::Bowling_Coins(c.score), c.bowling) << c.score;
    EXPECT_EQ(basketball::Basketball_Coins(7), 7);
}

TEST(PhysicsGameRulesTest, PinsStandInTheirColumnsAndBands) {
    for (int i = 0; i < bowling::kPinCount; ++i) {
        // The second argument is a raw 32-bit random number stretched over the pin's band: 0 gives
        // the bottom, the largest value the top and 0x80000000 the middle. Pin 1 stands at x 210
        // between y 700 and 850, with its middle at 775.
        const auto low = bowling::Pin_Spot(i, 0), high = bowling::Pin_Spot(i, 0xffffffffu);
        EXPECT_FLOAT_EQ(low.x, 100 + 110.f * i);
        const float base = (i % 2) ? 700 : 400, span = (i % 2) ? 150 : 250;
        EXPECT_FLOAT_EQ(low.y, base);
        EXPECT_NEAR(high.y, base + span, 1e-3);
        EXPECT_NEAR(bowling::Pin_Spot(i, 0x80000000u).y, base + span / 2, 1e-3);
    }
}

// The order of the two bodies must not matter, since the physics engine decides which comes first.
// It also lists contacts whose shapes are merely near each other, hence the case that does not
// touch and scores 0.
TEST(PhysicsGameRulesTest, OnlyTouchingBallPinAndPinPinContactsScore) {
    using bowling::Body_Kind;
    struct Case { Body_Kind a, b; bool touching; int points; };
    for (Case c : {Case{Body_Kind::Ball, Body_Kind::Pin, true, 20}, Case{Body_Kind::Pin, Body_Kind::Ball, true, 20},
                   Case{Body_Kind::Pin, Body_Kind::Pin, true, 10}, Case{Body_Kind::Pin, Body_Kind::Pin, false, 0},
                   Case{Body_Kind::Ball, Body_Kind::Other, true, 0}, Case{Body_Kind::Pin, Body_Kind::Other, true, 0},
                   Case{Body_Kind::Other, Body_Kind::Other, true, 0}})
        EXPECT_EQ(bowling::Contact_Points(c.a, c.b, c.touching), c.points);
}

TEST(PhysicsGameRulesTest, GrabsAndHolds) {
    const engine::Vec2 spot = bowling::kBallSpot;
    EXPECT_TRUE(bowling::Can_Grab(spot, spot + engine::Vec2{40, 0}, false));
    EXPECT_FALSE(bowling::Can_Grab(spot, spot + engine::Vec2{43, 0}, false)) << "outside the ball";
    EXPECT_FALSE(bowling::Can_Grab(spot, spot, true)) << "a throw is on";
    EXPECT_FALSE(bowling::Can_Grab({384, 201}, {384, 201}, false)) << "ball above its spot";

    // Each case sits on an edge: the hold lasts with the ball at 263 but not at 264, and with the
    // touch at 81 but not at 80. Failing either limit is enough to let go.
    struct Hold { engine::Vec2 ball, touch; bool keeps; };
    for (Hold h : {Hold{{384, 263}, {384, 81}, true}, Hold{{384, 264}, {384, 300}, false},
                   Hold{{384, 200}, {384, 80}, false}})
        EXPECT_EQ(physicsgames::Drag_Keeps_Hold(h.ball, h.touch), h.keeps) << h.ball.y << " " << h.touch.y;
}

TEST(PhysicsGameRulesTest, BasketsTurnAtTheSidesAndKeepGoingBetween) {
    // The direction changes only near a side. In the middle the current velocity is returned as it
    // is, so a basket moving left keeps -2.
    EXPECT_FLOAT_EQ(basketball::Basket_Velocity_X(620, 760, 2, 2), -2);
    EXPECT_FLOAT_EQ(basketball::Basket_Velocity_X(9, 149, 2, -2), 2);
    EXPECT_FLOAT_EQ(basketball::Basket_Velocity_X(320, 460, 2, -2), -2);
    EXPECT_FLOAT_EQ(basketball::Basket_Velocity_X(320, 460, 2, 0), 0) << "a still basket stays still";
}

TEST(PhysicsGameRulesTest, AFallingBallIsDrawnBehindTheBasketItFallsFrom) {
    struct Case { float y; int basket; };
    // The pairs 700 and 659, then 400 and 359, lie on either side of a change of basket. Below the
    // last basket the answer is -1, which must not be used as an index.
    for (Case c : {Case{700, 0}, Case{659, 1}, Case{600, 1}, Case{400, 2}, Case{359, -1}, Case{200, -1}})
        EXPECT_EQ(basketball::Basket_Above(c.y), c.basket) << c.y;
    EXPECT_EQ(basketball::kBaskets[1].fallingBallZ, 10);
}

TEST(PhysicsGameRulesTest, VoicesComeFromTheirTables) {
    EXPECT_EQ(basketball::Good_Voice(0), "basket_Good job.ogg");
    EXPECT_EQ(basketball::Good_Voice(11), "basket_What an aim.ogg");
    EXPECT_EQ(basketball::Bad_Voice(6), "basket_Oops.ogg");
    EXPECT_EQ(basketball::Bad_Voice(7), "basket_Hey you need to put ball in basket.ogg");
}

} // namespace

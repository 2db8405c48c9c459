/*
 * Checks the flappy rules as plain functions on numbers and rectangles, with no scene running. A
 * seeded course is walked pillar by pillar for order, height and spacing, and the tap, counting
 * and coin rules are then pinned at their edges. Rectangles are given as left, bottom, width and
 * height.
 */
#include "minigames/FlappyFruit/FlappyRules.h"

#include <gtest/gtest.h>

namespace {

TEST(FlappyCourseTest, TwoHundredPillarsAlternateHighAndLow) {
    engine::SeededRandom random{5};
    const auto course = flappy::buildCourse(random);
    ASSERT_EQ(course.size(), 200u);
    EXPECT_EQ(course.front().tag, 10000);
    EXPECT_EQ(course.back().tag, 10199);
    EXPECT_FLOAT_EQ(course.front().position.x, 768);
    for (std::size_t i = 0; i < course.size(); ++i) {
        const auto& p = course[i];
        EXPECT_EQ(p.high, i % 2 == 0) << i;
        if (p.high) {
            EXPECT_GE(p.position.y, 650) << i;
            EXPECT_LE(p.position.y, 900) << i;
        } else {
            EXPECT_GE(p.position.y, -150) << i;
            EXPECT_LT(p.position.y, 250) << i;
        }
        if (i > 0) {
            // Measured from the pillar before, so the first one has no gap and i must be above 0
            // here.
            float gap = p.position.x - course[i - 1].position.x;
            EXPECT_GE(gap, 400) << i;
            EXPECT_LE(gap, 500) << i;
        }
    }
}

TEST(FlappyTapTest, LiftsOnlyBelowTheCeiling) {
    EXPECT_TRUE(flappy::tapLifts(512));
    // 893 is the last height that still lifts and 894 the first that does not.
    EXPECT_TRUE(flappy::tapLifts(893));
    EXPECT_FALSE(flappy::tapLifts(894));
    EXPECT_FALSE(flappy::tapLifts(900));
}

TEST(FlappyCountTest, CrashKeepsTheScoreTheLabelShows) {
    // The pace-setter spans x 374 to 394, the player's hit box x 164 to 204 and y 492 to 532. A
    // pillar ending at 300 + 73 = 373 is passed, while one ending at 374 only touches.
    const engine::Rect pace{384 - 10, 502, 20, 20};
    const engine::Rect hit{184 - 20, 492, 40, 40};
    struct Case { const char* name; std::vector<engine::Rect> pillars; int passed; bool crashed; };
    const Case cases[] = {
        {"nothing passed", {{500, 600, 60, 400}}, 0, false},
        {"right edge left of the pace-setter's left edge", {{300, 600, 73, 400}}, 1, false},
        {"touching edges are not passed", {{300, 600, 74, 400}}, 0, false},
        // The pillar the player flies into already counts, and so does one between it and the
        // pace-setter: the card must show both, as the label did.
        {"crash behind a passed pillar", {{170, 400, 60, 400}, {300, 600, 60, 400}, {700, 0, 60, 300}}, 2, true},
        {"crash into a pillar below", {{160, 100, 60, 400}}, 1, true},
    };
    for (const Case& c : cases) {
        const auto got = flappy::countPillars(c.pillars, hit, pace);
        EXPECT_EQ(got.passed, c.passed) << c.name;
        EXPECT_EQ(got.crashed, c.crashed) << c.name;
    }
}

TEST(FlappyCoinsTest, ScoreTimesTwoPointOneCutTowardZero) {
    // The fraction is dropped, not rounded: 7 * 2.1 = 14.7 pays 14.
    for (auto [score, coins] : {std::pair{0, 0}, {1, 2}, {10, 21}, {3, 6}, {7, 14}}) EXPECT_EQ(flappy::coinsFor(score), coins) << score;
}

} // namespace

/*
 * Checks which part of a sprite a progress timer shows, by looking at the triangles it builds and
 * not at drawn pixels. The fixture makes a 100 x 100 sprite, so a percentage along a bar is also a
 * coordinate. Each test sets type, direction and percentage, then compares the distinct corner
 * points.
 */
#include "DrawTestScene.h"
#include <engine/Director.h>
#include <engine/ProgressTimer.h>
#include <gtest/gtest.h>
#include <set>

using namespace engine;

namespace {

// The corners of the shown part, as points of the unit square of the sprite (100 x 100 here).
std::set<std::pair<int, int>> corners(const ProgressTimer& p) {
    // The triangles share corners; the set drops the repeats and the drawing order, and rounding
    // removes float noise.
    std::set<std::pair<int, int>> out;
    for (auto& v : p.geometry()) out.insert({int(std::lround(v.position.x)), int(std::lround(v.position.y))});
    return out;
}

class ProgressTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        std::vector<std::uint8_t> px(100 * 100 * 4, 255);
        timer = ProgressTimer::create(Sprite::createWithTexture(Texture::createFromPixels(100, 100, px, "meter")));
        ASSERT_NE(timer, nullptr);
    }
    // The fixture keeps a bare pointer without retaining it, so the pool is drained only after the
    // test body is done.
    void TearDown() override { Director::get().pool().drain(); }
    ProgressTimer* timer = nullptr;
};

TEST_F(ProgressTimerTest, PercentageIsClamped) {
    timer->setPercentage(130);
    EXPECT_EQ(timer->percentage(), 100);
    timer->setPercentage(-5);
    EXPECT_EQ(timer->percentage(), 0);
    // At zero there are no triangles at all, not flattened ones.
    EXPECT_TRUE(timer->geometry().empty());
}

TEST_F(ProgressTimerTest, BarFillsUpwardFromTheBottomEdge) {
    timer->setType(ProgressType::Bar);
    // The midpoint is where the bar grows from, and the change rate picks the axes that shrink. A
    // rate of 0 in x keeps the full width, so 50% covers y from 0 to 50.
    timer->setMidpoint({0.5f, 0});
    timer->setBarChangeRate({0, 1});
    timer->setPercentage(50);
    using C = std::set<std::pair<int, int>>;
    EXPECT_EQ(corners(*timer), (C{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    auto tris = timer->geometry();
    for (auto& v : tris)   // texture coordinates follow: the lower half of the picture (v down)
        EXPECT_NEAR(v.uv.y, 1 - v.position.y / 100, 1e-5);
    timer->setReverseDirection(true);
    EXPECT_EQ(corners(*timer), (C{{0, 50}, {100, 50}, {100, 100}, {0, 100}}));
    timer->setReverseDirection(false);
    timer->setMidpoint({0, 0.5f});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(25);
    EXPECT_EQ(corners(*timer), (C{{0, 0}, {25, 0}, {25, 100}, {0, 100}}));
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelve) {
    using C = std::set<std::pair<int, int>>;
    struct Case {
        float percent;
        bool reverse;
        C expected;
    };
    // A quarter is 90 degrees, from (50, 100) round the corner to (100, 50). At 12.5% the edge
    // ends exactly on the corner, which must appear once and bring no further point.
    const Case cases[] = {
        {25, false, {{50, 50}, {50, 100}, {100, 100}, {100, 50}}},
        {12.5f, false, {{50, 50}, {50, 100}, {100, 100}}},
        {50, false, {{50, 50}, {50, 100}, {100, 100}, {100, 0}, {50, 0}}},
        {25, true, {{50, 50}, {50, 100}, {0, 100}, {0, 50}}},
        {100, false, {{50, 50}, {50, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 100}}},
    };
    for (const Case& c : cases) {
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        EXPECT_EQ(corners(*timer), c.expected) << c.percent << "% reverse " << c.reverse;
        EXPECT_EQ(timer->geometry().size() % 3, 0u);
    }
}

} // namespace

#include "minigames/FruitBasket/BasketRules.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using basket::Kind;

// Gives arc4random() values from a list, so each branch of the draw can be chosen.
struct Scripted : engine::Random {
    std::vector<std::uint32_t> values;
    std::size_t next = 0;
    std::uint32_t arc4random() override { return values.at(next++); }
    long lrand48() override { return 0; }
    void srand48(long) override {}
};

TEST(BasketDrawTest, SevenWaysWithARareClock) {
    struct Case { std::vector<std::uint32_t> draws; Kind kind; };
    const Case cases[] = {
        {{0}, Kind::Red}, {{1}, Kind::Blue}, {{2}, Kind::Cyan}, {{3}, Kind::Yellow},
        {{4}, Kind::Green}, {{5}, Kind::Missile}, {{6, 3}, Kind::Clock}, {{6, 4}, Kind::Red},
        {{13, 8}, Kind::Clock},
    };
    for (const Case& c : cases) {
        Scripted r;
        r.values = c.draws;
        EXPECT_EQ(basket::chooseKind(r), c.kind) << c.draws[0];
        EXPECT_EQ(r.next, c.draws.size());
    }
    // Over many draws: a clock about 1 in 35, a red ball about 9 in 35.
    engine::SeededRandom seeded{3};
    std::map<Kind, int> seen;
    const int n = 35000;
    for (int i = 0; i < n; ++i) ++seen[basket::chooseKind(seeded)];
    EXPECT_NEAR(seen[Kind::Clock], n / 35, 150);
    EXPECT_NEAR(seen[Kind::Red], 9 * n / 35, 400);
}

TEST(BasketDrawTest, ItemsAppearAboveTheScreenBetween150And650) {
    Scripted r;
    r.values = {0, 500, 501};
    EXPECT_EQ(basket::dropPoint(r), engine::Vec2(150, 1200));
    EXPECT_EQ(basket::dropPoint(r), engine::Vec2(650, 1200));
    EXPECT_EQ(basket::dropPoint(r), engine::Vec2(150, 1200));
}

TEST(BasketCatchTest, FirstTouchingItemOfAKindIsCaught) {
    const engine::Rect basketBox{300, 130, 160, 70};
    EXPECT_EQ(basket::firstCaught({}, basketBox), std::nullopt);
    EXPECT_EQ(basket::firstCaught({{0, 900, 50, 50}, {320, 180, 50, 50}, {400, 150, 50, 50}}, basketBox), 1u);
    EXPECT_EQ(basket::firstCaught({{654654, 456464, 50, 50}}, basketBox), std::nullopt);
}

TEST(BasketTallyTest, CatchesAndTicks) {
    basket::Tally t;
    t.caught(Kind::Blue);
    t.caught(Kind::Cyan);
    EXPECT_EQ(t.score, 200);
    EXPECT_EQ(t.timeLeft, 60);

    // A missile with 3 s left: -2, and the next tick ends the game.
    t.timeLeft = 3;
    t.caught(Kind::Missile);
    EXPECT_EQ(t.timeLeft, -2);
    EXPECT_TRUE(t.tick());

    // A clock with 0 left buys ten more ticks.
    t.timeLeft = 0;
    t.caught(Kind::Clock);
    EXPECT_EQ(t.score, 200);
    int ticks = 0;
    while (!t.tick()) ++ticks;
    EXPECT_EQ(ticks, 10);

    // A plain game ends on the 61st tick.
    basket::Tally plain;
    int n = 1;
    while (!plain.tick()) ++n;
    EXPECT_EQ(n, 61);
}

TEST(BasketTallyTest, OneCoinPerNinetyPoints) {
    basket::Tally t;
    for (auto [score, coins] : {std::pair{0, 0}, {100, 1}, {800, 8}, {900, 10}, {1000, 11}}) {
        t.score = score;
        EXPECT_EQ(t.coins(), coins) << score;
    }
}

} // namespace

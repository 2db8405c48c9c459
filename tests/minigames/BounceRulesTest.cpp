/*
 * Drives the fruit-bounce rules on their own, with no layer, screen or sound. A typical test
 * writes the rules' public state, runs one step of a sixtieth of a second and reads the state
 * back, while a recorder keeps the listener's calls in order. The fixture starts a game and then
 * parks the fruits out of reach, so that a touch comes only from what a test places. The row and
 * coin tests build their own rules without a listener.
 */
#include "minigames/FruitBounce/BounceRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bounce::BounceRules;
using bounce::Fruit;

// One list for all events, so their order can be compared as well as their number. shownAtStar
// starts at -1, which no score in these tests equals, so a missing call stands out.
struct Recorder : bounce::BounceListener {
    std::vector<std::string> said;
    int shownAtStar = -1;
    void onJumpSound() override { said.push_back("sound"); }
    void onFruitEaten(const Fruit&) override { said.push_back("eaten"); }
    void onBounce() override { said.push_back("bounce"); }
    void onStarCaught(int shown) override { shownAtStar = shown; said.push_back("star"); }
    void onGameOver() override { said.push_back("over"); }
};

const bounce::BounceSizes kSizes{
    {100, 100}, {{{80, 80}, {80, 80}, {80, 80}, {80, 80}}}, {{{60, 60}, {60, 60}, {60, 60}, {60, 60}}}, {768, 1024}};

// Members are initialised in the order declared, so random and heard must stay above rules, which
// is built from them.
struct BounceFixture : ::testing::Test {
    engine::SeededRandom random{11};
    Recorder heard;
    BounceRules rules{random, kSizes, &heard};

    // The parking spot is left of the screen and far above it, where a fruit is neither touched
    // nor recycled from below. The list is cleared last to drop whatever starting the game
    // reported. One test calls this again between its cases.
    void SetUp() override {
        rules.startGame();
        for (Fruit& f : rules.fruits) f.position = {-1000, 5000};
        heard.said.clear();
    }
    // Place, visibility and opacity are all set, because each decides how a touch counts. The
    // reference lets a test then spoil one of them.
    Fruit& fruitAtPet(int tag) {
        Fruit& f = rules.fruit(tag);
        f.position = rules.bird.position;
        f.visible = true;
        f.opacity = 255;
        return f;
    }
};

TEST_F(BounceFixture, RowsOfThreeFollowTheFourPatterns) {
    // Slot offsets within a row, one table per pattern.
    const std::vector<std::array<engine::Vec2, 3>> patterns{
        {{{150, 0}, {215, 0}, {280, 0}}}, {{{700, 0}, {660, 0}, {630, 0}}},
        {{{200, 0}, {300, 100}, {100, -100}}}, {{{434, 0}, {384, 0}, {334, 0}}}};
    // Needs rules of its own, since the fixture has already moved its fruits away from where they
    // were placed.
    engine::SeededRandom fresh{11};
    BounceRules placed{fresh, kSizes};
    placed.startGame();
    EXPECT_FLOAT_EQ(placed.fruits[0].position.y, 30);
    for (int row = 0; row < bounce::kFruitCount / 3; ++row) {
        const Fruit* f = &placed.fruits[row * 3];
        // The first slot has offset 0 in all four patterns, so its height is the row's height and
        // the other two slots are measured from it.
        const float y = f[0].position.y;
        bool matched = false;
        for (const auto& p : patterns) {
            bool all = true;
            for (int s = 0; s < 3; ++s)
                all = all && f[s].position == engine::Vec2(p[s].x, y + p[s].y);
            matched = matched || all;
        }
        EXPECT_TRUE(matched) << "row " << row;
        if (row > 0) {
            float gap = y - placed.fruits[row * 3 - 3].position.y;
            EXPECT_GE(gap, 30);    // three gaps of 10 to 150 apart
            EXPECT_LE(gap, 450);
        }
    }
}

TEST_F(BounceFixture, EatingScoresAndTheLockAllowsOneBounce) {
    rules.bird.velocity = {0, -50};
    // Two fruits in one step: the first is eaten, bounces the pet and sets the lock; the second,
    // now locked, is only eaten. That gives 2 * 5 = 10 points and a single bounce between the two
    // meals.
    fruitAtPet(2000);
    fruitAtPet(2003);
    rules.step(1.0f / 60);
    EXPECT_EQ(rules.score, 10);
    EXPECT_EQ(rules.jumpLock, 1);
    EXPECT_FLOAT_EQ(rules.bird.velocity.y, 700);
    EXPECT_EQ(heard.said, (std::vector<std::string>{"eaten", "sound", "bounce", "eaten"}));

    // Locked: a further fruit is eaten but does not bounce; a rising pet eats too.
    rules.bird.velocity = {0, 200};
    heard.said.clear();
    fruitAtPet(2006);
    rules.step(1.0f / 60);
    EXPECT_EQ(rules.score, 15);
    // Gravity alone slows the pet here; a bounce would have set 700.
    EXPECT_LT(rules.bird.velocity.y, 200);
    EXPECT_EQ(heard.said, (std::vector<std::string>{"eaten"}));
}

TEST_F(BounceFixture, EatenFruitStillBouncesButATransparentOneIsPassedThrough) {
    Fruit& eaten = fruitAtPet(2000);
    eaten.visible = false;
    rules.bird.velocity = {0, -50};
    rules.step(1.0f / 60);
    EXPECT_EQ(rules.score, 0);
    EXPECT_FLOAT_EQ(rules.bird.velocity.y, 700);

    // Cleared so that a missing bounce can only be due to the opacity. The fruit is also moved
    // again, as the last step carried the pet away from it.
    rules.jumpLock = 0;
    eaten.visible = true;
    eaten.opacity = 0;
    eaten.position = rules.bird.position;
    rules.bird.velocity = {0, -50};
    rules.step(1.0f / 60);
    EXPECT_EQ(rules.score, 0);
    EXPECT_TRUE(eaten.visible);
    EXPECT_LT(rules.bird.velocity.y, 0);
}

TEST_F(BounceFixture, JumpSoundPlaysOnceUntilItsBlockIsCleared) {
    rules.bird.velocity = {0, -50};
    for (int i = 0; i < 3; ++i) {
        // Without this the lock would stop the second and third bounces, and the single sound
        // would prove nothing about the sound's own block.
        rules.jumpLock = 0;
        fruitAtPet(2000 + i);
        rules.step(1.0f / 60);
    }
    EXPECT_EQ(std::count(heard.said.begin(), heard.said.end(), "sound"), 1);
    rules.clearJumpSoundBlock();
    rules.jumpLock = 0;
    fruitAtPet(2010);
    rules.step(1.0f / 60);
    EXPECT_EQ(std::count(heard.said.begin(), heard.said.end(), "sound"), 2);
}

TEST_F(BounceFixture, StarAddsTwentyFiveThatTheLabelShowsOnlyAfter) {
    rules.score = 40;
    auto& star = rules.stars[rules.bonusType];
    star.visible = true;
    // An offset of 49 px on both axes, so the catch does not need the centres to meet.
    star.position = {rules.bird.position.x + 49, rules.bird.position.y - 49};
    const int before = rules.bonusPlatformIndex;
    rules.step(1.0f / 60);
    // The listener is told 40, the score before the 25 are added, while the rules already hold 65
    // after the step.
    EXPECT_EQ(heard.shownAtStar, 40);
    EXPECT_EQ(rules.score, 65);
    EXPECT_FLOAT_EQ(rules.bird.velocity.y, 1200);
    EXPECT_FALSE(star.visible);
    EXPECT_GE(rules.bonusPlatformIndex, before + 35);
    EXPECT_LE(rules.bonusPlatformIndex, before + 40);
}

TEST_F(BounceFixture, FloorCatchesUntilTheSecondScrollThenEndsTheGame) {
    // The case that ends the game must stay last, since the check after the loop needs the game
    // over.
    struct Case { int started; bool over; };
    for (Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
        // Starts afresh, so a case does not inherit the speed, lock or suspension of the one
        // before.
        SetUp();
        rules.started = c.started;
        rules.bird.position = {384, 9};   // below 100 - 90
        rules.bird.velocity = {0, -10};
        rules.step(1.0f / 60);
        EXPECT_EQ(rules.suspended, c.over) << c.started;
        EXPECT_EQ(rules.bird.velocity.y > 0, !c.over) << c.started;
    }
    // Points are not counted once the game is over.
    fruitAtPet(2000);
    rules.step(1.0f / 60);
    EXPECT_EQ(rules.score, 0);
}

TEST_F(BounceFixture, FallingPetScrollsTooAndARecycledFruitUnlocks) {
    rules.jumpLock = 1;
    rules.fruits[0].position = {100, -10};
    rules.fruits[0].visible = false;
    // Above 512, so the step puts the pet back to 512 although it is falling and scrolls the world
    // instead. The fruit already below the bottom is then placed anew, made visible, and frees the
    // lock.
    rules.bird.position = {600, 600};
    rules.bird.velocity = {0, -30};
    rules.step(1.0f / 60);
    EXPECT_FLOAT_EQ(rules.bird.position.y, 512);
    EXPECT_EQ(rules.jumpLock, 0);
    EXPECT_TRUE(rules.fruits[0].visible);
    EXPECT_GT(rules.fruits[0].position.y, -10);
    EXPECT_EQ(rules.score, 0) << "scrolling earns nothing";
}

TEST_F(BounceFixture, AfterManyPlacementsEveryFruitLiesHigher) {
    // The first step makes placement 613 and the second 614. The pet starts at 513, one pixel over
    // the scroll line, so each step scrolls only slightly and recycles the one fruit put below the
    // screen.
    rules.placementTotal = 612;
    rules.currentPlatformY = 100;
    rules.fruits[0].position = {100, -100};
    rules.bird.position = {600, 513};
    rules.bird.velocity = {0, 0};
    rules.step(1.0f / 60);
    EXPECT_EQ(rules.placementTotal, 613);
    rules.fruits[1].position = {100, -100};
    // Read between the two placements, so the difference covers the second alone: the smallest gap
    // of 10 plus 65, less 2 px of slack, is 73.
    const float base = rules.currentPlatformY;
    rules.bird.position = {600, 513};
    rules.bird.velocity = {0, 0};
    rules.step(1.0f / 60);
    // The gap is at most 150; the placement beyond 612 adds 65 on top.
    EXPECT_GE(rules.currentPlatformY - base, 10 + 65 - 2);
    EXPECT_EQ(rules.placementTotal, 614);
}

TEST(BounceCoinsTest, OneCoinPerThirtyPoints) {
    engine::SeededRandom random;
    BounceRules rules{random, kSizes};
    // Whole thirties count and the rest is dropped: 55 points still pay 1.
    for (auto [score, coins] : {std::pair{25, 0}, {30, 1}, {55, 1}, {60, 2}}) {
        rules.score = score;
        EXPECT_EQ(rules.coins(), coins) << score;
    }
}

} // namespace

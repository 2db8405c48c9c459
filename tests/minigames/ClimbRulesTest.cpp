/*
 * Drives ClimbRules directly, with a seeded random source, fixed sizes and a recording listener,
 * so no scene has to run. Tests write the public state (pet, platforms, score, the `started`
 * count), call step or tilt once or twice, then read the same fields back or compare the words the
 * listener collected. Those that place the pet or platforms by hand do so after startGame, which
 * lays out both. The two tests at the end work without the fixture: one sets a score and reads the
 * coins, the other feeds chosen draws to climb::fraction.
 */
#include "minigames/PlatformClimb/ClimbRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using climb::ClimbRules;
using climb::Platform;

// Turns each callback into a word, kept in call order, so a test can check the sequence of events
// and not just that they happened. Nothing empties `said` by itself; a test that looks at a single
// step clears it first.
struct Recorder : climb::ClimbListener {
    std::vector<std::string> said;
    void onJump(bool super) override { said.push_back(super ? "super" : "jump"); }
    void onBranchBroken() override { said.push_back("branch broken"); }
    void onBranchRecycled() override { said.push_back("branch recycled"); }
    void onSpring() override { said.push_back("spring"); }
    void onFloorBounce() override { said.push_back("floor"); }
    void onFellOff() override { said.push_back("fell off"); }
};

// Expected numbers below depend on these sizes. With a screen 768 wide and a pet 60 wide, for
// instance, the side limits are -30 and 798, half a pet beyond each edge.
const climb::ClimbSizes kSizes{{60, 60}, {120, 30}, {140, 30}, {80, 40}, {130, 30}, {768, 1024}};

struct ClimbFixture : ::testing::Test {
    engine::SeededRandom random{7};
    Recorder heard;
    // Has to stay below `random` and `heard`: members are built in the order they are declared,
    // and both are handed to this constructor.
    ClimbRules rules{random, kSizes, &heard};

    // Every platform far out of the pet's way, so a test places only the ones it needs.
    void clearPlatforms() {
        for (Platform& p : rules.platforms) p.position = {-1000, 5000};
    }
    // Leaves the pet 20 above the tagged platform and already falling, close enough for the next
    // step to count as a landing. Clearing comes first, or it would carry the chosen platform away
    // too; with the others gone, a bounce can only come from `tag`.
    void dropOnto(int tag, float vx = 0) {
        clearPlatforms();
        rules.platform(tag).position = {384, 300};
        rules.bird.position = {384, 300 + 20};
        rules.bird.velocity = {vx, -10};
    }
};

TEST_F(ClimbFixture, StartStacksTheFifteenPlatformsFromTheBottom) {
    rules.startGame();
    EXPECT_FALSE(rules.suspended);
    EXPECT_EQ(rules.score, 0);
    EXPECT_EQ(rules.platformCount, 15);
    EXPECT_FLOAT_EQ(rules.platforms[0].position.y, 30);
    for (int i = 1; i < climb::kPlatformCount; ++i) {
        float gap = rules.platforms[i].position.y - rules.platforms[i - 1].position.y;
        EXPECT_GE(gap, 60) << i;
        EXPECT_LE(gap, 250) << i;
    }
    for (const Platform& p : rules.platforms) {
        // A platform must lie wholly on the screen, with one unit of slack at each edge: one 120
        // wide may have its x from 59 to 709.
        EXPECT_GE(p.position.x, p.size.width / 2 - 1) << p.tag;
        EXPECT_LE(p.position.x, 768 - p.size.width / 2 + 1) << p.tag;
    }
    EXPECT_FLOAT_EQ(rules.platform(climb::kLiftTag).position.x, climb::kLiftX);
    // Comes to 67, the base of 60 plus 14 halves, one half fewer than there are platforms.
    EXPECT_FLOAT_EQ(rules.maxPlatformStep, 60 + 14 * 0.5f);
    EXPECT_FLOAT_EQ(rules.bird.position.x, 384);
    EXPECT_FLOAT_EQ(rules.bird.position.y, 384);
    EXPECT_GE(rules.bonusPlatformIndex, 10);
    EXPECT_LE(rules.bonusPlatformIndex, 29);
}

TEST_F(ClimbFixture, TiltSteersOnlyWhilePlaying) {
    rules.tilt(0.5);
    EXPECT_EQ(rules.bird.velocity.x, 0);
    rules.startGame();
    rules.bird.velocity.x = 100;
    rules.tilt(0.5);
    // A reading keeps a tenth of the old speed and adds 1520 times the tilt: 100 leaves 10, plus
    // 760 makes 770. The next one keeps 77 of that and adds -380, ending at -303.
    EXPECT_NEAR(rules.bird.velocity.x, 10 + 0.5 * 1520, 0.01);
    rules.tilt(-0.25);
    EXPECT_NEAR(rules.bird.velocity.x, 77 - 380, 0.01);
}

TEST_F(ClimbFixture, PetWrapsAroundTheSideEdgesInTheSameFrame) {
    struct Case { float x, vx, want; };
    const Case cases[] = {
        {795, 600, -30},        // past 768 + 30: to the left edge
        {-25, -600, 798},       // past -30: to the right edge
        {700, 600, 710},        // inside: plain move
    };
    rules.startGame();
    clearPlatforms();
    for (const Case& c : cases) {
        rules.bird.position = {c.x, 450};
        rules.bird.velocity = {c.vx, 0};
        // One frame at 600 covers 10 units, so 795 reaches 805, beyond 798, and is put at -30
        // within the same step; -25 reaches -35 and is put at 798.
        rules.step(1.0f / 60);
        EXPECT_FLOAT_EQ(rules.bird.position.x, c.want) << c.x;
    }
}

TEST_F(ClimbFixture, LandingNeedsAFallingPetAndEachKindThrowsItsOwnWay) {
    rules.startGame();
    struct Case { int tag; float vx; float wantVy; const char* heard; };
    const Case cases[] = {
        {2000, 0, 500, "jump"},
        {2000, -200, 700, "jump"},            // |vx| + 500
        {climb::kLiftTag, 0, 500, "jump"},
        {climb::kSpringTag, 0, 1000, "super"},
        {climb::kBranchTag, 0, 500, "jump"},
    };
    for (const Case& c : cases) {
        dropOnto(c.tag, c.vx);
        heard.said.clear();
        rules.step(1.0f / 60);
        EXPECT_FLOAT_EQ(rules.bird.velocity.y, c.wantVy) << c.tag;
        ASSERT_FALSE(heard.said.empty()) << c.tag;
        // Compares the first event alone, because a landing on the branch reports "branch broken"
        // right after "jump".
        EXPECT_EQ(heard.said.front(), c.heard) << c.tag;
    }
    // Rising through a ledge is not stopped.
    dropOnto(2000);
    rules.bird.velocity.y = 300;
    rules.step(1.0f / 60);
    // Gravity of 550 takes about 9.2 off in a frame, leaving roughly 290.8. A landing would have
    // replaced the speed with a throw of 500.
    EXPECT_LT(rules.bird.velocity.y, 300);
    EXPECT_GT(rules.bird.velocity.y, 290);
}

TEST_F(ClimbFixture, BranchCarriesOnceUntilItIsRecycled) {
    rules.startGame();
    dropOnto(climb::kBranchTag);
    rules.step(1.0f / 60);
    EXPECT_EQ(rules.branchBroken, 1);
    EXPECT_EQ(heard.said, (std::vector<std::string>{"jump", "branch broken"}));

    dropOnto(climb::kBranchTag);
    heard.said.clear();
    rules.step(1.0f / 60);
    EXPECT_LT(rules.bird.velocity.y, 0) << "a broken branch carries nothing";
    EXPECT_TRUE(heard.said.empty());

    // Scrolled off the bottom: placed again above and whole.
    rules.platform(climb::kBranchTag).position = {384, 10};
    // At 600 the pet is above the middle of the screen, so this step scrolls by nearly 90 units,
    // and that carries the branch from 10 far enough down to be recycled.
    rules.bird.position = {100, 600};
    rules.bird.velocity = {0, 100};
    rules.step(1.0f / 60);
    EXPECT_EQ(rules.branchBroken, 0);
    EXPECT_GT(rules.platform(climb::kBranchTag).position.y, 10);
    EXPECT_EQ(heard.said.back(), "branch recycled");
}

TEST_F(ClimbFixture, FloorHoldsOnlyUntilTheScreenHasScrolledTwice) {
    struct Case { int started; const char* heard; bool over; };
    const Case cases[] = {{1, "floor", false}, {2, "floor", false}, {3, "fell off", true}};
    for (const Case& c : cases) {
        rules.startGame();
        clearPlatforms();
        heard.said.clear();
        rules.started = c.started;
        // The pet's half height is 30. One frame from 31 at this speed ends near 29.2, so this
        // very step meets the floor.
        rules.bird.position = {384, 31};
        rules.bird.velocity = {0, -100};
        rules.step(1.0f / 60);
        ASSERT_FALSE(heard.said.empty());
        EXPECT_EQ(heard.said.back(), c.heard) << c.started;
        EXPECT_EQ(rules.suspended, c.over) << c.started;
    }
    // Over for good: the frame step and the tilt do nothing more.
    const climb::Bird before = rules.bird;
    // The loop leaves the game as its last row did, so the row that ends the game has to stay last
    // in the table.
    rules.step(1.0f / 60);
    rules.tilt(1);
    EXPECT_EQ(rules.bird.position, before.position);
    EXPECT_EQ(rules.bird.velocity.x, before.velocity.x);
}

TEST_F(ClimbFixture, ScrollMovesEverythingDownAndScoresWholeUnits) {
    rules.startGame();
    const float ledgeY = rules.platforms[14].position.y;
    const float lastY = rules.currentPlatformY;
    rules.started = 1;
    rules.bird.position = {384, 512};
    rules.bird.velocity = {0, 800};
    const float dt = 1.0f / 60;
    rules.step(dt);
    const float d = (800 - 550 * dt) * dt;   // about 13.2: 13 points
    // The pet is held at mid-screen, and the rise it would have made is taken off everything else
    // instead. The backdrop moves by only 0.8 of it, about 10.5.
    EXPECT_FLOAT_EQ(rules.bird.position.y, 512);
    EXPECT_EQ(rules.score, 13);
    EXPECT_NEAR(rules.platforms[14].position.y, ledgeY - d, 1e-3);
    EXPECT_NEAR(rules.currentPlatformY, lastY - d, 1e-3);
    EXPECT_EQ(rules.started, 2);
    EXPECT_NEAR(rules.backdrop.y, 512 - 0.8f * d, 1e-3);
}

TEST_F(ClimbFixture, ARecycledPlatformGoesAboveTheHighestOne) {
    rules.startGame();
    const float top = rules.currentPlatformY;
    rules.platforms[0].position.y = -20;   // below -0.7 x its height once moved
    rules.bird.position = {384, 600};
    rules.bird.velocity = {0, 10};
    rules.step(1.0f / 60);
    const float d = rules.score;   // whole units scrolled, close to the real distance
    // The old top has itself come down by the distance scrolled. The score drops the fraction of
    // that distance, hence one more unit off, and 60 is the smallest gap allowed between
    // neighbours.
    EXPECT_GT(rules.platforms[0].position.y, top - d - 1 + 60);
    EXPECT_EQ(rules.platformCount, 16);
}

TEST(ClimbCoinsTest, OneCoinPer221Units) {
    engine::SeededRandom random;
    ClimbRules rules{random, kSizes};
    // The scores sit on both sides of each step, since the division drops the remainder: 441 still
    // pays 1, 442 pays 2.
    const std::pair<int, int> cases[] = {{0, 0}, {220, 0}, {221, 1}, {441, 1}, {442, 2}};
    for (auto [score, coins] : cases) {
        rules.score = score;
        EXPECT_EQ(rules.coins(), coins) << score;
    }
}

TEST(ClimbFractionTest, IsAFractionOfTheFull31BitRange) {
    struct Fixed : engine::Random {
        long value = 0;
        std::uint32_t arc4random() override { return 0; }
        long lrand48() override { return value; }
        void srand48(long) override {}
    } fixed;
    // The largest draw is so near 2^31 that a float cannot tell the ratio from 1, so code that
    // scales a fraction must cope with the upper bound being reached.
    const std::pair<long, float> cases[] = {{0, 0.0f}, {1L << 30, 0.5f}, {(1L << 31) - 1, 1.0f}};
    for (auto [draw, want] : cases) {
        fixed.value = draw;
        EXPECT_FLOAT_EQ(climb::fraction(fixed), want) << draw;
    }
}

} // namespace

// Teddy attack: its difficulty table, the first throws, hits on each kind of object, the countdown's
// warning and end, the second best score, the step change, and covers that leave with their run.
#include "MiniGameFixture.h"
#include "minigames/TeddyAttack/TeddyAttackRules.h"
#include "minigames/TeddyAttack/Teddy_Attack.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <vector>

namespace {

class TeddyTest : public MiniGameFixture {
protected:
    Teddy_Attack* start() {
        auto* game = push<Teddy_Attack>(minigame::Find_Scene_Factory(5)());
        EXPECT_NE(game, nullptr);
        tapOn(game->Play_Button);
        return game;
    }
    // Counts the boxes whose object is out, from the flags alone, so a throw shows up here
    // whatever its kind.
    static int objectsUp(const Teddy_Attack* game) {
        return int(std::count(game->Object_Up.begin(), game->Object_Up.end(), true));
    }
};

} // namespace

TEST(TeddyRules, TheScoreChoosesTheStep) {
    // Each step spans 30 points and includes its upper end: 30 is still step 1 and 31 is step 2.
    // From 271 on the step stays at 10, however high the score.
    const std::pair<int, int> cases[] = {{0, 1},   {30, 1},  {31, 2},  {60, 2},  {61, 3},  {120, 4}, {121, 5},
                                         {180, 6}, {210, 7}, {240, 8}, {270, 9}, {271, 10}, {5000, 10}};
    for (auto [score, step] : cases) EXPECT_EQ(teddy::Step_For_Score(score), step) << score;
    EXPECT_EQ(teddy::Step_Row(1).Boxes, 2);
    EXPECT_EQ(teddy::Step_Row(8).Boxes, 9);
    EXPECT_EQ(teddy::Step_Row(10).Boxes, 6);
}

TEST(TeddyRules, ADrawOfOneToFiftyGivesTheKind) {
    using teddy::Kind;
    // The even flag matters only for some draws: at step 2 a draw of 31 is a teddy when it is true
    // and a bonus teddy when it is false.
    struct Case { int step, r; bool even; Kind kind; };
    const Case cases[] = {
        {1, 1, false, Kind::Teddy},  {1, 45, false, Kind::Teddy},      {1, 46, true, Kind::Clock},
        {1, 50, true, Kind::Clock},  {2, 31, true, Kind::Teddy},       {2, 31, false, Kind::Bonus_Teddy},
        {2, 46, false, Kind::Clock}, {4, 45, true, Kind::Clock},       {4, 46, true, Kind::Bomb},
        {10, 20, false, Kind::Teddy}, {10, 25, false, Kind::Bonus_Teddy}, {10, 30, true, Kind::Clock},
        {10, 31, true, Kind::Bomb},
    };
    for (const auto& c : cases) EXPECT_EQ(teddy::Object_Kind(c.step, c.r, c.even), c.kind) << c.step << " r " << c.r;
}

TEST(TeddyRules, OnlyTeddiesAndClocksGetCoversAndOnlyInTheirWindow) {
    using teddy::Kind;
    // The window of draws moves with the step: 20 is inside and 21 outside at step 3, while at
    // step 4 a draw of 30 is outside and both 31 and 40 are inside.
    struct Case { int step, r; Kind kind; bool cover; };
    const Case cases[] = {
        {1, 1, Kind::Teddy, false},  {2, 10, Kind::Clock, false},       {3, 20, Kind::Teddy, true},
        {3, 21, Kind::Teddy, false}, {4, 30, Kind::Teddy, false},       {4, 31, Kind::Clock, true},
        {4, 40, Kind::Teddy, true},  {5, 1, Kind::Bonus_Teddy, false},  {5, 1, Kind::Bomb, false},
        {10, 30, Kind::Clock, true}, {10, 31, Kind::Teddy, false},
    };
    for (const auto& c : cases) EXPECT_EQ(teddy::Gets_Cover(c.step, c.r, c.kind), c.cover) << c.step << " r " << c.r;
}

TEST_F(TeddyTest, TwoBoxesThrowFirstAfterTheirIntervalOfThreeToThreeAndAHalfSeconds) {
    auto* game = push<Teddy_Attack>(minigame::Find_Scene_Factory(5)());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(shows(game, "40"));
    rig_.advance(5);
    EXPECT_EQ(objectsUp(game), 0);  // nothing throws before the play button

    tapOn(game->Play_Button);
    // Stops just short of the 3 s minimum; the next 0.6 s reaches 3.55 s, past the longest wait.
    // Three ticks have then gone from 40, which also shows that the 5 s before the play button did
    // not count.
    rig_.advance(2.95);
    EXPECT_EQ(objectsUp(game), 0);
    rig_.advance(0.6);
    EXPECT_EQ(objectsUp(game), 2);
    EXPECT_EQ(game->Time_Label->string(), "37");
}

TEST_F(TeddyTest, EachKindOfHitChangesScoreOrTime) {
    // A clock adds 5 s and a bomb takes 5 s, so a bomb at 6 leaves 1 while a bomb at 5 ends the
    // game at once. The null text skips the label check for that last case.
    struct Case { int kind; int timeBefore; int score; const char* timeShown; bool over; };
    const Case cases[] = {
        {teddy::Teddy, 20, 1, "20", false},      {teddy::Bonus_Teddy, 20, 2, "20", false},
        {teddy::Clock, 2, 0, "7", false},        {teddy::Bomb, 6, 0, "1", false},
        {teddy::Bomb, 5, 0, nullptr, true},
    };
    for (const auto& c : cases) {
        // Adding the time keeps the two bomb cases apart in a failure message.
        SCOPED_TRACE(c.kind * 100 + c.timeBefore);
        auto* game = start();
        game->Time_Left = c.timeBefore;
        game->Show_Time();
        // Calls the hit directly on box 4, since a real throw would draw its kind at random.
        game->Throw_Chimney_Object_Mash(4, c.kind, Teddy_Attack::Box_Positions[4]);
        rig_.step();
        EXPECT_EQ(game->Game_Score, c.score);
        if (c.score > 0) {
            EXPECT_TRUE(shows(game, std::to_string(c.score)));
        }
        if (c.timeShown) {
            EXPECT_EQ(game->Time_Label->string(), c.timeShown);
        }
        EXPECT_EQ(game->Score_Card_Layer != nullptr, c.over);
        EXPECT_TRUE(played(c.kind == teddy::Bomb ? "hit on clock.ogg" : "hammer beat.ogg"));
        rig_.director().popToRootScene();
        rig_.step();
    }
}

TEST_F(TeddyTest, APlayerTapScoresTheObjectOnlyOnce) {
    auto* game = start();
    rig_.advance(3.6);
    ASSERT_EQ(objectsUp(game), 2);
    // The search needs no bound because the assertion above proved that two flags are set.
    int box = 0;
    while (!game->Object_Up[box]) ++box;
    auto* object = game->Object_Sprites[box];
    // The kind is random, so it is read before the tap and decides what to expect. A bomb needs no
    // branch: at score 0 the step is 1, where even the top draw of 50 is a clock.
    const int kind = object->tag();
    const int time = game->Time_Left;
    tapOn(object);
    EXPECT_FALSE(game->Object_Up[box]);
    EXPECT_FALSE(object->isVisible());
    tapOn(object);  // hidden and down: a second tap does nothing
    if (kind == teddy::Clock) {
        EXPECT_EQ(game->Time_Left, time + 5);
    } else {
        EXPECT_EQ(game->Game_Score, kind == teddy::Teddy ? 1 : 2);
    }
}

TEST_F(TeddyTest, TheCountdownWarnsAtTenAndTheEndKeepsTheSecondBest) {
    // A score equal to the stored best is written again; only a lower one leaves the store
    // untouched.
    struct Case { int storedBest; int score; int bestAfter; bool written; };
    const Case cases[] = {{3, 5, 5, true}, {5, 5, 5, true}, {9, 5, 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedBest);
        store_->setInt("Best_Teddy", c.storedBest);
        // Drops the record of the setup write above, so that a write found later must come from
        // the game.
        store_->writes.clear();
        auto* game = start();
        game->Time_Left = 11;
        game->Game_Score = c.score;
        rig_.advance(1.02);
        EXPECT_EQ(game->Time_Label->string(), "10");
        EXPECT_EQ(game->Time_Shadow_Label->string(), "10");
        EXPECT_TRUE(played("TA_Quick_Quick_Be_Careful.ogg"));
        rig_.advance(10);  // 10 more ticks show 0; the one after ends the game
        EXPECT_EQ(game->Score_Card_Layer, nullptr);
        rig_.advance(1.05);
        ASSERT_NE(game->Score_Card_Layer, nullptr);
        EXPECT_EQ(Teddy_Attack_Lvl_Count, c.score);
        EXPECT_EQ(store_->getInt("Best_Teddy"), c.bestAfter);
        EXPECT_EQ(wrote(*store_, "Best_Teddy"), c.written);
        EXPECT_TRUE(played("Game_Over.ogg"));
        // The card comes first and the flag about 3 s later, so code that waits for the end must
        // know which of the two it needs.
        EXPECT_FALSE(game->Is_Game_Over);
        rig_.advance(3.05);
        EXPECT_TRUE(game->Is_Game_Over);
        EXPECT_TRUE(played("TA_Wow_Great_Job.ogg"));
        rig_.director().popToRootScene();
        rig_.step();
    }
}

TEST_F(TeddyTest, AfterTheGameOverNoBoxThrowsAgain) {
    auto* game = start();
    // One tick shows 0 and the next ends the game, so the card is up after 2 s. The first throws,
    // due at 3 to 3.5 s, fall before the game-over flag is set, which is why objects may still
    // need time to go back.
    game->Time_Left = 1;
    rig_.advance(2.05);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    rig_.advance(3.1);
    ASSERT_TRUE(game->Is_Game_Over);
    rig_.advance(2);  // the last objects go back in
    EXPECT_EQ(objectsUp(game), 0);
    rig_.advance(10);
    EXPECT_EQ(objectsUp(game), 0);
}

TEST_F(TeddyTest, AReturnAfterThirtyOneEntersTheSecondStepWithFourBoxes) {
    auto* game = start();
    game->Game_Score = 30;
    rig_.advance(4.5);  // the first objects have gone back: still step 1
    EXPECT_FALSE(game->Level_Entered[2]);
    EXPECT_EQ(game->Active_Count, 2);
    game->Game_Score = 31;
    // The step is entered when an object returns to its box, not when the score changes, so this
    // waits up to 240 frames, or 4 s, for the next return.
    for (int i = 0; i < 240 && !game->Level_Entered[2]; ++i) rig_.step();
    EXPECT_TRUE(game->Level_Entered[2]);
    EXPECT_EQ(game->Active_Count, 4);
}

TEST_F(TeddyTest, CoversLeaveTheLayerWhenTheirRunEnds) {
    auto* game = start();
    game->Game_Score = 61;  // step 3 and later cover some teddies and clocks
    // Holding references keeps the covers alive after they leave the layer, so their parent can
    // still be read. It also stops a new cover from taking the address of an old one and being
    // mistaken for it.
    std::vector<engine::Ptr<engine::Sprite>> covers;
    // Samples every frame for 30 s, within the 40 s of play, because a cover is in its slot only
    // while its run lasts.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        rig_.step();
        for (auto* cover : game->Cover_Sprites)
            if (cover && std::none_of(covers.begin(), covers.end(), [&](auto& c) { return c.get() == cover; }))
                covers.emplace_back(cover);
    }
    // Without at least one cover seen, the checks below would pass without testing anything.
    ASSERT_FALSE(covers.empty());
    rig_.advance(20);  // the end, the 3 s after it and the last runs
    ASSERT_TRUE(game->Is_Game_Over);
    for (auto& cover : covers) EXPECT_EQ(cover->parent(), nullptr);
    for (auto* cover : game->Cover_Sprites) EXPECT_EQ(cover, nullptr);
}

TEST_F(TeddyTest, ATouchOnOverlappingObjectsHitsOnlyTheOneInTheHigherBox) {
    auto* game = start();
    game->Throw_Objetc_Chimney_Out(3, 10, 11);
    game->Throw_Objetc_Chimney_Out(6, 13, 14);
    rig_.advance(0.2);  // both have risen
    auto* lower = game->Object_Sprites[3];
    auto* higher = game->Object_Sprites[6];
    // Stops the lower object's own movement, which would otherwise carry it away from the spot
    // where the two must overlap.
    lower->stopAllActions();
    lower->setPosition(higher->position());
    tapOn(higher);
    EXPECT_FALSE(game->Object_Up[6]);
    EXPECT_FALSE(higher->isVisible());
    EXPECT_TRUE(game->Object_Up[3]);
    EXPECT_TRUE(lower->isVisible());
}

namespace {

// Whether the strip's picture hides the canvas point (x, y): its pixel there is not clear.
bool covers(const engine::Sprite* strip, float x, float y) {
    const auto* texture = strip->texture();
    const float w = strip->contentSize().width, h = strip->contentSize().height;
    // Turns the canvas point into a pixel of the centred, unscaled strip. Canvas y grows upward
    // and picture rows grow downward, hence the flip: for a strip 100 high centred at y 200, the
    // point y 230 falls in row 20.
    const int px = int(x - (strip->position().x - w / 2)), py = int(h - (y - (strip->position().y - h / 2)));
    // A point outside the picture counts as not hidden, and must be turned away before the pixel
    // array is indexed.
    if (!texture || px < 0 || py < 0 || px >= texture->width() || py >= texture->height()) return false;
    // Each pixel takes four bytes and the fourth is its alpha, so any opacity above zero counts as
    // hiding.
    return texture->pixels()[(std::size_t(py) * texture->width() + px) * 4 + 3] != 0;
}

} // namespace

// The strips stand in front of the boxes only: an object out of its box shows above every strip
// drawn over it, and one sunk below its box is hidden by its row's strip.
TEST_F(TeddyTest, AnObjectOutOfItsBoxCanBeSeenAndOneBackInItIsHidden) {
    auto* game = start();
    rig_.advance(3.6);
    ASSERT_EQ(objectsUp(game), 2);
    for (std::size_t box = 0; box < game->Object_Up.size(); ++box) {
        if (!game->Object_Up[box]) continue;
        SCOPED_TRACE(box);
        const auto* object = game->Object_Sprites[box];
        const engine::Vec2 at = Teddy_Attack::Box_Positions[box];
        EXPECT_NEAR(object->position().y, at.y + 70, 0.5);  // fully out
        for (const auto* strip : game->Front_Strips)
            if (strip->zOrder() > object->zOrder()) EXPECT_FALSE(covers(strip, object->position().x, object->position().y));
        // Three boxes share a strip: boxes 3, 4 and 5 all use strip 1. It must be drawn over the
        // object, or the object would stay in sight as it sinks.
        const auto* own = game->Front_Strips[box / 3];
        EXPECT_GT(own->zOrder(), object->zOrder());
        EXPECT_TRUE(covers(own, at.x, at.y - 50));  // where the object sinks back in
    }
}

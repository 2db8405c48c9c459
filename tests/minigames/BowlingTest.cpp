// Bowling played through its layer: grabbing and throwing the ball, contact points, the table's
// reset 7 s after a throw, and the 60 s game to its score card.
#include "MiniGameFixture.h"
#include "minigames/Bowling/Bowling.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

namespace {

namespace ph = engine::physics;

// Tests go through touches and time on the rig, then look into the layer's table. A touch is
// followed by a step so that it has been handled before anything is read.
class BowlingTest : public MiniGameFixture {
protected:
    // Goes through the registry, so it also proves that the list index leads to this game. The
    // tutorial is still up afterwards.
    Bowling* open() { return push<Bowling>(minigame::Find_Scene_Factory(Bowling::kListIndex)()); }
    // Tapping Play is what sets the clock and the table going; after open alone the table takes no
    // physics steps.
    Bowling* start() {
        auto* game = open();
        tapOn(game->Play_Button);
        return game;
    }
    // Grabs the ball at its spot, pulls it up to y 250 over a few frames and lets it go there.
    void throwBall(int finger = 0) {
        // 10 below the ball's centre at (384, 200), so the finger lands on the ball and not beside
        // it.
        rig_.touchDown(finger, 384, 190);
        rig_.step();
        // Small moves with a step after each let the ball follow the finger and gain upward speed
        // before it is released.
        for (float y : {205.f, 220.f, 235.f, 250.f}) {
            rig_.touchMove(finger, 384, y);
            rig_.step();
        }
        rig_.touchUp(finger, 384, 250);
        rig_.step();
    }
};

TEST_F(BowlingTest, TheListEntryOpensTheTutorialWithTheClockAtOneMinute) {
    auto* game = open();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(GameRig::isOnCanvas(game->Play_Button));
    EXPECT_EQ(game->Time_Label->string(), "01 : 00");
    EXPECT_NEAR(game->Ball_Sprite->positionX(), 384, 0.01);
    EXPECT_NEAR(game->Ball_Sprite->positionY(), 200, 0.01);
    for (int i = 0; i < bowling::kPinCount; ++i) {
        EXPECT_NEAR(game->Pin_Sprites[i]->positionX(), 100 + 110 * i, 0.01);
        // Odd pins stand in the back, at 700 or higher, and even ones at 400 or higher. Their
        // exact height is left open, as only the columns, 110 apart, are fixed.
        EXPECT_GE(game->Pin_Sprites[i]->positionY(), i % 2 ? 700 : 400);
    }
}

TEST_F(BowlingTest, AThrownBallRollsUpTheTableAndScoresOnThePins) {
    auto* game = start();
    throwBall();
    BowlingTable& table = game->Table();
    EXPECT_TRUE(table.Is_Thrown);
    EXPECT_FALSE(table.Is_Dragging);
    // Letting go must also clear the joint pointer, or the next drag would work on a joint the
    // world no longer has.
    EXPECT_EQ(table.Drag_Joint, nullptr);
    EXPECT_TRUE(played("bowling.ogg"));
    EXPECT_GT(table.Ball_Body->GetLinearVelocity().y, 1.0f) << "the ball leaves upward";

    // Straight up the middle it meets pins 2 or 3 (x 320 and 430); each touching step scores.
    rig_.step(240);
    EXPECT_GT(game->Game_Score, 0);
    EXPECT_EQ(game->Score_Label->string(), std::to_string(game->Game_Score));
    // Contacts pay in tens, so the score has to remain a multiple of 10 however many steps
    // touched.
    EXPECT_EQ(game->Game_Score % 10, 0);
}

// The table remembers which finger took the ball. A second finger on the ball neither makes a
// joint of its own nor moves or ends the first one's drag.
TEST_F(BowlingTest, OnlyTheFingerThatHoldsTheBallMovesOrReleasesIt) {
    auto* game = start();
    BowlingTable& table = game->Table();
    rig_.touchDown(0, 384, 190);
    rig_.step();
    rig_.touchDown(1, 384, 200);
    rig_.step();
    EXPECT_EQ(table.Physics_World->GetJointCount(), 1) << "no second mouse joint";
    // This finger goes far to the right and lifts. Had it been obeyed, the joint's target would be
    // near 600 or the ball already thrown.
    rig_.touchMove(1, 600, 230);
    rig_.touchUp(1, 600, 230);
    rig_.step();
    EXPECT_TRUE(table.Is_Dragging);
    ASSERT_NE(table.Drag_Joint, nullptr);
    // Box2D works in metres at 32 points each, so the target is scaled back before it is compared
    // with 384.
    EXPECT_NEAR(table.Drag_Joint->GetTarget().x * 32, 384, 0.5);
    // The finger that holds the ball lifts, and that alone turns the drag into a throw.
    rig_.touchUp(0, 384, 200);
    rig_.step();
    EXPECT_EQ(table.Physics_World->GetJointCount(), 0);
    EXPECT_TRUE(table.Is_Thrown);
}

TEST_F(BowlingTest, GrabsAreRefusedDuringAThrowAndDragsPastTheLinesLetGo) {
    auto* game = start();
    BowlingTable& table = game->Table();
    // The finger into the bottom 80 lets go at once.
    rig_.touchDown(0, 384, 200);
    rig_.step();
    // 70 lies under the line at 80, so the drag ends as a throw although the finger is still down.
    rig_.touchMove(0, 384, 70);
    rig_.step();
    EXPECT_TRUE(table.Is_Thrown);
    EXPECT_FALSE(table.Is_Dragging);
    // While the throw is on the ball cannot be taken again, even back on its spot.
    table.Ball_Body->SetTransform(ph::toMetres(bowling::kBallSpot), 0);
    // The forced release did not lift the finger, so it has to come up before it can go down
    // again.
    rig_.touchUp(0, 384, 70);
    rig_.touchDown(0, 384, 200);
    rig_.step();
    // The ball is back under the finger, so what refuses the grab is the throw still being on, not
    // the distance.
    EXPECT_FALSE(table.Is_Dragging);
    rig_.touchUp(0, 384, 200);
}

// Touches and the reset timer work under the tutorial, while physics steps wait for Play. The ball
// therefore counts as thrown and makes its sound, yet stays where it was let go.
TEST_F(BowlingTest, UnderTheTutorialTheBallCanBeThrownButTheTableStandsStill) {
    auto* game = open();
    throwBall();
    EXPECT_TRUE(game->Table().Is_Thrown);
    EXPECT_TRUE(played("bowling.ogg"));
    const engine::Vec2 at = ph::pointsOf(game->Table().Ball_Body);
    rig_.advance(1);
    // Compared exactly: with no physics step taken, the position cannot differ by even a rounding
    // error.
    EXPECT_EQ(ph::pointsOf(game->Table().Ball_Body).y, at.y) << "no steps before the start";
    // 1 + 6.1 = 7.1 s since the release, just past the 7 s reset.
    rig_.advance(6.1);
    EXPECT_FALSE(game->Table().Is_Thrown) << "set up again 7 s after the release";
    EXPECT_NEAR(ph::pointsOf(game->Table().Ball_Body).y, 200, 0.5);
}

TEST_F(BowlingTest, SevenSecondsAfterAThrowTheTableIsSetUpAgainAndThePointsStay) {
    auto* game = start();
    throwBall();
    rig_.advance(3);
    // Taken at 3 s. The throw goes on until the reset and may still score, so later the score is
    // checked as no lower, not as equal.
    const int score = game->Game_Score;
    EXPECT_GT(ph::pointsOf(game->Table().Ball_Body).y, 300);
    rig_.advance(4.1);
    EXPECT_FALSE(game->Table().Is_Thrown);
    EXPECT_NEAR(ph::pointsOf(game->Table().Ball_Body).x, 384, 1);
    EXPECT_NEAR(ph::pointsOf(game->Table().Ball_Body).y, 200, 1);
    // The reset must stop the ball as well as move it; any speed left over would roll it off its
    // spot.
    EXPECT_EQ(game->Table().Ball_Body->GetLinearVelocity().Length(), 0.0f);
    EXPECT_GE(game->Game_Score, score);
    EXPECT_LT(game->Ball_Sprite->opacity(), 255) << "fading back in";
    // The fade is over within this time, so the ball is fully opaque again.
    rig_.advance(0.7);
    EXPECT_EQ(game->Ball_Sprite->opacity(), 255);
}

TEST_F(BowlingTest, APauseHoldsTheTableAndAResumeLetsItRollOn) {
    auto* game = start();
    throwBall();
    rig_.step(5);
    tapOn(game->Pause_Item);
    // Gives the tap time to take effect before the resting position is read.
    rig_.advance(0.1);
    const engine::Vec2 held = ph::pointsOf(game->Table().Ball_Body);
    const int score = game->Game_Score;
    rig_.advance(2);
    EXPECT_EQ(ph::pointsOf(game->Table().Ball_Body).y, held.y);
    EXPECT_EQ(game->Game_Score, score);
    // The same item pauses and resumes, so the second tap sets the table going again.
    tapOn(game->Pause_Item);
    rig_.step(10);
    EXPECT_GT(ph::pointsOf(game->Table().Ball_Body).y, held.y);
}

// Works on a bare table with no layer, so the bodies can be placed by hand and Step's return value
// read directly.
TEST_F(BowlingTest, TouchingContactsScoreEveryStepOfAThrow) {
    BowlingTable table;
    engine::SeededRandom random(5);
    // Has to come first, as it sets up the bodies that the lines below move.
    table.ResetPhysics(random);
    // The ball pressed against pin 0, and pins 2 and 3 pressed together, far from everything else.
    table.Ball_Body->SetTransform(ph::toMetres({100, 300}), 0);
    // 80 from the ball's centre, the same distance as between pins 2 and 3, which is close enough
    // to touch. The other pins stand more than 150 away from everything, so exactly two contacts
    // exist.
    table.Pin_Bodies[0]->SetTransform(ph::toMetres({100, 380}), 0);
    table.Pin_Bodies[2]->SetTransform(ph::toMetres({500, 760}), 0);
    table.Pin_Bodies[3]->SetTransform(ph::toMetres({580, 760}), 0);
    table.Pin_Bodies[1]->SetTransform(ph::toMetres({150, 550}), 0);
    table.Pin_Bodies[4]->SetTransform(ph::toMetres({350, 550}), 0);
    table.Pin_Bodies[5]->SetTransform(ph::toMetres({650, 550}), 0);
    EXPECT_EQ(table.Step(), 0) << "no throw on: nothing scores";
    table.Is_Thrown = true;
    // The same two contacts, which paid nothing one step earlier, now pay 30 together. They pay
    // for touching, not for starting to touch.
    EXPECT_EQ(table.Step(), 30);
}

TEST_F(BowlingTest, TheGameEndsOnTheSixtyFirstTickAndPaysScoreOver121) {
    store_->setInt("Coins", 10);
    store_->setInt("HIGH_SCORE_MINIGAME_7", 100);
    auto* game = start();
    // Set by hand, as nothing is thrown: 250 / 121 pays 2 coins, making 12, and 250 beats the
    // stored best of 100.
    game->Game_Score = 250;
    rig_.advance(60.5);
    // Sixty ticks bring the clock to zero but do not end the game; the card comes with the next
    // one, between 60.5 and 61.5 s.
    EXPECT_EQ(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(game->Time_Label->string(), "00 : 00");
    rig_.advance(1.0);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(store_->getInt("Coins"), 10 + game->Game_Score / 121);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_7"), game->Game_Score);
    EXPECT_TRUE(shows(game->Score_Card_Layer, std::to_string(game->Game_Score)));
    EXPECT_TRUE(played("level fail.ogg"));
}

} // namespace

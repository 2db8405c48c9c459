// The bubble shooter played through its scene: the start on the lift, lifts that fire nothing, a
// shot caught by the grid with a new ball after it, the side-wall bounce, a shot that outran the
// grid in one long frame, and the end of the clock.
#include "MiniGameFixture.h"
#include "minigames/BubbleShooter/HelloWorld.h"

#include <engine/Sprite.h>

#include <cmath>

namespace {

class HelloWorldTest : public MiniGameFixture {
protected:
    HelloWorld* start() {
        auto* game = push<HelloWorld>(HelloWorld::scene());
        tapOn(game->Play_Button);
        EXPECT_TRUE(game->Is_Game_Started);
        return game;
    }
    void lift(float x, float y) {
        rig_.touchDown(0, x, y);
        rig_.step();
        rig_.touchUp(0, x, y);
        rig_.step();
    }
};

} // namespace

TEST_F(HelloWorldTest, OnlyALiftOnThePlayButtonStartsTheGame) {
    auto* game = push<HelloWorld>(HelloWorld::scene());
    const auto play = GameRig::centreOnCanvas(game->Play_Button);
    rig_.touchDown(0, play.x, play.y);
    rig_.step();
    rig_.touchUp(0, 100, 100);
    rig_.step();
    EXPECT_FALSE(game->Is_Game_Started);
    lift(play.x, play.y);
    EXPECT_TRUE(game->Is_Game_Started);
}

TEST_F(HelloWorldTest, LiftsBelowTheBallOrOnTheTopBarFireNothing) {
    auto* game = start();
    lift(500, 100);
    EXPECT_TRUE(played("v throw.ogg"));
    EXPECT_FALSE(game->m_pPlayerBubble->getActive());
    const auto bar = GameRig::centreOnCanvas(game->Top_Panel);
    lift(bar.x - 200, bar.y);
    EXPECT_FALSE(game->m_pPlayerBubble->getActive());
}

TEST_F(HelloWorldTest, AShotIsCaughtByTheGridAndANewBallWaits) {
    auto* game = start();
    auto* shot = game->m_pPlayerBubble;
    lift(384, 600);
    EXPECT_TRUE(shot->getActive());
    rig_.advance(1.0);
    EXPECT_NE(game->m_pPlayerBubble, shot);
    EXPECT_FLOAT_EQ(game->m_pPlayerBubble->position().x, 384);
    EXPECT_FLOAT_EQ(game->m_pPlayerBubble->position().y, 129.8f);
    // The shot now hangs in a cell of row 6, just under the full rows.
    bool held = false;
    for (int c = 0; c < bubbleshooter::kColumns; ++c)
        if (bubbleshooter::Cell_Exists(c, 6) && game->m_pBubbleGrid->Ball({c, 6}) == shot) held = true;
    EXPECT_TRUE(held || game->m_pBubbleGrid->Popped_Count() >= 3);
}

TEST_F(HelloWorldTest, ASteepShotBouncesOffTheSideWall) {
    auto* game = start();
    auto* shot = game->m_pPlayerBubble;
    lift(760, 150);   // nearly flat, to the right
    const float vx = shot->getVelocityX(), vy = shot->getVelocityY();
    ASSERT_GT(vx, 0);
    for (int i = 0; i < 60 && shot->getVelocityX() > 0; ++i) rig_.step();
    EXPECT_FLOAT_EQ(shot->getVelocityX(), -vx);
    EXPECT_FLOAT_EQ(shot->getVelocityY(), vy);
    EXPECT_NEAR(std::hypot(vx, vy), 1000, 0.5);
}

TEST_F(HelloWorldTest, AShotThatOutrunsTheGridInOneFrameStillBringsANewBall) {
    auto* game = start();
    auto* shot = game->m_pPlayerBubble;
    lift(384, 600);
    rig_.setFrameStep(1.0f);   // one long stall: the shot jumps past every row
    rig_.step();
    rig_.setFrameStep(1.0f / 60);
    rig_.step();
    EXPECT_NE(game->m_pPlayerBubble, shot);
    EXPECT_FALSE(game->m_pPlayerBubble->getActive());
    // The top row is full, so the shot hangs in a free cell instead of taking a ball's place.
    bool held = false;
    for (int c = 0; c < bubbleshooter::kColumns; ++c)
        for (int r = 0; r < bubbleshooter::kRows; ++r)
            if (bubbleshooter::Cell_Exists(c, r) && game->m_pBubbleGrid->Ball({c, r}) == shot) held = r >= 6;
    EXPECT_TRUE(held);
}

TEST_F(HelloWorldTest, AFallingBallGathersSpeedEachFrameAndIsRetiredOutOfView) {
    auto* ball = Bubble::create();
    ball->retain();
    ball->setType(2);
    ball->setPosition(100, 500);
    ball->setFalling(true);
    EXPECT_FALSE(ball->updatePosition(0.5f));
    EXPECT_FLOAT_EQ(ball->getVelocityY(), -20);   // per frame, whatever the frame's length
    EXPECT_FLOAT_EQ(ball->position().y, 490);
    float lastY = ball->position().y;
    int frames = 0;
    while (!ball->updatePosition(1.0f / 60) && frames < 10000) {
        ++frames;
        EXPECT_LT(ball->position().y, lastY);
        lastY = ball->position().y;
    }
    // Seen all the way down: done only once wholly below the screen.
    EXPECT_GE(lastY, -bubbleshooter::kRadius);
    EXPECT_LT(ball->position().y, -bubbleshooter::kRadius);
    ball->release();
}

TEST_F(HelloWorldTest, TheClockEndsTheGameWithTheBurstBallsAsScore) {
    store_->setInt("Coins", 0);
    auto* game = start();
    // Shots fanned across the grid until some balls have burst.
    for (int shot = 0; shot < 40 && game->m_pBubbleGrid->Popped_Count() == 0; ++shot) {
        lift(150.0f + float(shot % 8) * 65, 700);
        rig_.advance(1.0);
    }
    ASSERT_GT(game->m_pBubbleGrid->Popped_Count(), 0);
    rig_.advance(61.5);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(store_->getInt("Coins"), int(game->m_pBubbleGrid->Popped_Count() / 3.1));
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_12"), game->m_pBubbleGrid->Popped_Count());
}

TEST_F(HelloWorldTest, TheFirstBallIsNeverOfTheFifthColour) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        rig_.seed(seed);
        auto* game = push<HelloWorld>(HelloWorld::scene());
        ASSERT_GE(game->m_pPlayerBubble->getType(), 1);
        ASSERT_LE(game->m_pPlayerBubble->getType(), 4);
        rig_.back();
        rig_.step();
    }
}

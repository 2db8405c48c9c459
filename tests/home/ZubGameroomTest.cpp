// The game room's activities as the player meets them: paging the pictures, the ball kicked about,
// the rope's swings and catches, the trampoline's counted taps.
#include "PlayFixture.h"

#include <engine/Label.h>
#include <engine/Menu.h>

namespace {

class ZubGameroomTest : public PlayFixture {
protected:
    void SetUp() override {
        store_->setInt("ZUB_1_LEVEL", 15);   // every activity open
        openPet();
        showRoom(2);
    }
    void start(int activity) {
        while (home()->Gameroom_Activity != activity) tapOn(home()->Gameroom_Next_Button);
        tapOn(home()->Gameroom_Picture);
        rig_.step();
    }
    engine::Node* ball() const { return home()->childByTag(ZubPlayarea::kBallTag); }
    // Lets the pet finish a jump and its reset.
    void settle() { rig_.advance(1.0); }
    float restY() const { return home()->Zub_Part_Rest_Positions[0].y; }
};

TEST_F(ZubGameroomTest, ArrowsPageTheActivitiesWithTheirLocksAndStopTheOthers) {
    auto* home = this->home();
    home->Gameroom_Unlocked = {true, false, false};
    start(2);   // the rope is locked: its picture does not start it
    EXPECT_FALSE(home->Is_Rope_Game_On);
    home->Gameroom_Unlocked = {true, true, false};
    tapOn(home->Gameroom_Picture);
    ASSERT_TRUE(home->Is_Rope_Game_On);
    home->Rope_Sprite->setPosition(378, 650);
    home->Rope_Swing_Time = 0.7f;

    struct Step {
        bool next;
        int activity;
        bool locked;
        const char* level;
    };
    const Step steps[] = {{true, 3, true, "15"}, {true, 1, false, "2"}, {false, 3, true, "15"}, {false, 2, false, "7"}};
    for (const Step& step : steps) {
        tapOn(step.next ? home->Gameroom_Next_Button : home->Gameroom_Prev_Button);
        SCOPED_TRACE(step.activity);
        EXPECT_EQ(home->Gameroom_Activity, step.activity);
        EXPECT_EQ(pictureOf(home->Gameroom_Picture), "Zub_Game_GameRoom_" + std::to_string(step.activity) + ".png");
        EXPECT_EQ(home->Gameroom_Lock_Sprite->isVisible(), step.locked);
        EXPECT_EQ(home->Gameroom_Lock_Label->string(), step.level);
        EXPECT_TRUE(home->Idle_Animation_On);
    }
    // Paged away from, the rope went home and starts over at its first swing.
    EXPECT_FALSE(home->Is_Rope_Game_On);
    EXPECT_FALSE(home->Rope_Sprite->isVisible());
    EXPECT_EQ(home->Rope_Sprite->position(), home->Rope_Home);
    EXPECT_EQ(home->Rope_Sprite->zOrder(), 0);
    EXPECT_FLOAT_EQ(home->Rope_Swing_Time, 1.2f);
    EXPECT_EQ(played("NEXT PREV BTW.ogg"), 5u);
}

TEST_F(ZubGameroomTest, AKickOnThePetPaysAndAKickBesideItOnlyMovesTheBall) {
    auto* home = this->home();
    start(1);
    EXPECT_TRUE(ball()->isVisible());
    EXPECT_FALSE(home->Idle_Animation_On);
    rig_.advance(3);   // the ball falls to the floor at the pet's feet
    ASSERT_NEAR(ball()->positionY(), 346.6f, 1);
    const float x = ball()->positionX();

    // Beside the pet: the ball flies, nothing is paid.
    rig_.tap(x, ball()->positionY() - 20);
    rig_.advance(0.3);
    EXPECT_GT(ball()->positionY(), 380);
    EXPECT_EQ(stored("Coins"), 500);
    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 60);

    // Flown out through the top, it cannot be kicked.
    home->Ball_Body->SetTransform({x / 32, 1100.0f / 32}, 0);
    home->Ball_Body->SetLinearVelocity({0, 0});
    rig_.step();
    const auto velocity = home->Ball_Body->GetLinearVelocity();
    rig_.tap(x, 1020);
    rig_.step();
    EXPECT_NEAR(home->Ball_Body->GetLinearVelocity().y, velocity.y - 9.2f * 0.05f, 0.01f);
}

// The +5 is paid while love, after the coin's own step, is at most 95; coins and the other steps
// are paid either way.
TEST_F(ZubGameroomTest, TheKickRewardRaisesLoveByFiveOnlyUpTo95) {
    struct Case {
        int love, loveAfter;
    };
    for (const Case c : {Case{60, 67}, Case{94, 100}, Case{95, 97}}) {
        SCOPED_TRACE(c.love);
        auto* home = this->home();
        store_->setInt("ZUB_1_LOVE_PROGRESS", c.love);
        home->Set_Meter_Percentage(ZubPlayarea::Meter::Love, float(c.love));
        setCoins(500);
        home->Gameroom_Kick_Ball(true);
        rig_.advance(0.2);
        EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), c.loveAfter);
        EXPECT_FLOAT_EQ(home->Meter_Percentage(ZubPlayarea::Meter::Love), float(c.loveAfter));
        EXPECT_GE(stored("Coins"), 501);
        EXPECT_LE(stored("Coins"), 505);
        settle();
    }
    EXPECT_EQ(stored("ZUB_1_ENERGY_PROGRESS"), 57);
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 54);
}

TEST_F(ZubGameroomTest, TheRopeCatchesAPetOnTheGroundAndStartsAgainTwoSecondsLater) {
    auto* home = this->home();
    start(2);
    auto* rope = home->Rope_Sprite;
    EXPECT_TRUE(rope->isVisible());
    // The start tap is the first tap on the still rope: the swings begin 2 s later.
    rig_.advance(2.1);
    EXPECT_GT(rope->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(home->Rope_Swing_Time, 1.1f);
    EXPECT_EQ(rope->zOrder(), 0);   // behind the pet on the way up

    // Up in 1.2 s, down to the feet in 1.2 s: no tap lifted the pet, so the rope caught it.
    for (int frame = 0; frame < 300 && rope->numberOfRunningActions() > 0; ++frame) rig_.step();
    EXPECT_EQ(rope->position(), (engine::Vec2{home->Rope_Home.x, restY() + 11}));
    EXPECT_FLOAT_EQ(home->Rope_Swing_Time, 1.2f);
    rig_.advance(1.9);
    EXPECT_EQ(rope->numberOfRunningActions(), 0u);
    rig_.advance(0.2);
    EXPECT_GT(rope->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(home->Rope_Swing_Time, 1.1f);
}

// From the tenth swing on the sweep to the feet takes a random time below a second.
TEST_F(ZubGameroomTest, LateSwingsSweepDownInARandomTime) {
    auto* home = this->home();
    start(2);
    rig_.advance(1.0);
    home->Rope_Swing_Time = float(1.2 - 0.1 * 9);
    pinRandom(1u << 31);   // a random time of 0.5 s
    home->restartRope();
    rig_.step();
    EXPECT_EQ(home->Rope_Sprite->zOrder(), 0);
    rig_.advance(0.6);
    EXPECT_EQ(home->Rope_Sprite->zOrder(), home->Zub_Part_Sprites[0]->zOrder() + 1);   // in front on the way down
    rig_.advance(0.45);
    EXPECT_EQ(home->Rope_Sprite->positionY(), restY() + 11) << "caught after 0.5 s up and 0.5 s down";
}

TEST_F(ZubGameroomTest, ATapWhileTheRopeRunsMakesAnIdlePetJump) {
    auto* home = this->home();
    start(2);
    EXPECT_EQ(played("Jumping Rope.ogg"), 1u);   // the start tap jumps too
    settle();
    rig_.tap(100, 700);
    rig_.step();
    EXPECT_EQ(played("Jumping Rope.ogg"), 2u);
    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 62);
    EXPECT_EQ(stored("ZUB_1_ENERGY_PROGRESS"), 58);
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 56);
    EXPECT_FALSE(home->Idle_Animation_On);
    // In the air: a tap does nothing.
    rig_.tap(100, 700);
    EXPECT_EQ(played("Jumping Rope.ogg"), 2u);
    rig_.advance(0.7);
    EXPECT_TRUE(home->Idle_Animation_On);
    EXPECT_EQ(home->Zub_Part_Sprites[0]->position(), home->Zub_Part_Rest_Positions[0]);
}

// Taps while the pet is in the air only count; the next tap on the idle pet jumps as high as the
// count says (250 at the most).
TEST_F(ZubGameroomTest, TrampolineTapsInTheAirRaiseTheNextJump) {
    auto* home = this->home();
    start(3);
    ASSERT_TRUE(home->Trampoline_Sprite->isVisible());
    const engine::Vec2 on{384, 380};
    rig_.tap(on.x, on.y);
    EXPECT_EQ(home->Jump_Height, 100);
    EXPECT_EQ(home->Jump_Count, 0);
    for (int i = 0; i < 5; ++i) rig_.tap(on.x, on.y);
    EXPECT_EQ(home->Jump_Count, 4);
    EXPECT_EQ(played("Jump.ogg"), 1u);
    settle();
    // The bounce leaves the trampoline squashed below the pet's box; the tap goes to the same step.
    home->Gameroom_Trampoline_Jump();
    EXPECT_EQ(home->Jump_Height, 250);
    EXPECT_EQ(home->Jump_Count, 3);
    EXPECT_EQ(played("Jump.ogg"), 1u);   // a tap at the limit jumps without the sound
    rig_.advance(0.3);
    EXPECT_GT(home->Zub_Part_Sprites[0]->positionY(), restY() + 150);
}

// The bounce is one retained animation: a second jump restarts it instead of running it twice.
TEST_F(ZubGameroomTest, TheTrampolineBounceRunsOnceAtATime) {
    auto* home = this->home();
    start(3);
    home->Ohh_Expression_Jump_Game(1);
    rig_.advance(0.1);
    home->Ohh_Expression_Jump_Game(2);
    rig_.advance(0.15);
    EXPECT_EQ(home->Trampoline_Sprite->numberOfRunningActions(), 2u);   // the bounce and the second wait
    rig_.advance(0.1);
    EXPECT_EQ(home->Trampoline_Sprite->numberOfRunningActions(), 1u);
}

// The status bar's shortcuts leave the game room as paging does: nothing plays on unseen.
TEST_F(ZubGameroomTest, AShortcutOutOfTheGameRoomStopsItsActivity) {
    auto* home = this->home();
    start(1);
    tapOn(home->Energy_Button);
    rig_.step();
    EXPECT_EQ(home->Current_View, 3);
    EXPECT_FALSE(home->Is_Ball_Game_On);
    EXPECT_FALSE(ball()->isVisible());
    showRoom(2);
    start(2);
    tapOn(home->Food_Button);
    rig_.step();
    EXPECT_FALSE(home->Is_Rope_Game_On);
    EXPECT_FALSE(home->Rope_Sprite->isVisible());
}

} // namespace

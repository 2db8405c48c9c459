// Bubble gum played through its layer: blowing under a finger, pops by bees, gums that sink and
// fill the bar, the blowing sound's life, the levels chained by retries, and the score card.
#include "MiniGameFixture.h"
#include "minigames/BubbleGum/BubbleGum.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>

namespace {

namespace ph = engine::physics;

// The tests blow by holding a finger down for a number of frames, each of which adds 0.01 to the
// bubble's scale, and move bees by setting their bodies directly, so a pop happens only where a
// test wants one.
class BubbleGumTest : public MiniGameFixture {
protected:
    BubbleGum* open() { return push<BubbleGum>(minigame::Find_Scene_Factory(BubbleGum::kListIndex)()); }
    BubbleGum* start() {
        auto* game = open();
        tapOn(game->Play_Button);
        parkBees(game);
        return game;
    }
    // Bees into the bottom-left corner, drifting slowly along it, far from where the tests blow.
    static void parkBees(BubbleGum* game) {
        for (b2Body* body = game->Physics_World->GetBodyList(); body; body = body->GetNext()) {
            // Bees carry tags from 0 up to Bee_Count - 1 and gums from 50. Bodies with no node or
            // with another tag are left where they are.
            auto* node = ph::bodyNode(body);
            if (!node || node->tag() < 0 || node->tag() >= game->Bee_Count) continue;
            body->SetTransform(ph::toMetres({80.f + 20 * node->tag(), 80}), 0);
            body->SetLinearVelocity({-1.5f, -1.5f});
        }
    }
    // Returns null when no body has tag 0; the callers use the result unchecked, so call it only
    // once the game has its bees.
    b2Body* firstBee(BubbleGum* game) {
        for (b2Body* body = game->Physics_World->GetBodyList(); body; body = body->GetNext())
            if (auto* node = ph::bodyNode(body); node && node->tag() == 0) return body;
        return nullptr;
    }
    // Leaves the finger down, so the caller has to lift or cancel it.
    void blow(float x, float y, int frames, int finger = 0) {
        rig_.touchDown(finger, x, y);
        rig_.step(frames);
    }
    // Collects the id of every blowing sound ever started and asks each whether it still plays. A
    // sound whose owner forgot it is therefore counted too, which looking at the latest id alone
    // would miss.
    int fillAirPlaying() const {
        int n = 0;
        std::vector<unsigned> ids;
        for (const auto& call : audio_->calls())
            if (call.op == "playEffect" && call.file == "fillair.m4a") ids.push_back(call.id);
        for (unsigned id : ids) n += audio_->isEffectPlaying(id);
        return n;
    }
};

TEST_F(BubbleGumTest, TheBubbleGrowsUnderTheFingerAndDropsAsAGumThatSinks) {
    auto* game = start();
    blow(500, 600, 30);
    // 30 frames of 0.01 each.
    EXPECT_NEAR(game->Blow_Scale, 0.30f, 1e-4);
    EXPECT_NEAR(game->Blow_Bubble->positionX(), 500, 0.01);
    EXPECT_EQ(fillAirPlaying(), 1);
    rig_.touchUp(0, 500, 600);
    rig_.step();
    EXPECT_EQ(fillAirPlaying(), 0);
    EXPECT_EQ(game->Gums_Left, 4);
    EXPECT_EQ(game->Gums_Label->string(), "4");
    EXPECT_NEAR(game->Released_Scale_Total, 0.30f, 1e-4);
    EXPECT_EQ(game->Blow_Bubble->scale(), 0);
    ASSERT_NE(game->Last_Gum_Sprite, nullptr);
    EXPECT_EQ(game->Last_Gum_Sprite->tag(), 50);
    rig_.advance(0.2);
    // A total of 1.6 fills the bar, so 0.30 stands at 18.75 percent. The 0.2 s before this give
    // the bar time to catch up.
    EXPECT_NEAR(game->Progress_Bar->percentage(), 0.30f * 100 / 1.6f, 0.01);
    // The gum (368 px a unit of scale) comes to rest on the bottom wall at y 41.
    rig_.step(600);
    // Resting on the wall, the centre is one radius above it: 41 + 368 * 0.30 = 151.4.
    EXPECT_NEAR(game->Last_Gum_Sprite->positionY(), 41 + 368 * 0.30f, 3);
    EXPECT_NEAR(game->Last_Gum_Sprite->positionX(), 500, 5);
}

TEST_F(BubbleGumTest, ABeeInTheBubblePopsItAndAPopCostsAGumButReleasesNothing) {
    auto* game = start();
    blow(500, 600, 20);
    // The bee is set down in the middle of the bubble, so the next step must find the contact.
    firstBee(game)->SetTransform(ph::toMetres({500, 600}), 0);
    rig_.step();
    EXPECT_TRUE(game->Is_Bubble_Popped);
    EXPECT_TRUE(rig_.logged("blast"));
    EXPECT_TRUE(played("Balloon Pop.ogg"));
    EXPECT_EQ(fillAirPlaying(), 0);
    EXPECT_EQ(game->Gums_Left, 4);
    const float popped = game->Blow_Scale;
    rig_.step(10);
    EXPECT_EQ(game->Blow_Scale, popped) << "a popped bubble grows no more";
    rig_.touchUp(0, 500, 600);
    rig_.step();
    // The tag moves on only when a gum is released, so 50 shows that the lift let nothing go. The
    // count also stays at 4: the pop has already paid and the lift must not charge again.
    EXPECT_EQ(game->Next_Gum_Tag, 50);
    EXPECT_EQ(game->Gums_Left, 4);
}

TEST_F(BubbleGumTest, ACancelledHoldEndsTheBlowWithoutSpendingAGumAndNoBlowingSoundIsOrphaned) {
    auto* game = start();
    blow(500, 600, 10);
    // A cancel, unlike a lift, keeps the gum, though the 0.10 bubble is large enough to be
    // released.
    rig_.touchCancel(0);
    rig_.step();
    EXPECT_EQ(fillAirPlaying(), 0);
    EXPECT_EQ(game->Gums_Left, 5) << "a call or the notification shade spends no gum";
    EXPECT_EQ(game->Gums_Label->string(), "5");
    EXPECT_EQ(game->Next_Gum_Tag, 50) << "nothing released";
    rig_.advance(0.2);
    EXPECT_EQ(game->Progress_Bar->percentage(), 0);
    rig_.step(5);
    EXPECT_EQ(game->Blow_Bubble->scale(), 0) << "nothing grows after the cancel";

    // A second finger that lands while one blows takes the sound over; one sound plays at most.
    blow(500, 700, 5, 0);
    blow(300, 700, 5, 1);
    EXPECT_EQ(fillAirPlaying(), 1);
    // The finger that took over lifts first, then the one it displaced; a sound still tied to the
    // first finger would be left playing afterwards.
    rig_.touchUp(1, 300, 700);
    rig_.touchUp(0, 500, 700);
    rig_.step();
    EXPECT_EQ(fillAirPlaying(), 0);
}

TEST_F(BubbleGumTest, AResumeWithNoFingerDownEndsTheBlowThePauseHidTheLiftOf) {
    // Finger 0 blows; finger 1 pauses and resumes the game, finger 0 lifted meanwhile or not.
    for (bool liftedWhilePaused : {true, false}) {
        auto* game = start();
        blow(500, 600, 10);
        const auto pause = GameRig::centreOnCanvas(game->Pause_Item);
        // Uses finger 1 so that finger 0 stays down as the blowing one. The same spot is pressed
        // both times, first to pause and then to resume.
        auto pressPause = [&] {
            rig_.touchDown(1, pause.x, pause.y);
            rig_.touchUp(1, pause.x, pause.y);
            rig_.step();
        };
        pressPause();
        rig_.advance(0.5);
        if (liftedWhilePaused) rig_.touchUp(0, 500, 600);
        rig_.step();
        pressPause();
        rig_.step(20);
        EXPECT_EQ(fillAirPlaying(), liftedWhilePaused ? 0 : 1) << liftedWhilePaused;
        // With the finger still down the bubble must survive the pause; with it lifted the bubble
        // must be gone. Neither outcome spends a gum by itself.
        EXPECT_EQ(game->Blow_Bubble->scale() == 0, liftedWhilePaused) << liftedWhilePaused;
        EXPECT_EQ(game->Gums_Left, 5) << liftedWhilePaused;
        EXPECT_EQ(game->Next_Gum_Tag, 50) << liftedWhilePaused;
        if (!liftedWhilePaused) {
            // The finger held through the pause still releases its gum.
            rig_.touchUp(0, 500, 600);
            rig_.step();
            EXPECT_EQ(game->Gums_Left, 4);
        }
        // Back home before the next round, which opens a new game.
        rig_.back();
        rig_.step(2);
    }
}

TEST_F(BubbleGumTest, AReleaseTooSmallOrAtTheEdgeCostsNothing) {
    auto* game = start();
    blow(500, 600, 5);  // 0.05: not above 0.05
    rig_.touchUp(0, 500, 600);
    rig_.step();
    // 0.10 is large enough to release, so here only the lift near the top, at y 900, voids it.
    blow(500, 600, 10);
    rig_.touchUp(0, 500, 900);
    rig_.step();
    EXPECT_EQ(game->Gums_Left, 5);
    EXPECT_EQ(game->Next_Gum_Tag, 50);
}

TEST_F(BubbleGumTest, TwoLargeGumsFillTheBarAndEndTheLevelWithThreeLeft) {
    store_->setInt("Coins", 5);
    auto* game = start();
    for (int gum = 0; gum < 2; ++gum) {
        // Bees drift while a bubble is blown, so they are sent back to their corner before the
        // second gum.
        parkBees(game);
        blow(384, 650, 80);
        // 80 frames give 0.80, and two such gums make the 1.6 that fills the bar with three of the
        // five unspent.
        ASSERT_NEAR(game->Blow_Scale, 0.80f, 1e-3);
        rig_.touchUp(0, 384, 650);
        rig_.step();
    }
    rig_.advance(0.3);
    ASSERT_NE(game->Score_Card_Layer, nullptr) << "bar at " << game->Progress_Bar->percentage();
    EXPECT_TRUE(game->Is_Level_Over);
    EXPECT_EQ(game->Gums_Left, 3);
    // The score varies within bounds, here 10 to 22, so the range is checked first and the coins
    // and the high score are then compared with the actual value.
    EXPECT_GE(Temp_Score, 1 + 3 + 6);
    EXPECT_LE(Temp_Score, 10 + 6 + 6);
    EXPECT_EQ(store_->getInt("Coins"), 5 + Temp_Score);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_5"), Temp_Score);
    EXPECT_FALSE(game->Progress_Bar->isVisible());
    EXPECT_EQ(BubbleGum_Level_No, 1);
}

TEST_F(BubbleGumTest, FivePopsEndTheLevelAndEachGrantedRetryAddsABee) {
    store_->setInt("CURRENT_ZUB_NUMBER", 1);
    // Enough energy for the first game and the three retries, so none of them is refused.
    store_->setInt("ZUB_1_ENERGY_PROGRESS", 80);
    auto* game = start();
    EXPECT_EQ(game->Bee_Count, 1);
    for (int level = 1; level <= 3; ++level) {
        // Each pop costs a gum and releases nothing, so five of them end the level with an empty
        // bar.
        for (int pop = 0; pop < 5; ++pop) {
            parkBees(game);
            blow(500, 600, 3);
            firstBee(game)->SetTransform(ph::toMetres({500, 600}), 0);
            rig_.step();
            rig_.touchUp(0, 500, 600);
            rig_.step();
        }
        ASSERT_NE(game->Score_Card_Layer, nullptr) << "level " << level;
        EXPECT_GE(Temp_Score, 4);
        EXPECT_LE(Temp_Score, 16);
        EXPECT_EQ(BubbleGum_Level_No, level);
        tapOn(game->Score_Card_Retry_Menu->children().front());
        rig_.step();
        // The retry puts up a new layer, so the pointer must be fetched again before it is used.
        // The bees of that layer are not parked by start(), which is why the loop parks them
        // before each blow.
        game = top<BubbleGum>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Bee_Count, level + 1);
        tapOn(game->Play_Button);
    }
    // Home and back: one bee again.
    rig_.back();
    rig_.step(2);
    EXPECT_TRUE(atHome());
    // Going home resets the level number, and with it the number of bees, whereas a retry carries
    // it on.
    EXPECT_EQ(BubbleGum_Level_No, 0);
    EXPECT_EQ(open()->Bee_Count, 1);
}

TEST_F(BubbleGumTest, TheLeaveButtonGoesHomeAndAsksForAnInterstitial) {
    auto* game = start();
    tapOn(game->Leave_Item);
    rig_.step();
    EXPECT_TRUE(atHome());
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(device_.openedURLs().empty());
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(device_.openedURLs().back().rfind("admob", 0), 0u);
}

TEST_F(BubbleGumTest, BeesKeepFlyingWithinSixMetresASecondOnEachAxis) {
    auto* game = start();
    b2Body* bee = firstBee(game);
    bee->SetTransform(ph::toMetres({384, 500}), 0);
    // Slower than the game allows on both axes; a single step must lift each to at least 4.
    bee->SetLinearVelocity({0.2f, 0.3f});
    rig_.step();
    EXPECT_GE(bee->GetLinearVelocity().x, 4);
    EXPECT_GE(bee->GetLinearVelocity().y, 4);
    // Ten seconds, long enough for many turns at the walls. The small margin on the limit of 6 is
    // for float rounding, and a sideways speed of exactly zero would leave the bee going straight
    // up and down.
    for (int i = 0; i < 600; ++i) {
        rig_.step();
        const b2Vec2 v = bee->GetLinearVelocity();
        ASSERT_LE(std::abs(v.x), 6.0f + 1e-4f);
        ASSERT_LE(std::abs(v.y), 6.0f + 1e-4f);
        ASSERT_NE(v.x, 0.0f);
    }
    auto* sprite = ph::bodyNode(bee);
    // The sprite must point along its flight, to within 5 degrees of the heading worked out from
    // the velocity.
    EXPECT_NEAR(sprite->rotation(), bubblegum::Bee_Heading(bee->GetLinearVelocity()), 5);
}

} // namespace

// Platform climb played as a player does: the play button, then tilt only, until the pet falls.
#include "MiniGameFixture.h"
#include "TiltPlay.h"
#include "minigames/PlatformClimb/GameLayer.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace {

class ClimbFlowTest : public MiniGameFixture {
protected:
    // Takes the scene from the registry, so entry 0 is tested along with the game. Registry
    // entries count from 0 but the stored best scores from 1, which is why this game's best is
    // under HIGH_SCORE_MINIGAME_1. Tests about the tutorial push the scene themselves, as this
    // returns a game already under way.
    GameLayer* start() {
        auto* game = push<GameLayer>(minigame::Find_Scene_Factory(0)());
        tapOn(game->Play_Button);
        return game;
    }
};

TEST_F(ClimbFlowTest, TiltSteersThePetOnlyOnceThePlayButtonIsPressed) {
    auto* game = push<GameLayer>(GameLayer::scene());
    ASSERT_NE(game, nullptr);
    auto* pet = game->childByTag(GameLayer::kPetTag);
    EXPECT_EQ(pet->position(), engine::Vec2(300, 200));
    rig_.tilt(0.5, 0, -0.8);
    rig_.advance(1);
    EXPECT_EQ(pet->position(), engine::Vec2(300, 200)) << "the tutorial holds the pet";

    tapOn(game->Play_Button);
    EXPECT_FALSE(game->isTouchEnabled()) << "the game is played by tilting";
    const float x = pet->positionX();
    rig_.tilt(0.25, 0, -0.9);
    rig_.step(6);
    // A tilt of 0.25 gives 380 units a second, a little over 6 a frame, so six frames pass 25 with
    // room to spare.
    EXPECT_GT(pet->positionX(), x + 25);

    // The fifteen platforms are recycled: play creates no node (the score card aside).
    const auto nodes = game->childrenCount();
    rig_.advance(20);
    EXPECT_GT(game->Rules().platformCount, 15);
    // The pet may fall within these 20 seconds, and then the score card is the one extra child
    // allowed.
    EXPECT_EQ(game->childrenCount(), nodes + (game->Score_Card_Layer ? 1 : 0));
}

TEST_F(ClimbFlowTest, TheTopBarIsDrawnOverTheTutorialOverlay) {
    auto* game = push<GameLayer>(GameLayer::scene());
    const auto drawn = GameRig::findAll(rig_.runningScene(), [](const engine::Node&) { return true; });
    // A node's place is its index in the list of the whole scene, where a higher index counts as
    // drawn later and so on top. A node not in the list would get drawn.size(), higher than all
    // the others.
    const auto place = [&](const engine::Node* node) { return std::find(drawn.begin(), drawn.end(), node) - drawn.begin(); };
    ASSERT_TRUE(GameRig::isOnCanvas(game->Tutorial_Overlay));
    EXPECT_GT(place(game->Top_Panel), place(game->Tutorial_Overlay));
    EXPECT_GT(place(game->Score_Label), place(game->Tutorial_Overlay));
    // The rest of the game lies under the overlay.
    EXPECT_LT(place(game->childByTag(GameLayer::kPetTag)), place(game->Tutorial_Overlay));
    EXPECT_LT(place(game->childByTag(climb::kFirstPlatformTag)), place(game->Tutorial_Overlay));
}

TEST_F(ClimbFlowTest, TiltWhilePausedSteersOnceTheGameResumes) {
    auto* game = start();
    auto* pet = game->childByTag(GameLayer::kPetTag);
    tapOn(game->Pause_Item);
    rig_.step(6);
    const auto at = pet->position();
    rig_.tilt(-0.5, 0, -0.8);
    rig_.advance(1);
    EXPECT_EQ(pet->position(), at) << "the frame step is held";
    // A single reading from no sideways speed: 0.5 x 1520 = 760 to the left. Were the same reading
    // applied again and again, the kept tenth would push the speed towards -844.
    EXPECT_NEAR(game->Rules().bird.velocity.x, -760, 1) << "the reading still counts";
    tapOn(game->Pause_Item);
    rig_.step(3);
    // At 760 a second the pet covers over 12 units a frame, so three frames are enough to pass 20.
    EXPECT_LT(pet->positionX(), at.x - 20);
}

TEST_F(ClimbFlowTest, FallingOffPaysScoreOver221AndKeepsTheBest) {
    store_->setInt("Coins", 40);
    store_->setInt("HIGH_SCORE_MINIGAME_1", 5);
    auto* game = start();
    ASSERT_TRUE(Play_Tilted_Until_Over(rig_, game, 0.6, 300));
    const int score = game->Rules().score;
    // Without this the coin check could pass on a game that paid nothing, since any score below
    // 221 divides to 0.
    EXPECT_GT(score, 221) << "a climb long enough to earn coins";
    EXPECT_EQ(game->Game_Score, score);
    EXPECT_EQ(game->Score_Label->string(), std::to_string(score));
    EXPECT_EQ(store_->getInt("Coins"), 40 + score / 221);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_1"), std::max(5, score));
    EXPECT_TRUE(played("zub fall off.ogg"));
    EXPECT_TRUE(played("level fail.ogg"));
    EXPECT_TRUE(shows(game->Score_Card_Layer, std::to_string(score)));
    EXPECT_TRUE(game->Rules().suspended);

    // Nothing moves any more; tilting changes nothing.
    auto* pet = game->childByTag(GameLayer::kPetTag);
    const auto at = pet->position();
    rig_.tilt(-1, 0, 0);
    rig_.advance(1);
    EXPECT_EQ(pet->position(), at);
    // Looked at again after another second, to show that the reward is not paid twice.
    EXPECT_EQ(store_->getInt("Coins"), 40 + score / 221);
}

TEST_F(ClimbFlowTest, TheFloorHoldsUntilTheScreenHasScrolledTwice) {
    auto* game = start();
    // Every platform out of reach: the pet bounces off the floor while little has scrolled.
    for (auto& p : game->Rules().platforms) p.position = {-5000, 5000};
    // Written by hand, because with no platform to climb there is no scrolling to raise it. 2 is
    // the last value at which the floor still throws the pet back.
    game->Rules().started = 2;
    rig_.advance(2);
    EXPECT_TRUE(rig_.logged("JUMP"));
    EXPECT_EQ(game->Score_Card_Layer, nullptr);
    game->Rules().started = 3;
    ASSERT_TRUE(Play_Tilted_Until_Over(rig_, game, 0, 5));
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_1"), 0) << "a score of 0 is no new best";
}

TEST_F(ClimbFlowTest, ThePlayButtonCountsAsTheFirstOfTheFloorsThreeFrames) {
    auto* game = start();
    // With no ledge in reach, the floor alone decides whether the pet stays up.
    for (auto& p : game->Rules().platforms) p.position = {-5000, 5000};
    EXPECT_TRUE(Floor_Gives_Way_After_Two_Scrolls(rig_, game));
    EXPECT_TRUE(played("zub fall off.ogg"));
}

} // namespace

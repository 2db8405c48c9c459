// Flappy fruit played as a player does: the play button, then taps, until a pillar or the ground.
#include "MiniGameFixture.h"
#include "minigames/FlappyFruit/FlappyFruit.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

namespace {

class FlappyFlowTest : public MiniGameFixture {
protected:
    FlappyFruit* start() {
        auto* game = push<FlappyFruit>(minigame::Find_Scene_Factory(13)());
        tapOn(game->Play_Button);
        return game;
    }
    // A player who taps whenever the pet sinks below `low`, until the score card shows.
    bool flyUntilOver(FlappyFruit* game, float low, double seconds) {
        for (int frame = 0; frame < seconds * 60 && !game->Score_Card_Layer; ++frame) {
            if (game->Player->positionY() < low) rig_.tap(384, 300);
            rig_.step();
        }
        return game->Score_Card_Layer != nullptr;
    }
};

TEST_F(FlappyFlowTest, UntappedThePetRisesOnceAndSinksToTheGround) {
    auto* game = start();
    EXPECT_FALSE(played("menu box button.ogg")) << "this game starts without the click";
    EXPECT_TRUE(played("jump.ogg")) << "the start touch is the first tap";
    float top = 0;
    for (int frame = 0; frame < 60 && !game->Score_Card_Layer; ++frame) {
        rig_.step();
        top = std::max(top, game->Player->positionY());
    }
    EXPECT_NEAR(top, 642, 1);
    rig_.advance(0.6);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(game->Player->positionY(), 0);
    EXPECT_TRUE(played("zub fall.ogg"));
}

TEST_F(FlappyFlowTest, TheViewFollowsThePaceSetterWithOneActionAtASteadyPace) {
    auto* game = start();
    rig_.step(30);
    const float x = game->Pace_Setter->positionX();
    rig_.step(10);
    EXPECT_NEAR(game->Pace_Setter->positionX() - x, 60, 0.5) << "6 units a frame once under way";
    EXPECT_EQ(game->numberOfRunningActions(), 1u) << "one follow action, not one more a frame";
    // The pace-setter stays at the centre of the screen (the view follows a frame behind), the
    // player 200 behind it.
    EXPECT_NEAR(game->Pace_Setter->convertToWorldSpace({0, 0}).x + game->Pace_Setter->contentSize().width / 2, 384 + 6, 0.5);
    EXPECT_NEAR(game->Player->positionX(), game->Pace_Setter->positionX() - 200, 0.01);
    EXPECT_NEAR(game->Top_Panel->positionX(), game->Pace_Setter->positionX() - 5, 0.01);
}

TEST_F(FlappyFlowTest, ACrashShowsOnTheCardTheScoreTheLabelShowed) {
    store_->setInt("Coins", 3);
    auto* game = start();
    ASSERT_TRUE(flyUntilOver(game, 430, 300));
    const std::string label = game->Score_Label->string();
    const int score = std::stoi(label);
    EXPECT_GT(score, 2);
    EXPECT_GT(game->Player->positionY(), 0) << "a pillar ended this flight, not the ground";
    EXPECT_EQ(Temp_Score, score);
    EXPECT_TRUE(shows(game->Score_Card_Layer, label));
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_14"), score);
    EXPECT_EQ(store_->getInt("Coins"), 3 + static_cast<int>(score * 2.1));
    // The card covers the screen although the view has scrolled far to the right.
    EXPECT_NEAR(game->Score_Card_Layer->convertToWorldSpace({0, 0}).x, 0, 7);
    EXPECT_EQ(game->numberOfRunningActions(), 0u);
}

TEST_F(FlappyFlowTest, ATapNearTheTopDoesNothingAndPauseHoldsThePetToo) {
    auto* game = start();
    rig_.step(12);   // the start tap's rise is over at 642
    game->Player->stopAllActions();
    game->Player->setPositionY(900);
    rig_.tap(384, 300);
    rig_.step();
    EXPECT_EQ(game->Player->numberOfRunningActions(), 0u);
    game->Player->setPositionY(893);
    rig_.tap(384, 300);
    rig_.step(12);
    EXPECT_NEAR(game->Player->positionY(), 1023, 1);

    tapOn(game->Pause_Item);
    rig_.step(6);
    const auto pet = game->Player->position();
    const auto pace = game->Pace_Setter->position();
    rig_.advance(1);
    EXPECT_EQ(game->Player->position(), pet);
    EXPECT_EQ(game->Pace_Setter->position(), pace);
    tapOn(game->Pause_Item);
    rig_.step(3);
    EXPECT_LT(game->Player->positionY(), pet.y);
}

} // namespace

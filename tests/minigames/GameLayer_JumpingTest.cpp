// Fruit bounce played as a player does: the play button, then tilt only, until the pet falls.
#include "MiniGameFixture.h"
#include "TiltPlay.h"
#include "minigames/FruitBounce/GameLayer_Jumping.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/RecordingAudio.h>
#include <engine/Sprite.h>

namespace {

class BounceFlowTest : public MiniGameFixture {
protected:
    // Registry entry 7, whose best score is stored under HIGH_SCORE_MINIGAME_8. The game returned
    // is past its tutorial and already running.
    GameLayer_Jumping* start() {
        auto* game = push<GameLayer_Jumping>(minigame::Find_Scene_Factory(7)());
        tapOn(game->Play_Button);
        return game;
    }
    // Counts the plays of one effect, adding each comparison as 0 or 1. The sound test has to tell
    // one play from two, which a plain yes or no could not do.
    int plays(const std::string& effect) const {
        int n = 0;
        for (const auto& call : audio_->calls()) n += call.op == "playEffect" && call.file == effect;
        return n;
    }
};

TEST_F(BounceFlowTest, EatsFruitOnTheWayUpAndPaysScoreOverThirty) {
    store_->setInt("Coins", 7);
    auto* game = start();
    EXPECT_FALSE(game->isTouchEnabled());
    ASSERT_TRUE(Play_Tilted_Until_Over(rig_, game, 0.2, 300));
    const int score = game->Rules().score;
    // Makes sure at least one coin is due, so that the payout below is really tested: a score of
    // 65 would pay 2 and bring 7 coins to 9.
    EXPECT_GT(score, 30);
    // A fruit is worth 5 points, so the total can only be a multiple of 5.
    EXPECT_EQ(score % 5, 0);
    EXPECT_TRUE(played("take fruits.ogg"));
    EXPECT_EQ(game->Game_Score, score);
    EXPECT_EQ(store_->getInt("Coins"), 7 + score / 30);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_8"), score);
    EXPECT_TRUE(shows(game->Score_Card_Layer, std::to_string(score)));

    // Tilt and timers are off: the pet stays where it fell.
    auto* pet = game->childByTag(GameLayer_Jumping::kPetTag);
    const auto at = pet->position();
    rig_.tilt(1, 0, 0);
    rig_.advance(1);
    EXPECT_EQ(pet->position(), at);
}

TEST_F(BounceFlowTest, JumpSoundPlaysAtMostOnceInTwoSeconds) {
    auto* game = start();
    auto& rules = game->Rules();
    for (auto& f : rules.fruits) f.position = {-5000, 5000};
    auto bounceOffTheFloor = [&] {
        // Puts the pet near the bottom and falling, so the single step that follows must bounce
        // it. The check on the speed proves the bounce took place even when no sound is heard.
        rules.bird.position.y = 5;
        rules.bird.velocity.y = -10;
        rig_.step();
        EXPECT_GT(rules.bird.velocity.y, 600);
    };
    bounceOffTheFloor();
    EXPECT_EQ(plays("jumping.ogg"), 1);
    rig_.advance(1.5);
    bounceOffTheFloor();
    EXPECT_EQ(plays("jumping.ogg"), 1) << "blocked for 2 s";
    // Now 2.1 s after the first sound. The silent bounce at 1.5 s must not have started the 2 s
    // block afresh, or the next one would be silent too.
    rig_.advance(0.6);
    bounceOffTheFloor();
    EXPECT_EQ(plays("jumping.ogg"), 2);
}

TEST_F(BounceFlowTest, ABestThatIsNotBeatenStays) {
    store_->setInt("HIGH_SCORE_MINIGAME_8", 100000);
    // Forgets the write made by the setup above, so that wrote() can only find one made by the
    // game.
    store_->writes.clear();
    auto* game = start();
    ASSERT_TRUE(Play_Tilted_Until_Over(rig_, game, 0.2, 300));
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_8"), 100000);
    EXPECT_FALSE(wrote(*store_, "HIGH_SCORE_MINIGAME_8"));
    EXPECT_TRUE(shows(game->Score_Card_Layer, "100000"));
}

TEST_F(BounceFlowTest, AFruitIsEatenByThePetWhereItWasDrawnTheFrameBefore) {
    auto* game = start();
    auto& rules = game->Rules();
    for (auto& f : rules.fruits) f.position = {-5000, 5000};
    // The pet rises 10 units a frame toward a fruit whose lower edge is 5 above the pet's top.
    rules.bird.position = {384, 300};
    rules.bird.velocity = {0, 600};
    auto& fruit = rules.fruit(bounce::kFirstFruitTag);
    fruit.visible = true;
    const float petHalf = game->childByTag(GameLayer_Jumping::kPetTag)->contentSize().height / 2;
    // The distance is both half heights plus 5, measured from the sprite and the fruit's box, so
    // the gap does not depend on the size of the pictures.
    fruit.position = {384, 300 + petHalf + fruit.box().size.height / 2 + 5};
    const auto* sprite = game->childByTag(bounce::kFirstFruitTag);

    rig_.step();
    EXPECT_TRUE(sprite->isVisible()) << "the pet reached the fruit only in this frame's move";
    EXPECT_EQ(game->Rules().score, 0);
    // This step begins with the pet drawn about 10 units higher, overlapping the fruit by about 5,
    // so the fruit is now found and eaten.
    rig_.step();
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(game->Rules().score, 5);
    EXPECT_TRUE(played("take fruits.ogg"));
}

TEST_F(BounceFlowTest, ThePlayButtonCountsAsTheFirstOfTheFloorsThreeFrames) {
    auto* game = start();
    // Without fruit in reach, only the floor can throw the pet back up.
    for (auto& f : game->Rules().fruits) f.position = {-5000, 5000};
    EXPECT_TRUE(Floor_Gives_Way_After_Two_Scrolls(rig_, game));
}

} // namespace

// Fruit basket played as a player does: the play button, then the basket dragged under the balls.
#include "MiniGameFixture.h"
#include "minigames/FruitBasket/BasketFruit.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <cmath>

namespace {

using basket::Kind;

// The helpers play through touches alone: they read item and basket positions from the live scene,
// move the finger and step the rig, leaving it to the game to decide what is caught.
class BasketFlowTest : public MiniGameFixture {
protected:
    BasketFruit* start() {
        auto* game = push<BasketFruit>(minigame::Find_Scene_Factory(12)());
        tapOn(game->Play_Button);
        return game;
    }
    // The visible falling items of some kinds, lowest first by the caller's choice.
    static std::vector<engine::Node*> falling(BasketFruit* game, std::initializer_list<Kind> kinds) {
        // Each kind has its own run of tags, from firstTag up to but not including Next_Tag. Tags
        // with no child left and hidden items are skipped. The result is ordered by kind as
        // listed, then by rising tag, not by height.
        std::vector<engine::Node*> out;
        for (Kind kind : kinds)
            for (int tag = basket::firstTag(kind); tag < game->Next_Tag(kind); ++tag)
                if (auto* item = game->childByTag(tag); item && item->isVisible()) out.push_back(item);
        return out;
    }
    // Holds a finger on the basket and keeps it under the lowest item of the kinds still above it.
    void chase(BasketFruit* game, std::initializer_list<Kind> kinds, int frames) {
        // The touch has to begin on the basket, or the moves that follow drag nothing.
        rig_.touchDown(1, game->Basket->positionX(), 165);
        for (int i = 0; i < frames && !game->Score_Card_Layer; ++i) {
            engine::Node* target = nullptr;
            // Items at 120 or lower are given up as past catching. With items at 300, 180 and 110,
            // the one at 180 is chosen. When none qualifies, the finger stays where it is.
            for (auto* item : falling(game, kinds))
                if (item->positionY() > 120 && (!target || item->positionY() < target->positionY())) target = item;
            if (target) rig_.touchMove(1, target->positionX(), 165);
            rig_.step();
        }
        rig_.touchUp(1, game->Basket->positionX(), 165);
        rig_.step();
    }
};

TEST_F(BasketFlowTest, CatchingBallsForAFullCountdownPaysScoreOverNinety) {
    store_->setInt("Coins", 11);
    auto* game = start();
    EXPECT_EQ(game->Time_Label->string(), "01 : 00");
    // The 7200 steps are only a ceiling; the chase normally ends when the score card appears.
    chase(game, {Kind::Red, Kind::Blue, Kind::Green, Kind::Yellow, Kind::Cyan}, 60 * 120);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    const int score = game->Game_Score;
    EXPECT_GE(score, 1000);
    EXPECT_EQ(score % 100, 0);
    EXPECT_EQ(game->Score_Label->string(), std::to_string(score));
    EXPECT_TRUE(played("catch in basket.ogg"));
    // The countdown runs past zero before the game ends, so the final value is negative.
    EXPECT_LT(game->Time_Left, 0);
    // The division drops the remainder: a score of 1000 pays 11 coins, taking the 11 stored above
    // to 22.
    EXPECT_EQ(store_->getInt("Coins"), 11 + score / 90);
    // The scene made by factory 12 keeps its best score under number 13.
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_13"), score);
    EXPECT_TRUE(shows(game->Score_Card_Layer, std::to_string(score / 90)));
    EXPECT_FALSE(game->isTouchEnabled());

    // Items still falling keep falling behind the card; nothing is caught or made any more.
    auto items = falling(game, {Kind::Red, Kind::Blue, Kind::Green, Kind::Yellow, Kind::Cyan, Kind::Missile, Kind::Clock});
    // This must hold before items.back() is used below.
    ASSERT_FALSE(items.empty());
    const float y = items.back()->positionY();
    rig_.advance(2);
    EXPECT_LT(items.back()->positionY(), y);
    EXPECT_EQ(game->Game_Score, score);
}

TEST_F(BasketFlowTest, MissilesTakeFiveSecondsAndClocksGiveTen) {
    auto* game = start();
    int missiles = 0, clocks = 0;
    // Chase only missiles and clocks, watching the countdown jump at each catch.
    rig_.touchDown(1, 384, 165);
    for (int i = 0; i < 60 * 90 && !game->Score_Card_Layer; ++i) {
        engine::Node* target = nullptr;
        for (auto* item : falling(game, {Kind::Missile, Kind::Clock}))
            if (item->positionY() > 120 && (!target || item->positionY() < target->positionY())) target = item;
        if (target) rig_.touchMove(1, target->positionX(), 165);
        // Reading the time on both sides of a single step ties any jump to a catch in that step.
        const int before = game->Time_Left;
        rig_.step();
        const int jump = game->Time_Left - before;
        // A missile takes 5, or 6 when the ordinary one-second tick falls in the same step. In the
        // same way a clock shows as 10, or as 9 with the tick.
        if (jump == -5 || jump == -6) ++missiles;
        if (jump == 10 || jump == 9) ++clocks;
    }
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_GT(missiles, 0);
    EXPECT_TRUE(played("rocket blast.ogg"));
    EXPECT_TRUE(shows(game, "-5 seconds"));
    // A run may offer no clock that can be caught, so its label is checked only after a catch; at
    // least one missile is required.
    if (clocks > 0) {
        EXPECT_TRUE(shows(game, "+10 seconds"));
    }
}

TEST_F(BasketFlowTest, PauseStopsTheClockTheDropsAndTheCatchesButNotTheFall) {
    auto* game = start();
    rig_.advance(3.1);
    tapOn(game->Pause_Item);
    // The pause tap gets a few steps to take effect before the label is read as the frozen time.
    rig_.step(6);
    const std::string shown = game->Time_Label->string();
    auto items = falling(game, {Kind::Red, Kind::Blue, Kind::Green, Kind::Yellow, Kind::Cyan, Kind::Missile, Kind::Clock});
    ASSERT_FALSE(items.empty());
    const std::size_t made = items.size();
    auto* item = items.front();
    const float y = item->positionY();
    rig_.advance(4);
    EXPECT_EQ(game->Time_Label->string(), shown);
    EXPECT_LT(item->positionY(), y) << "a falling item runs its own action";
    // An equal count after four seconds means that no item was added and none was caught or
    // removed.
    EXPECT_EQ(falling(game, {Kind::Red, Kind::Blue, Kind::Green, Kind::Yellow, Kind::Cyan, Kind::Missile, Kind::Clock}).size(), made);

    tapOn(game->Pause_Item);
    // Slightly more than a second, so at least one tick of the resumed countdown falls within it.
    rig_.advance(1.05);
    EXPECT_NE(game->Time_Label->string(), shown);
}

TEST_F(BasketFlowTest, TheBasketFollowsTheFingerBeyondTheEdges) {
    auto* game = start();
    rig_.touchDown(1, 384, 165);
    rig_.touchMove(1, 900, 400);
    rig_.step();
    // Only x follows the finger: the touch moved up to 400, yet the basket keeps its height of
    // 165.
    EXPECT_EQ(game->Basket->position(), engine::Vec2(900, 165));
    rig_.touchUp(1, 900, 400);
    rig_.step();
    // A touch that does not begin on the basket drags nothing.
    rig_.touchDown(1, 384, 165);
    // The basket was left at 900, so the touch that began at 384 missed it.
    rig_.touchMove(1, 100, 165);
    rig_.step();
    EXPECT_EQ(game->Basket->positionX(), 900);
}

} // namespace

// Sort the tool played through its scene: swipes toward and away from the basket, the swipe that
// comes back the right way, touches that begin beside the food, a food in flight, the later baskets
// and the end of the clock.
#include "MiniGameFixture.h"
#include "minigames/SortTheTool/SortTheTool.h"

#include <engine/Label.h>
#include <engine/Sprite.h>

#include <set>

namespace {

class SortTheToolTest : public MiniGameFixture {
protected:
    SortTheTool* start() {
        auto* game = push<SortTheTool>(SortTheTool::scene());
        tapOn(game->Play_Button);
        rig_.step();   // the column gets its foods
        return game;
    }
    engine::Vec2 front(SortTheTool* game) { return game->Item_Sprites[game->Front_Index]->position(); }
    // +1 toward the front food's basket, -1 away from it.
    float toward(SortTheTool* game) {
        const int kind = game->Item_Sprites[game->Front_Index]->tag();
        return game->Basket_Sprites[kind - 1]->position().x < 384 ? -1.f : 1.f;
    }
    void swipe(engine::Vec2 from, std::initializer_list<float> dxs) {
        rig_.touchDown(0, from.x, from.y);
        rig_.step();
        for (float dx : dxs) {
            rig_.touchMove(0, from.x + dx, from.y);
            rig_.step();
        }
        rig_.touchUp(0, from.x + *(dxs.end() - 1), from.y);
        rig_.step();
    }
};

} // namespace

TEST_F(SortTheToolTest, ASwipeTowardTheBasketSortsTheFrontFood) {
    auto* game = start();
    swipe(front(game), {20 * toward(game)});
    rig_.advance(0.35);
    EXPECT_EQ(game->Game_Score, 1);
    EXPECT_EQ(game->Front_Index, 4);
    EXPECT_TRUE(shows(game, "1"));
    EXPECT_TRUE(played("perfect box.ogg"));
}

TEST_F(SortTheToolTest, AWrongSwipeShowsTheCrossAndTheSameTouchCanStillSort) {
    auto* game = start();
    const float right = toward(game);
    swipe(front(game), {-20 * right});
    EXPECT_FLOAT_EQ(game->Wrong_Mark->position().x, front(game).x);
    rig_.advance(0.25);
    EXPECT_TRUE(played("swipe wrong.ogg"));
    EXPECT_EQ(game->Game_Score, 0);
    EXPECT_EQ(game->Front_Index, 5);
    // Away first, then back past the start the right way: one sort.
    swipe(front(game), {-20 * right, 10 * right});
    rig_.advance(0.35);
    EXPECT_EQ(game->Game_Score, 1);
}

TEST_F(SortTheToolTest, ATouchBesideTheFoodOrOnAFoodInFlightSortsNothing) {
    auto* game = start();
    const auto at = front(game);
    const float right = toward(game);
    // Begins beside the food and moves across it.
    swipe({at.x - 300 * right, at.y}, {-280 * right, -250 * right});
    rig_.advance(0.35);
    EXPECT_EQ(game->Game_Score, 0);
    // A second swipe on the food while it still flies to its basket.
    swipe(at, {20 * right});
    swipe(game->Item_Sprites[game->Front_Index]->position(), {20 * right});
    rig_.advance(0.35);
    EXPECT_EQ(game->Game_Score, 1);
    EXPECT_EQ(game->Front_Index, 4);
    // The recycled food waits at the top, full size, with nothing of its flight left.
    auto* recycled = game->Item_Sprites[5];
    EXPECT_FLOAT_EQ(recycled->position().y, 1250);
    EXPECT_FLOAT_EQ(recycled->scaleX(), 1);
}

TEST_F(SortTheToolTest, ATouchThatBeginsBesideTheFoodNeverSortsItEvenAfterATapOnIt) {
    for (bool tappedFirst : {false, true}) {
        auto* game = start();
        const auto at = front(game);
        const float right = toward(game);
        if (tappedFirst) {
            rig_.tap(at.x, at.y);
            rig_.step();
        }
        // Begins on the far side of the food and crosses onto it toward its basket.
        swipe({at.x - 100 * right, at.y}, {60 * right, 120 * right});
        rig_.advance(0.35);
        EXPECT_EQ(game->Game_Score, 0) << tappedFirst;
        EXPECT_EQ(game->Front_Index, 5) << tappedFirst;
        EXPECT_FALSE(played("perfect box.ogg")) << tappedFirst;
        rig_.back();
        rig_.step(2);
    }
}

TEST_F(SortTheToolTest, LaterBasketsBringTheirKindsAndTheClockEndsTheGame) {
    store_->setInt("Coins", 0);
    auto* game = start();
    std::set<int> kinds;
    auto sortOne = [&] {
        swipe(front(game), {20 * toward(game)});
        rig_.advance(0.35);
        for (auto* food : game->Item_Sprites) kinds.insert(food->tag());
    };
    for (int i = 0; i < 8; ++i) sortOne();
    EXPECT_EQ(kinds.size(), 2u);   // before 10 s only the first two kinds
    rig_.advance(15);
    EXPECT_EQ(game->Active_Kinds, 4);
    while (game->Time_Left > 10) rig_.step();
    EXPECT_EQ(game->Time_Label->color().g, 255);   // the default colour at 10 s
    while (game->Time_Left > 9) rig_.step();
    EXPECT_EQ(game->Time_Label->color().r, 255);
    EXPECT_EQ(game->Time_Label->color().g, 0);
    rig_.advance(11);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(store_->getInt("Coins"), 8 / 3);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_9"), 8);
}

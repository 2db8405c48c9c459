// Card swap played through its scene: pairs found and mismatches turned back, touches that turn
// nothing, every pair found before the time, and the score at time out.
#include "MiniGameFixture.h"
#include "minigames/CardSwap/SwapCard.h"

#include <engine/Sprite.h>

namespace {

class SwapCardTest : public MiniGameFixture {
protected:
    SwapCard* start() {
        auto* game = push<SwapCard>(SwapCard::scene());
        tapOn(game->Play_Button);
        return game;
    }
    void tapCard(SwapCard* game, int card) {
        const auto at = game->Card_Images[card]->position();
        rig_.tap(at.x, at.y);
        rig_.step();
    }
    int flips() const {
        int n = 0;
        for (const auto& call : audio_->calls())
            if (call.op == "playEffect" && call.file == "card flip.ogg") ++n;
        return n;
    }
    // Turns both cards of pair p and waits until selection is allowed again.
    void findPair(SwapCard* game, int pair) {
        tapCard(game, 2 * pair);
        tapCard(game, 2 * pair + 1);
        rig_.advance(1.6);
    }
};

} // namespace

TEST_F(SwapCardTest, EveryPairFoundEndsTheGameWithTheFullScore) {
    store_->setInt("Coins", 10);
    auto* game = start();
    for (int pair = 0; pair < 8; ++pair) findPair(game, pair);
    EXPECT_TRUE(game->Is_Game_Over);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(store_->getInt("Coins"), 30);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_10"), 20);
    EXPECT_TRUE(played("Good Job.ogg"));
    EXPECT_TRUE(played("on match.ogg"));
}

TEST_F(SwapCardTest, AMismatchShowsBothPicturesThenTurnsThemBack) {
    auto* game = start();
    tapCard(game, 0);
    tapCard(game, 0);   // the open card again: nothing
    EXPECT_EQ(game->Board.Open_Count, 1);
    tapCard(game, 2);
    tapCard(game, 4);   // a third card while two are open: nothing
    EXPECT_FALSE(game->Board.Card_Open[4]);
    EXPECT_EQ(flips(), 2);   // each card that turns is heard, the refused touches are not
    rig_.advance(1.0);
    EXPECT_TRUE(GameRig::isOnCanvas(game->Card_Images[0]));
    EXPECT_TRUE(GameRig::isOnCanvas(game->Card_Images[2]));
    rig_.advance(0.7);
    EXPECT_FALSE(GameRig::isOnCanvas(game->Card_Images[0]));
    EXPECT_FALSE(GameRig::isOnCanvas(game->Card_Images[2]));
    EXPECT_FALSE(game->Board.Card_Open[0]);
    tapCard(game, 0);   // selection is allowed again
    EXPECT_TRUE(game->Board.Card_Open[0]);
}

TEST_F(SwapCardTest, AtTimeOutOnlyOpenCardsScoreAndTheLastCardCounts) {
    auto* game = start();
    // Seven pairs, and one card of the last pair turned but not matched: not a finished game.
    for (int pair = 0; pair < 7; ++pair) findPair(game, pair);
    tapCard(game, 14);
    rig_.advance(61);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_10"), 15);
    EXPECT_EQ(store_->getInt("Coins"), 15);
}

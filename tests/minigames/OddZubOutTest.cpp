// Odd one out played through its scene: the odd face tapped, a wrong face tapped, the grid growing
// with the answers, taps blocked between turns, and the score card at time out.
#include "MiniGameFixture.h"
#include "minigames/OddOneOut/OddZubOut.h"

#include <engine/Sprite.h>

namespace {

class OddZubOutTest : public MiniGameFixture {
protected:
    OddZubOut* start() {
        auto* game = push<OddZubOut>(OddZubOut::scene());
        tapOn(game->Play_Button);
        rig_.advance(0.35);   // the grid slides in
        return game;
    }
    void tapCell(OddZubOut* game, int index) {
        const auto at = game->Cell_Sprites[index]->position();
        rig_.tap(at.x, at.y);
        rig_.step();
    }
    void tapOdd(OddZubOut* game) { tapCell(game, game->Round.Odd_Cell - 1); }
    void tapAWrongCell(OddZubOut* game) { tapCell(game, game->Round.Odd_Cell == 1 ? 1 : 0); }
    static int cellsOnScreen(OddZubOut* game) {
        int n = 0;
        for (auto* cell : game->Cell_Sprites)
            if (GameRig::isOnCanvas(cell)) ++n;
        return n;
    }
};

} // namespace

TEST_F(OddZubOutTest, TheOddFaceScoresAndTheNextTurnWaits) {
    auto* game = start();
    EXPECT_EQ(cellsOnScreen(game), 4);
    ASSERT_GE(game->Round.Odd_Cell, 1);
    tapOdd(game);
    EXPECT_EQ(game->Game_Score, 1);
    EXPECT_TRUE(shows(game, "1"));
    EXPECT_TRUE(played("on proper selection tap.ogg"));
    // Until the next grid is dealt and 0.3 s have passed, taps do nothing.
    rig_.advance(0.9);
    tapOdd(game);
    EXPECT_EQ(game->Game_Score, 1);
    rig_.advance(0.35);
    tapOdd(game);
    EXPECT_EQ(game->Game_Score, 2);
}

TEST_F(OddZubOutTest, AWrongFaceCostsOnlyTimeAndTheGridGrowsAtTheFourthAnswer) {
    auto* game = start();
    tapAWrongCell(game);
    EXPECT_TRUE(played("wrong selection.ogg"));
    EXPECT_EQ(game->Game_Score, 0);
    rig_.advance(1.2);
    EXPECT_EQ(cellsOnScreen(game), 4);   // the same size again
    for (int i = 0; i < 4; ++i) {
        tapOdd(game);
        rig_.advance(1.2);
    }
    EXPECT_EQ(game->Game_Score, 4);
    EXPECT_EQ(game->Round.Grid_Size, 4);
    EXPECT_EQ(cellsOnScreen(game), 16);
}

TEST_F(OddZubOutTest, TimeOutShowsTheScoreCardAndPaysTheScore) {
    store_->setInt("Coins", 100);
    store_->setInt("HIGH_SCORE_MINIGAME_3", 1);
    auto* game = start();
    tapOdd(game);
    rig_.advance(1.2);
    tapOdd(game);
    rig_.advance(61);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(store_->getInt("Coins"), 102);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_3"), 2);
    EXPECT_TRUE(played("level complete.ogg"));
    // Taps on the grid after the end score nothing.
    tapOdd(game);
    EXPECT_EQ(game->Game_Score, 2);
}

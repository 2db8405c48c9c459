// Tile matching played through its layer: the pile settling under the tutorial, the start on the
// lift, taps on lone tiles and on groups, the tiles dropped back, and the 60 s game.
#include "MiniGameFixture.h"
#include "minigames/TileMatching/Matching.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

namespace {

namespace ph = engine::physics;
using namespace matching;

class MatchingTest : public MiniGameFixture {
protected:
    // The scene comes from the registry by list index, so these tests also cover the entry the
    // game has there. push runs one frame and hands back the scene's first child as a Matching, or
    // null if it is another type.
    Matching* open() { return push<Matching>(minigame::Find_Scene_Factory(Matching::kListIndex)()); }
    Matching* start() {
        auto* game = open();
        // The pile needs this time to settle under the tutorial before Play is tapped; the tests
        // read tile positions and tap them right after start.
        rig_.advance(2.5);
        tapOn(game->Play_Button);
        return game;
    }
    // The position is read at the moment of the tap, so it follows a tile that has moved. It is
    // used as a canvas point without conversion.
    void tapTile(Matching* game, int i, int j) {
        const engine::Vec2 at = game->Tile_Sprites[i][j]->position();
        rig_.tap(at.x, at.y);
        rig_.step();
    }
};

// A red and green checkerboard: no tile has a neighbour of its colour.
void paintCheckerboard(Matching* game) {
    // Side and vertical neighbours differ by one in i + j, so their colours differ: (0,0) is
    // green, (0,1) and (1,0) are red. Diagonal tiles do share a colour. Cells recoloured
    // afterwards form the only group.
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j) game->Tile_Sprites[i][j]->setColor((i + j) % 2 ? kRed : kGreen);
}

TEST_F(MatchingTest, UnderTheTutorialThePileSettlesInSevenColumnsAndTheGapsAreMeasured) {
    auto* game = open();
    rig_.advance(0.9);
    EXPECT_EQ(game->Tile_Sprites[3][3]->scaleX(), 0) << "tiles appear from 1 s on";
    EXPECT_EQ(game->Board().Gap_Horizontal, 0);
    rig_.advance(1.6);
    for (int j = 0; j < kColumns; ++j) {
        const float x = game->Tile_Sprites[0][j]->positionX();
        std::vector<float> ys;
        for (int i = 0; i < kRows; ++i) {
            EXPECT_NEAR(game->Tile_Sprites[i][j]->positionX(), x, 2) << i << "," << j;
            EXPECT_LT(game->Tile_Bodies[i][j]->GetLinearVelocity().Length(), 0.05f);
            EXPECT_FLOAT_EQ(game->Tile_Sprites[i][j]->scaleY(), 0.8f);
            ys.push_back(game->Tile_Sprites[i][j]->positionY());
        }
        // Sorting by height frees the check from which row index lies lowest.
        std::sort(ys.begin(), ys.end());
        // 44 is half of the 88 points between tile centres, so the lowest centre is at 141 + 44 =
        // 185.
        EXPECT_NEAR(ys.front(), 141 + 44, 2) << "the bottom tile stands on the floor";
        for (std::size_t k = 1; k < ys.size(); ++k) EXPECT_NEAR(ys[k] - ys[k - 1], 88, 2);
        if (j > 0) {
            EXPECT_NEAR(x - game->Tile_Sprites[0][j - 1]->positionX(), 98, 2);
        }
    }
    // The measured gaps are the spacing plus 2: about 100 across and 90 up. They were still 0
    // before the tiles appeared.
    EXPECT_NEAR(game->Board().Gap_Horizontal, 98 + 2, 2);
    EXPECT_NEAR(game->Board().Gap_Vertical, 88 + 2, 2);
}

TEST_F(MatchingTest, TheGameStartsOnTheLiftOverThePlayButton) {
    auto* game = open();
    rig_.advance(2.5);
    const engine::Vec2 at = GameRig::centreOnCanvas(game->Play_Button);
    rig_.touchDown(0, at.x, at.y);
    rig_.step();
    EXPECT_FALSE(game->Is_Game_Started);
    rig_.touchUp(0, at.x, at.y);
    rig_.step();
    EXPECT_TRUE(game->Is_Game_Started);
    EXPECT_TRUE(played("menu box button.ogg"));
    rig_.advance(1.0);
    EXPECT_EQ(game->Time_Label->string(), "00 : 59");
}

TEST_F(MatchingTest, ATileWithoutNeighboursOfItsColourOnlyTaps) {
    auto* game = start();
    paintCheckerboard(game);
    // Two cyan tiles count as a group of two in the log, but that is one short of a match: nothing
    // slides away and the score stays 0.
    game->Tile_Sprites[4][4]->setColor(kCyan);
    game->Tile_Sprites[5][4]->setColor(kCyan);
    tapTile(game, 4, 4);
    EXPECT_TRUE(played("tap.ogg"));
    EXPECT_TRUE(rig_.logged("Tapped_Items2"));
    EXPECT_FALSE(played("when match slides aways.ogg"));
    EXPECT_EQ(game->Game_Score, 0);
}

TEST_F(MatchingTest, AGroupOfThreeScoresAndItsTilesDropBackIntoTheirColumns) {
    auto* game = start();
    paintCheckerboard(game);
    const std::array<Cell, 3> row{{{3, 2}, {3, 3}, {3, 4}}};
    // The columns are noted before the tap, because a match moves the tiles at once.
    std::array<float, 3> columnX{};
    for (int k = 0; k < 3; ++k) {
        game->Tile_Sprites[row[k].first][row[k].second]->setColor(kCyan);
        columnX[k] = game->Tile_Sprites[row[k].first][row[k].second]->positionX();
    }
    tapTile(game, 3, 3);
    EXPECT_TRUE(rig_.logged("Tapped_Items3"));
    EXPECT_TRUE(played("when match slides aways.ogg"));
    // Each tile is worth 10 to 150 points, so three give 30 to 450.
    EXPECT_GE(game->Game_Score, 3 * 10);
    EXPECT_LE(game->Game_Score, 3 * 150);
    EXPECT_EQ(game->Score_Label->string(), std::to_string(game->Game_Score));
    for (int k = 0; k < 3; ++k) {
        auto* body = game->Tile_Bodies[row[k].first][row[k].second];
        EXPECT_GT(ph::pointsOf(body).y, 850) << "lifted to the top";
        const engine::Color3B tint = game->Tile_Sprites[row[k].first][row[k].second]->color();
        EXPECT_TRUE(tint == kRed || tint == kGreen || tint == kViolet || tint == kCyan) << "a new tint of the four";
    }
    // A lift with no new touch-down uses no list: nothing more is scored.
    const int score = game->Game_Score;
    rig_.touchUp(0, 100, 100);
    rig_.step();
    EXPECT_EQ(game->Game_Score, score);

    rig_.advance(2.0);
    for (int k = 0; k < 3; ++k) {
        auto* sprite = game->Tile_Sprites[row[k].first][row[k].second];
        EXPECT_NEAR(sprite->positionX(), columnX[k], 3) << "back on its own column";
        // Seven tiles lie below the returned one: 185 + 7 * 88 = 801.
        EXPECT_NEAR(sprite->positionY(), 141 + 44 + 7 * 88, 4) << "on top of the pile";
    }
}

TEST_F(MatchingTest, ASquareWalksBackToTheTappedTileWhichScoresTwice) {
    auto* game = start();
    paintCheckerboard(game);
    for (Cell c : {Cell{5, 1}, Cell{5, 2}, Cell{6, 1}, Cell{6, 2}}) game->Tile_Sprites[c.first][c.second]->setColor(kViolet);
    tapTile(game, 5, 1);
    // Four tiles are violet, but the tapped one is counted again when the walk returns to it,
    // which makes five entries and at least 50 points.
    EXPECT_TRUE(rig_.logged("Tapped_Items5"));
    EXPECT_GE(game->Game_Score, 5 * 10);
}

TEST_F(MatchingTest, SixtyOneTicksToTheScoreCardWithTheTopBarStillUsable) {
    store_->setInt("Coins", 1);
    auto* game = start();
    game->Game_Score = 430;
    // The clock has run down to zero here, but the card comes only with the 61st tick, inside the
    // next second.
    rig_.advance(60.5);
    EXPECT_EQ(game->Score_Card_Layer, nullptr);
    rig_.advance(1.0);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(store_->getInt("Coins"), 1 + 2);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_11"), 430);
    // Unlike the common frame, this game leaves both menus enabled under the score card, and the
    // leave button below still goes home.
    EXPECT_TRUE(game->Leave_Menu->isEnabled());
    EXPECT_TRUE(game->Pause_Menu->isEnabled());
    // The tiles no longer answer.
    paintCheckerboard(game);
    tapTile(game, 0, 0);
    EXPECT_EQ(game->Game_Score, 430);
    tapOn(game->Leave_Item);
    rig_.step();
    EXPECT_TRUE(atHome());
}

} // namespace

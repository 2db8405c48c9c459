// Pet slide played through its scene: swipes in layout 1 from the start cell, short and repeated
// swipes, a star caught on the way, the star moving by itself, and the end of the clock.
#include "MiniGameFixture.h"
#include "minigames/PetSlide/Zub_Slide.h"

#include <engine/Sprite.h>

namespace {

class ZubSlideTest : public MiniGameFixture {
protected:
    // A game in layout 1 (the seed chooses it), started.
    Zub_Slide* start() {
        rig_.seed(kLayoutOneSeed);
        auto* game = push<Zub_Slide>(Zub_Slide::scene());
        EXPECT_EQ(game->Layout_Number, 1);
        tapOn(game->Play_Button);
        return game;
    }
    // A touch that travels (dx, dy) in steps of `step`, then lifts; the slide is given time to end.
    void swipe(float dx, float dy, int steps = 2) {
        const engine::Vec2 from{384, 600};
        rig_.touchDown(0, from.x, from.y);
        rig_.step();
        for (int i = 1; i <= steps; ++i) {
            rig_.touchMove(0, from.x + dx * float(i) / float(steps), from.y + dy * float(i) / float(steps));
            rig_.step();
        }
        rig_.touchUp(0, from.x + dx, from.y + dy);
        rig_.advance(0.2);
    }
    static zubslide::Cell cellOf(Zub_Slide* game) {
        const auto p = game->Zub_Piece->position();
        return {zubslide::Get_Row_No(p.y), zubslide::Get_Col_No(p.x)};
    }
    static constexpr std::uint64_t kLayoutOneSeed = 3;
};

} // namespace

TEST_F(ZubSlideTest, FromTheStartCellOnlyRightAndDownMove) {
    auto* game = start();
    swipe(0, 100);    // up: the corner's closed top
    EXPECT_EQ(cellOf(game), (zubslide::Cell{5, 2}));
    EXPECT_FALSE(played("sliding.ogg"));
    swipe(-100, 0);   // left: closed too
    EXPECT_EQ(cellOf(game), (zubslide::Cell{5, 2}));
    swipe(100, 0);
    EXPECT_FLOAT_EQ(game->Zub_Piece->position().x, 673);
    EXPECT_FLOAT_EQ(game->Zub_Piece->position().y, 243);
    EXPECT_TRUE(played("sliding.ogg"));
    EXPECT_TRUE(rig_.logged("RIGHT 673.000000"));   // no stopper on the way: the edge is named
}

TEST_F(ZubSlideTest, ShortSwipesWaitAndATouchSlidesOnce) {
    auto* game = start();
    // 60 along the way does nothing; the same touch going on past 70 slides.
    swipe(100, 0, 5);
    EXPECT_EQ(cellOf(game), (zubslide::Cell{5, 5}));
    // One touch, two long moves: down, then left; only the first counts.
    rig_.touchDown(0, 384, 600);
    rig_.step();
    rig_.touchMove(0, 384, 480);
    rig_.step();
    rig_.touchMove(0, 200, 480);
    rig_.advance(0.2);
    rig_.touchUp(0, 200, 480);
    rig_.step();
    EXPECT_EQ(cellOf(game), (zubslide::Cell{6, 5}));
}

TEST_F(ZubSlideTest, AStarOnTheWayIsCaughtAndAnOldStarMoves) {
    auto* game = start();
    game->Star_Sprite->setPosition(zubslide::Cell_Centre({5, 4}));
    swipe(100, 0);
    EXPECT_EQ(game->Game_Score, 1);
    EXPECT_TRUE(shows(game, "1"));
    const auto star = game->Star_Sprite->position();
    EXPECT_FALSE(game->Zub_Piece->boundingBox().intersects(engine::Rect(star.x - 5, star.y - 5, 10, 10)));
    // Ten ticks leave it; the eleventh moves it.
    game->Star_Age = 0;
    game->Star_Sprite->setPosition(zubslide::Cell_Centre({0, 1}));
    rig_.advance(10.0);
    EXPECT_FLOAT_EQ(game->Star_Sprite->position().y, 803);
    EXPECT_FLOAT_EQ(game->Star_Sprite->position().x, 213);
    game->Star_Age = 10;
    rig_.advance(1.0);
    EXPECT_EQ(game->Star_Age, 0);
}

TEST_F(ZubSlideTest, TheClockEndsTheGameAndPaysTheStars) {
    store_->setInt("Coins", 5);
    auto* game = start();
    game->Star_Sprite->setPosition(zubslide::Cell_Centre({5, 4}));
    swipe(100, 0);
    rig_.advance(61);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_EQ(store_->getInt("Coins"), 6);
    EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_4"), 1);
    // Nothing moves after the end.
    game->Star_Sprite->setPosition(game->Zub_Piece->position());
    rig_.advance(0.5);
    EXPECT_EQ(game->Game_Score, 1);
}

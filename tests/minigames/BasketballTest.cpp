// Basketball played through its layer: the ball on its ledge, holding and flicking it, goals,
// a new ball after each throw, the sliding baskets, the clock and the bird, and the 50 s game.
#include "MiniGameFixture.h"
#include "minigames/Basketball/Basketball1.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/RecordingAudio.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <vector>

namespace {

namespace ph = engine::physics;

// Each test pushes its own layer through the factory registered under the game's list index, so
// that lookup is exercised too. Touches are queued through rig_, then a step is run before the
// result is read.
class BasketballTest : public MiniGameFixture {
protected:
    // Leaves the layer as it was pushed, with Play not yet tapped; the tutorial test depends on
    // that state.
    Basketball1* open() { return push<Basketball1>(minigame::Find_Scene_Factory(Basketball1::kListIndex)()); }
    Basketball1* start() {
        auto* game = open();
        tapOn(game->Play_Button);
        return game;
    }
    // Takes the ball where it rests and pulls it up by `step` a frame until the drag lets it go.
    void flick(Basketball1* game, float x, float step, int finger = 0) {
        // The touch starts at the ball's present position so that it lands on the ball. The first
        // move jumps to the given x and stays there while y climbs by step: with step 10 the pull
        // is at most 12 * 10 = 120 px, less if the game lets go sooner.
        engine::Vec2 at = ph::pointsOf(game->Ball_Body);
        rig_.touchDown(finger, at.x, at.y);
        rig_.step();
        for (int i = 0; i < 12 && game->Is_Holding; ++i) {
            at = {x, at.y + step};
            rig_.touchMove(finger, at.x, at.y);
            rig_.step();
        }
        // The finger is lifted even when the drag has already ended, so none stays down for the
        // next flick.
        rig_.touchUp(finger, at.x, at.y);
        rig_.step();
    }
    // Flicks the ball and waits for the next one: the thrown ball, still falling in sight.
    b2Body* throwUntilTheNextBall(Basketball1* game, float x, float step) {
        flick(game, x, step);
        // Read after the flick, while the thrown ball is still the current one; the wait ends when
        // the pointer changes or after 180 frames, 3 s. The check is an EXPECT because gtest's
        // ASSERT macros need a function that returns void.
        b2Body* thrown = game->Ball_Body;
        for (int i = 0; i < 180 && game->Ball_Body == thrown; ++i) rig_.step();
        EXPECT_NE(game->Ball_Body, thrown) << "a new ball waits";
        return thrown;
    }
    // Tells balls from the other children by their cyan tint together with the sprite type, so
    // something of another type in the same colour is not counted.
    int ballSprites(Basketball1* game) {
        int n = 0;
        for (auto* child : game->children())
            if (child->color() == engine::Color3B{0, 255, 255} && dynamic_cast<engine::Sprite*>(child)) ++n;
        return n;
    }
};

TEST_F(BasketballTest, UnderTheTutorialTheBallRestsOnItsLedgeAndCannotBeTaken) {
    auto* game = open();
    EXPECT_EQ(game->Time_Label->string(), "00 : 00");
    rig_.step(60);
    const float rest = ph::pointsOf(game->Ball_Body).y;
    EXPECT_NEAR(ph::pointsOf(game->Ball_Body).x, 384, 1);
    EXPECT_GT(rest, 81) << "above the ledge";
    // The first second lets the ball settle and this one shows that it no longer sinks or drifts.
    rig_.step(60);
    EXPECT_NEAR(ph::pointsOf(game->Ball_Body).y, rest, 1) << "the world steps under the overlay and the ball stays";
    rig_.touchDown(0, 384, rest);
    rig_.step();
    EXPECT_EQ(game->Is_Holding, 0);
    EXPECT_EQ(game->Drag_Joint, nullptr);
}

TEST_F(BasketballTest, AFlickIntoTheLowestBasketScoresOnceAndANewBallReplacesTheOld) {
    auto* game = start();
    rig_.step(30);
    // Counted with one ball on one ledge. The same number after the throw proves that the old ball
    // and ledge were replaced, not added to.
    const int bodies = game->Physics_World->GetBodyCount();
    flick(game, 390, 10);
    EXPECT_TRUE(played("zub in basket.ogg"));
    EXPECT_EQ(game->Ledge_Body, nullptr) << "the ledge goes with the throw";
    EXPECT_FALSE(game->Can_Grab);
    rig_.advance(3);
    EXPECT_EQ(game->Game_Score, 1);
    EXPECT_EQ(game->Score_Label->string(), "1");
    // Rims go in pairs, basket i owning bodies 2i and 2i + 1, so the speed of basket 2 is read
    // below from rim body 4.
    EXPECT_EQ(game->Basket_Moving[2], 1) << "the lowest basket starts sliding";
    EXPECT_EQ(game->Basket_Moving[0] + game->Basket_Moving[1], 0);
    EXPECT_EQ(game->Goal_Label->string(), "goal");
    EXPECT_NEAR(game->Rim_Bodies[4]->GetLinearVelocity().Length(), 4, 0.01);
    EXPECT_TRUE(played("basket_basket movements.ogg"));
    // Out below 250 px, the voice praises, and 0.1 s later one new ball waits on a new ledge.
    EXPECT_TRUE(game->Can_Grab);
    EXPECT_NE(game->Ledge_Body, nullptr);
    EXPECT_EQ(game->Physics_World->GetBodyCount(), bodies);
    EXPECT_EQ(ballSprites(game), 1);
    EXPECT_EQ(game->Ball_Sprite->zOrder(), 15);
    EXPECT_NEAR(game->Ball_Fixture->GetDensity(), 3, 1e-6);
    // Box2D never collides two fixtures that share a negative group index, so with -1 on both the
    // waiting ball can rise past the rims.
    EXPECT_EQ(game->Ball_Fixture->GetFilterData().groupIndex, -1);
    EXPECT_EQ(game->Rim_Fixtures[0]->GetFilterData().groupIndex, -1);
    bool praised = false;
    // Any of the six voices will do, since the test does not fix which one is played.
    for (int i = 0; i < 6; ++i) praised = praised || played(basketball::Good_Voice(i));
    EXPECT_TRUE(praised);
}

TEST_F(BasketballTest, AThrownBallLeavesTheCourtOnlyFromBelowTheScreen) {
    auto* game = start();
    rig_.step(30);
    flick(game, 390, 10);
    // Every ball sprite the player has seen; kept alive here to ask where it was when it went.
    struct Seen {
        engine::Ptr<engine::Node> ball;
        bool gone = false;
    };
    std::vector<Seen> seen;
    int gone = 0;
    // 240 frames are 4 s, enough for the throw, the next ball and the fall. The children are
    // scanned before each step, so a ball is on record before the step that may remove it.
    for (int i = 0; i < 240; ++i) {
        for (auto* child : game->children()) {
            const bool ball = child->color() == engine::Color3B{0, 255, 255} && dynamic_cast<engine::Sprite*>(child);
            // Compared by node, not by place, so a ball is recorded once however far it moves.
            if (ball && std::none_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.ball == child; }))
                seen.push_back({child});
        }
        rig_.step();
        for (auto& s : seen) {
            // A sprite without a parent has been removed; gone keeps it from being counted again
            // on later frames.
            if (s.gone || s.ball->parent()) continue;
            s.gone = true;
            ++gone;
            const engine::Rect box = s.ball->boundingBox();
            // The top edge is tested, not the centre: a ball half out of the bottom is still in
            // sight.
            EXPECT_LT(box.maxY(), 0) << "removed in sight at (" << box.midX() << ", " << box.midY() << ")";
        }
    }
    EXPECT_EQ(seen.size(), 2u) << "the thrown ball and the next one";
    EXPECT_EQ(gone, 1) << "the thrown ball fell out of the court";
    EXPECT_EQ(ballSprites(game), 1);
    EXPECT_TRUE(game->Can_Grab);
    EXPECT_NEAR(ph::pointsOf(game->Ball_Body).x, 384, 1) << "the next ball waits on its ledge";
}

// A thrown ball is still falling in sight when the next ball is made. Flicked low toward the left
// wall, the wall turns it back into the court; flicked straight up, it falls back onto the spot of
// the new ledge, which lets it pass, as does the new ball, in the same group. Either way it
// leaves below the screen and the new ball waits on its ledge.
TEST_F(BasketballTest, AThrownBallFallingOutMeetsTheWallsButNotTheNewLedge) {
    // x and step go to the flick; towardTheWall picks the checks. In the first case the finger
    // moves right, to 500, yet the ball is heading left once its successor exists, which an ASSERT
    // confirms before the bounce is looked for.
    struct Case {
        const char* name;
        float x, step;
        bool towardTheWall;
    };
    auto* game = start();
    rig_.step(30);
    // Both throws happen in one game, so the second flick takes the very ball that the first case
    // left waiting on the ledge.
    for (const Case& c : {Case{"toward the left wall", 500, 3, true}, Case{"straight up", 384, 6, false}}) {
        SCOPED_TRACE(c.name);
        b2Body* thrown = throwUntilTheNextBall(game, c.x, c.step);
        // Holding the sprite lets its parent and box be read after it is removed. The body is not
        // held, so the loop reads it only while the sprite still has a parent.
        const engine::Ptr<engine::Node> sprite = ph::bodyNode(thrown);
        ASSERT_TRUE(sprite && sprite->parent());
        // Box2D keeps the radius in metres; in points it turns the ball's centre into its left
        // edge.
        const float radius = thrown->GetFixtureList()->GetShape()->m_radius * ph::kPointsPerMetre;
        if (c.towardTheWall) {
            ASSERT_LT(thrown->GetLinearVelocity().x, 0);
        } else {
            EXPECT_NEAR(ph::pointsOf(thrown).x, 384, 40) << "above the ledge";
        }
        bool turned = false;
        float leftmost = ph::pointsOf(thrown).x;
        for (int i = 0; i < 120 && sprite->parent(); ++i) {
            // Sampled before the step, because the step may be the one that removes the ball.
            turned = turned || thrown->GetLinearVelocity().x > 0;
            leftmost = std::min(leftmost, ph::pointsOf(thrown).x);
            rig_.step();
        }
        if (c.towardTheWall) {
            EXPECT_TRUE(turned) << "bounced off the wall";
            // The left edge may reach 1, which leaves one pixel of give for a wall at 2.
            EXPECT_GE(leftmost - radius, 1) << "never beyond the wall at x 2";
        }
        EXPECT_EQ(sprite->parent(), nullptr) << "gone below the screen";
        EXPECT_LT(sprite->boundingBox().maxY(), 0);
        EXPECT_NEAR(ph::pointsOf(game->Ball_Body).x, 384, 1);
        EXPECT_GT(ph::pointsOf(game->Ball_Body).y, 81) << "the new ball rests on its ledge";
        EXPECT_TRUE(game->Can_Grab);
    }
}

TEST_F(BasketballTest, AHighFlickFallsThroughAllThreeBasketsAndScoresInEachOnce) {
    auto* game = start();
    rig_.step(30);
    // Up to 12 frames of 25 px, a pull of at most 300 px, enough to throw the ball over the top
    // basket.
    flick(game, 390, 25);
    float peak = 0;
    bool behindTopBasket = false;
    for (int i = 0; i < 180; ++i) {
        rig_.step();
        peak = std::max(peak, ph::pointsOf(game->Ball_Body).y);
        // The z order changes again during the fall, so it is sampled on each frame and not just
        // at the end.
        behindTopBasket = behindTopBasket || game->Ball_Sprite->zOrder() == 8;
    }
    EXPECT_GT(peak, 659) << "above the top basket";
    EXPECT_TRUE(behindTopBasket) << "drawn behind the top basket while it falls";
    EXPECT_EQ(game->Game_Score, 3);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(game->Basket_Moving, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(BasketballTest, ABallLetGoBelowEveryBasketCannotScore) {
    auto* game = start();
    rig_.step(30);
    // A pull of at most 60 px leaves the ball under the lowest basket, so it never counts as
    // falling into one and stays at its front z order.
    flick(game, 390, 5);
    rig_.step(20);
    EXPECT_EQ(game->Ball_Sprite->zOrder(), 15);
    EXPECT_FALSE(game->Ball_Falling);
    rig_.advance(3);
    EXPECT_EQ(game->Game_Score, 0);
    bool reproached = false;
    for (int i = 0; i < 4; ++i) reproached = reproached || played(basketball::Bad_Voice(i));
    EXPECT_TRUE(reproached);
}

TEST_F(BasketballTest, ASecondFingerCannotTakeTheHeldBall) {
    auto* game = start();
    rig_.step(30);
    const engine::Vec2 at = ph::pointsOf(game->Ball_Body);
    rig_.touchDown(0, at.x, at.y);
    rig_.step();
    // Lands on the same spot as the first finger, so only the hold itself can refuse it. A second
    // grab would show as a second joint.
    rig_.touchDown(1, at.x, at.y);
    rig_.step();
    EXPECT_EQ(game->Physics_World->GetJointCount(), 1);
    rig_.touchUp(1, at.x, at.y);
    rig_.step();
    EXPECT_EQ(game->Is_Holding, 1) << "only the holding finger lets go";
    rig_.touchUp(0, at.x, at.y);
    rig_.step();
    EXPECT_EQ(game->Physics_World->GetJointCount(), 0);
    // Letting go spends the ball even though the finger never moved, just as after a flick.
    EXPECT_FALSE(game->Can_Grab);
}

TEST_F(BasketballTest, ASlidingBasketTurnsAtTheScreensSides) {
    auto* game = start();
    // Starts the middle basket by hand in place of a goal. Both rims get the same speed so that
    // the gap between them holds; 2 m/s at 32 px a metre is 64 px/s.
    game->Basket_Moving[1] = 1;
    for (int side : {2, 3}) game->Rim_Bodies[side]->SetLinearVelocity({2, 0});
    rig_.step(60);
    EXPECT_NEAR(ph::pointsOf(game->Rim_Bodies[2]).x, 320 + 64, 2) << "64 px/s rightward";
    bool turned = false;
    // Eight seconds at 64 px/s cover 512 px, ample for the right rim to reach its turning point.
    for (int i = 0; i < 60 * 8 && !turned; ++i) {
        rig_.step();
        turned = game->Rim_Bodies[3]->GetLinearVelocity().x < 0;
    }
    // Must hold before going on: the loop for the way back runs only while the basket moves left
    // and would otherwise end at once.
    ASSERT_TRUE(turned);
    EXPECT_NEAR(ph::pointsOf(game->Rim_Bodies[3]).x, 759, 3);
    EXPECT_NEAR(game->Basket_Boards[1]->positionX(), ph::pointsOf(game->Rim_Bodies[2]).x, 0.01) << "the board follows";
    // The right rim decides the turn at the right side and the left rim the one at the left.
    // Twelve seconds cover 768 px, the whole width.
    for (int i = 0; i < 60 * 12 && game->Rim_Bodies[2]->GetLinearVelocity().x < 0; ++i) rig_.step();
    EXPECT_NEAR(ph::pointsOf(game->Rim_Bodies[2]).x, 10, 3);
}

TEST_F(BasketballTest, TheClockFliesToTheTimeButtonAndGivesFiveSeconds) {
    auto* game = start();
    rig_.step(30);
    rig_.advance(2);
    const int left = game->Time_Left;
    const engine::Vec2 from = ph::pointsOf(game->Ball_Body);
    // The clock is brought to the resting ball, so the catch does not hang on a throw.
    game->Clock_Sprite->setPosition(from);
    rig_.step();
    EXPECT_EQ(game->Time_Left, left + 5);
    EXPECT_FALSE(game->Clock_Live);
    const engine::Vec2 button = GameRig::centreOnCanvas(game->Time_Button);
    EXPECT_NEAR(game->Clock_Target().x, button.x, 1);
    EXPECT_NEAR(game->Clock_Target().y, button.y, 1);
    // Half-way after half of its 0.1 s flight.
    rig_.step(3);
    // At 60 steps a second the flight takes six frames, so three are half of it. The 20 px leave
    // room for a frame more or less.
    const engine::Vec2 halfway = from + (button - from) * 0.5f;
    EXPECT_NEAR(game->Clock_Sprite->positionX(), halfway.x, 20);
    EXPECT_NEAR(game->Clock_Sprite->positionY(), halfway.y, 20);
    // Eight frames in all, past the end of the flight, when the clock hides and the label takes
    // over.
    rig_.step(5);
    EXPECT_FALSE(game->Clock_Sprite->isVisible());
    EXPECT_TRUE(game->Plus_Five_Label->isVisible());
    EXPECT_EQ(game->Plus_Five_Label->string(), "+5 seconds");
    // Taken once a ball.
    game->Clock_Sprite->setPosition(ph::pointsOf(game->Ball_Body));
    // The clock hid itself on landing. Shown again, it cannot owe the unchanged time to being
    // invisible.
    game->Clock_Sprite->setVisible(true);
    rig_.step();
    EXPECT_EQ(game->Time_Left, left + 5);
}

TEST_F(BasketballTest, TheBirdIsWorthFiveGoalsOnceABall) {
    auto* game = start();
    rig_.step(30);
    // The bird is put on the same ball twice; a second payment would make the score 10.
    for (int i = 0; i < 2; ++i) {
        game->Bird_Sprite->setPosition(ph::pointsOf(game->Ball_Body));
        rig_.step();
    }
    EXPECT_EQ(game->Game_Score, 5);
    EXPECT_EQ(game->Score_Label->string(), "5");
    EXPECT_TRUE(played("basket_bird hit by ball.ogg"));
}

TEST_F(BasketballTest, FiftyOneTicksToTheScoreCardPayingTheScore) {
    struct Case { int score; bool bestBasket; };
    // The order matters: store_->writes keeps growing, so the zero score must come first to show
    // that it writes no best basket. After the 6 the key would already be in the list.
    for (Case c : {Case{0, false}, Case{6, true}}) {
        store_->setInt("Coins", 20);
        auto* game = start();
        // Half a second in, so the readings fall midway between ticks: 1.5 s is after tick 1 (50
        // left), 50.5 s after tick 50 (1 left) and 51.5 s after tick 51, which brings the card.
        rig_.step(30);
        game->Game_Score = c.score;
        rig_.advance(1.0);
        EXPECT_EQ(game->Time_Label->string(), "00 : 50");
        rig_.advance(49.0);
        EXPECT_EQ(game->Time_Label->string(), "00 : 01");
        EXPECT_EQ(game->Score_Card_Layer, nullptr);
        rig_.advance(1.0);
        ASSERT_NE(game->Score_Card_Layer, nullptr);
        EXPECT_EQ(game->Time_Label->string(), "00 : 00");
        EXPECT_EQ(store_->getInt("Coins"), 20 + c.score);
        EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_2"), c.score);
        EXPECT_EQ(std::count(store_->writes.begin(), store_->writes.end(), Basketball1::kBestBasketKey) > 0, c.bestBasket);
        if (c.bestBasket) {
            EXPECT_EQ(store_->getInt(Basketball1::kBestBasketKey), c.score);
        }
        rig_.back();
        rig_.step();
        EXPECT_TRUE(atHome());
    }
}

TEST_F(BasketballTest, ARetryTheEnergyRefusesLeavesItsClickPlaying) {
    // With 10 energy the game can be played but its retry is refused: the test ends at home with 5
    // left instead of in a new game.
    store_->setInt("CURRENT_ZUB_NUMBER", 1);
    store_->setInt("ZUB_1_ENERGY_PROGRESS", 10);
    auto* game = start();
    rig_.advance(52);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    tapOn(game->Score_Card_Retry_Menu->children().front());
    rig_.step();
    EXPECT_TRUE(atHome());
    EXPECT_EQ(store_->getInt("ZUB_1_ENERGY_PROGRESS"), 5);
    // Later matches overwrite earlier ones, so this ends as the id of the last click, the one made
    // by the retry. Zero means that none was found.
    unsigned click = 0;
    for (const auto& call : audio_->calls())
        if (call.op == "playEffect" && call.file == "menu box button.ogg") click = call.id;
    ASSERT_NE(click, 0u);
    EXPECT_TRUE(audio_->isEffectPlaying(click));
}

} // namespace

// The common frame, driven through a small timed game: the tutorial and its play button, the
// countdown, the pause toggle and its stored flag, every way back home, the retry's energy charge
// and the score card with coins and best score.
#include "MiniGameFixture.h"
#include "minigames/common/MiniGameFrame.h"
#include "minigames/common/MiniGameRegistry.h"
#include "minigames/common/MiniGameRules.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace {

// A timed game of 3 s whose every touch below y 200 after the start scores a point; its per-frame update
// counts frames, so a frozen layer shows.
class Stopwatch_Game : public MiniGameFrame {
public:
    Stopwatch_Game() : MiniGameFrame(settings()) {}
    // Lets a derived game hand its own settings to the frame.
    explicit Stopwatch_Game(MiniGameSettings s) : MiniGameFrame(s) {}
    static engine::Scene* scene() { return sceneOf<Stopwatch_Game>(); }
    // Game number 6 selects the store key HIGH_SCORE_MINIGAME_6. With a divisor of 2.5, 7 points
    // give 2.8, paid as 2 coins.
    static MiniGameSettings settings() {
        MiniGameSettings s;
        s.Game_Number = 6;
        s.Countdown_Seconds = 3;
        s.Coins_Divisor = 2.5;
        return s;
    }
    void Setup_Scene() override { Create_Top_Bar(); }
    // The per-frame update is scheduled only here, so Frames stays 0 during the tutorial and grows
    // only while the started layer runs.
    void Start_Game() override {
        MiniGameFrame::Start_Game();
        scheduleUpdate();
    }
    void update(float) override { ++Frames; }
    void Game_Touches_Began(const engine::TouchSet&) override {
        // The position is taken from the inherited Touch_Point, not from the touch set. The start
        // check keeps touches during the tutorial from scoring.
        if (Is_Game_Started && Touch_Point.y < 200) ++Game_Score;
    }
    // A retry gets a newly built scene, which begins at its tutorial again.
    engine::Scene* Retry_Scene() const override { return scene(); }
    int Frames = 0;
};

// The same game with the two differences one copy of the frame has: a click as the last step
// before leaving, and the coins paid before the best score is compared.
class Clicking_Game : public Stopwatch_Game {
public:
    Clicking_Game() : Stopwatch_Game(settings()) {}
    static engine::Scene* scene() { return sceneOf<Clicking_Game>(); }
    static MiniGameSettings settings() {
        // Starting from the plain game's settings keeps number, countdown and divisor equal, so
        // the two flags are the only difference between the games.
        MiniGameSettings s = Stopwatch_Game::settings();
        s.Click_Before_Leaving = true;
        s.Coins_Before_Best = true;
        return s;
    }
};

class FrameTest : public MiniGameFixture {
protected:
    // Returns with the game running: the tutorial is closed by the tap on Play and one frame has
    // passed.
    Stopwatch_Game* start() {
        auto* game = push<Stopwatch_Game>(Stopwatch_Game::scene());
        tapOn(game->Play_Button);
        return game;
    }
    void tapPause(Stopwatch_Game* game) { tapOn(game->Pause_Item); }
    // The pause state is read from the store, where it outlives the game that set it; the tests on
    // leaving rely on that.
    bool pausedFlag() { return store_->getBool("ISGAMEPAUSED"); }
    // Plays to the score card with `points` scored.
    Stopwatch_Game* playToScoreCard(int points) {
        auto* game = start();
        for (int i = 0; i < points; ++i) rig_.tap(100, 100);
        // Three seconds bring the clock to zero, the fourth tick opens the card, and 0.05 s is
        // margin.
        rig_.advance(4.05);
        return game;
    }
};

} // namespace

TEST(MiniGameRules, TimerStringShowsMinutesOfTheHourAndSeconds) {
    // Whole hours are dropped: 3661 s is one hour and 61 s, shown as 01 : 01, and 3600 s shows as
    // zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00 : 00"}, {9, "00 : 09"}, {10, "00 : 10"}, {59, "00 : 59"}, {60, "01 : 00"}, {61, "01 : 01"},
        {3599, "59 : 59"}, {3600, "00 : 00"}, {3661, "01 : 01"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(minigame::Get_Timer_String(seconds), text) << seconds;
}

TEST(MiniGameRules, CoinsAreComputedInDoubleAndTruncatedTowardZero) {
    struct Case { int score; double multiplier, divisor; int coins; };
    // The coins are score * multiplier / divisor. 30 / 3.1 is 9.67 and gives 9, while -7 / 2.5 is
    // -2.8 and gives -2, not -3. The last case reaches 4.2 billion, above the int range, and is
    // held at 2147483647.
    const Case cases[] = {
        {7, 1, 2.5, 2},     {5, 1, 2.5, 2},     {120, 1, 121, 0}, {121, 1, 121, 1},  {10, 2.1, 1, 21},
        {30, 1, 3.1, 9},  {31, 1, 3.1, 10},    {-7, 1, 2.5, -2},   {0, 1, 221, 0},   {442, 1, 221, 2},  {2000000000, 2.1, 1, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(minigame::Coins_From_Score(c.score, c.multiplier, c.divisor), c.coins) << c.score << " / " << c.divisor;
}

TEST(MiniGameRules, RetryChargesFiveEnergyAndGoesAheadFromSixteen) {
    // The charge is taken even when the retry is refused, and it stops at 0: 3 energy becomes 0,
    // not -2. At 15 the remaining 10 is not enough; at 16 the remaining 11 is.
    const std::tuple<int, int, bool> cases[] = {{16, 11, true}, {15, 10, false}, {100, 95, true}, {3, 0, false}, {0, 0, false}};
    for (auto [energy, after, ahead] : cases) {
        EXPECT_EQ(minigame::Energy_After_Retry(energy), after) << energy;
        EXPECT_EQ(minigame::Retry_Goes_Ahead(energy), ahead) << energy;
    }
}

TEST_F(FrameTest, TheTutorialWaitsForThePlayButton) {
    auto* game = push<Stopwatch_Game>(Stopwatch_Game::scene());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(GameRig::isOnCanvas(game->Tutorial_Overlay));
    EXPECT_TRUE(shows(game->Play_Button, "PLAY"));

    // Pause and leave do nothing yet, a touch beside the button starts nothing, and no clock runs.
    tapPause(game);
    tapOn(game->Leave_Item);
    // This point lies below y 200, so it would score in a running game; the score of 0 further
    // down shows that it did not.
    rig_.tap(700, 100);
    rig_.advance(2);
    EXPECT_FALSE(game->Is_Game_Started);
    EXPECT_FALSE(wrote(*store_, "ISGAMEPAUSED"));
    EXPECT_FALSE(atHome());
    EXPECT_EQ(game->Time_Label->string(), "00 : 03");
    EXPECT_EQ(game->Game_Score, 0);

    tapOn(game->Play_Button);
    EXPECT_TRUE(game->Is_Game_Started);
    EXPECT_TRUE(played("menu box button.ogg"));
    EXPECT_FALSE(GameRig::isOnCanvas(game->Play_Button));
    EXPECT_FALSE(GameRig::isOnCanvas(game->Tutorial_Overlay));
    // Just over one second gives exactly one tick, from 3 to 2.
    rig_.advance(1.02);
    EXPECT_EQ(game->Time_Label->string(), "00 : 02");
}

TEST_F(FrameTest, TheCountdownEndsOnTheTickAfterZero) {
    auto* game = start();
    // Three ticks bring the display to zero, but the game is not over yet; the card waits for the
    // fourth.
    rig_.advance(3.02);
    EXPECT_EQ(game->Time_Label->string(), "00 : 00");
    EXPECT_EQ(game->Score_Card_Layer, nullptr);
    rig_.advance(1.0);
    ASSERT_NE(game->Score_Card_Layer, nullptr);
    EXPECT_FALSE(game->isTouchEnabled());
    EXPECT_FALSE(game->Pause_Menu->isEnabled());
    EXPECT_FALSE(game->Leave_Menu->isEnabled());
    // Every timer of the layer is gone: the per-frame update stopped with the clock.
    const int frames = game->Frames;
    rig_.advance(1);
    EXPECT_EQ(game->Frames, frames);
}

TEST_F(FrameTest, PauseFreezesTheLayerAfterAMomentAndResumeThawsIt) {
    auto* game = start();
    tapPause(game);
    // The flag, the disabled leave menu and the disabled touches take effect with the tap itself;
    // only the freeze of the layer comes later.
    EXPECT_TRUE(pausedFlag());
    EXPECT_FALSE(game->Leave_Menu->isEnabled());
    EXPECT_EQ(game->Leave_Menu->opacity(), 127);
    EXPECT_FALSE(game->isTouchEnabled());
    // Longer than the 0.05 s freeze delay, so the frame count taken next belongs to a layer that
    // is already frozen.
    rig_.advance(0.1);
    const int frames = game->Frames;
    rig_.advance(3);
    EXPECT_EQ(game->Frames, frames);
    // Less than a second had run before the pause, so no tick was due; the three frozen seconds
    // add none.
    EXPECT_EQ(game->Time_Label->string(), "00 : 03");

    // The pause button has to answer while the layer is frozen, or the game could not be resumed.
    tapPause(game);
    EXPECT_FALSE(pausedFlag());
    EXPECT_TRUE(game->Leave_Menu->isEnabled());
    EXPECT_EQ(game->Leave_Menu->opacity(), 255);
    EXPECT_TRUE(game->isTouchEnabled());
    rig_.advance(1.1);
    EXPECT_GT(game->Frames, frames);
    EXPECT_EQ(game->Time_Label->string(), "00 : 02");
}

TEST_F(FrameTest, AResumeWithinTheFreezeDelayCancelsTheFreeze) {
    auto* game = start();
    tapPause(game);
    tapPause(game);  // one frame later: well inside 0.05 s
    EXPECT_FALSE(pausedFlag());
    // Waits past the freeze delay: a freeze left pending by the first tap would have struck by now
    // and would stop the frame count below.
    rig_.advance(0.2);
    const int frames = game->Frames;
    rig_.advance(0.5);
    EXPECT_GT(game->Frames, frames);
    EXPECT_FALSE(game->isHeldByGame());
}

TEST_F(FrameTest, PauseThenBackKeyGoesHomeAndTheNextGamePausesAtOnce) {
    auto* game = start();
    tapPause(game);
    rig_.advance(0.1);
    // The back key must work although the layer is frozen and its leave menu is disabled.
    rig_.back();
    rig_.step();
    EXPECT_TRUE(atHome());
    EXPECT_FALSE(pausedFlag());

    // The first tap in the next game has to act as a pause; a flag left over from the previous
    // game would confuse the two states.
    auto* next = start();
    tapPause(next);
    EXPECT_TRUE(pausedFlag());
    (void)game;
}

TEST_F(FrameTest, EveryWayOutClearsThePauseFlag) {
    // Each way out is taken with the flag left set by a pause, as a game over arriving within the
    // freeze delay leaves it.
    enum Way { BackKey, LeaveButton, ScoreCardBack, RetryAhead, RetryRefused };
    for (Way way : {BackKey, LeaveButton, ScoreCardBack, RetryAhead, RetryRefused}) {
        SCOPED_TRACE(int(way));
        store_->setInt("CURRENT_ZUB_NUMBER", 1);
        // 10 energy leaves 5 after the charge, which refuses the retry; 50 leaves 45, which lets
        // it go ahead.
        store_->setInt("ZUB_1_ENERGY_PROGRESS", way == RetryRefused ? 10 : 50);
        auto* game = start();
        if (way == LeaveButton) {
            store_->setBool("ISGAMEPAUSED", true);  // set behind the frame's back: leave is off while paused
            tapOn(game->Leave_Item);
        } else {
            tapPause(game);
            if (way == BackKey) {
                rig_.back();
                rig_.step();
            } else {
                // The card is opened directly, with no time advanced after the pause tap, so the
                // game ends before the freeze and with the flag still set.
                game->Create_Level_Complete();
                rig_.step();
                // Each card menu holds its button as the first child, which is the node tapped
                // next.
                auto* menu = way == ScoreCardBack ? game->Score_Card_Back_Menu : game->Score_Card_Retry_Menu;
                tapOn(menu->children().front());
            }
        }
        EXPECT_FALSE(pausedFlag());
        // A retry that goes ahead lands in a new game; the other four ways, the refused retry
        // included, end at home.
        EXPECT_EQ(atHome(), way != RetryAhead);
        // Returns to the root scene, so each round starts from home whichever way the last one
        // went.
        rig_.director().popToRootScene();
        rig_.step();
    }
}

TEST_F(FrameTest, RetryChargesEnergyAndStartsAgainOnlyWithEnoughLeft) {
    // Each case holds the current pet, its energy before, its energy after the charge, and whether
    // a new game starts.
    const std::tuple<int, int, int, bool> cases[] = {{1, 16, 11, true}, {2, 15, 10, false}, {1, 3, 0, false}};
    for (auto [zub, energy, after, again] : cases) {
        SCOPED_TRACE(energy);
        store_->setInt("CURRENT_ZUB_NUMBER", zub);
        // The charge must reach the current pet's own key, for example ZUB_2_ENERGY_PROGRESS in
        // the second case.
        const std::string key = "ZUB_" + std::to_string(zub) + "_ENERGY_PROGRESS";
        store_->setInt(key, energy);
        auto* game = playToScoreCard(0);
        // Counted before the tap, because a successful retry pushes the new scene over the old one
        // and so raises the count by one.
        const auto scenes = rig_.director().sceneCount();
        tapOn(game->Score_Card_Retry_Menu->children().front());
        EXPECT_EQ(store_->getInt(key), after);
        if (again) {
            EXPECT_EQ(rig_.director().sceneCount(), scenes + 1);
            auto* fresh = top<Stopwatch_Game>();
            ASSERT_NE(fresh, nullptr);
            EXPECT_NE(fresh, game);
            // The new game has not started by itself: it waits at its tutorial with the play
            // button showing.
            EXPECT_FALSE(fresh->Is_Game_Started);
            EXPECT_TRUE(GameRig::isOnCanvas(fresh->Play_Button));
        } else {
            EXPECT_TRUE(atHome());
        }
        rig_.director().popToRootScene();
        rig_.step();
    }
}

TEST_F(FrameTest, TheScoreCardPaysCoinsAndKeepsTheBestOnlyWhenBeaten) {
    struct Case { int storedBest; int points; int shownBest; bool written; };
    // 7 points beat a stored 0 and are written. An equal 7 is not a new best, so nothing is
    // written, and a stored 9 stays and is shown.
    const Case cases[] = {{0, 7, 7, true}, {7, 7, 7, false}, {9, 7, 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedBest);
        store_->setInt("HIGH_SCORE_MINIGAME_6", c.storedBest);
        store_->setInt("Coins", 100);
        // Seeding the store counts as writing too, so the list is emptied to leave only the writes
        // the game makes.
        store_->writes.clear();
        auto* game = playToScoreCard(c.points);
        ASSERT_NE(game->Score_Card_Layer, nullptr);
        EXPECT_EQ(store_->getInt("Coins"), 102);  // 7 / 2.5, truncated
        EXPECT_EQ(store_->getInt("HIGH_SCORE_MINIGAME_6"), c.shownBest);
        EXPECT_EQ(wrote(*store_, "HIGH_SCORE_MINIGAME_6"), c.written);
        // Temp_Highscore holds the best after the comparison: the new score if it won, the stored
        // one otherwise.
        EXPECT_EQ(Temp_Highscore, c.shownBest);
        auto shown = texts(game->Score_Card_Layer);
        EXPECT_TRUE(shows(game->Score_Card_Layer, "7"));
        EXPECT_TRUE(shows(game->Score_Card_Layer, std::to_string(c.shownBest)));
        EXPECT_TRUE(shows(game->Score_Card_Layer, "2"));
        EXPECT_TRUE(shows(game->Score_Card_Layer, "GAME OVER"));
        EXPECT_TRUE(played("level fail.ogg"));
        rig_.director().popToRootScene();
        rig_.step();
    }
}

TEST_F(FrameTest, ScoreCardCaptionsAreTrueTypeUpToLanguageNineAndBitmapFromTen) {
    const std::pair<const char*, bool> cases[] = {{"hi", true}, {"en", false}};
    for (auto [code, trueType] : cases) {
        SCOPED_TRACE(code);
        // The language is set before the game is opened, so the card built at its end picks its
        // caption type by it.
        device_.setLanguageCode(code);
        auto* game = playToScoreCard(1);
        auto ttf = GameRig::findAllByClass(game->Score_Card_Layer, "LabelTTF");
        auto bitmap = GameRig::findAllByClass(game->Score_Card_Layer, "LabelBMFont");
        // Three numbers are always bitmap labels; the four captions follow the language.
        EXPECT_EQ(ttf.size(), trueType ? 4u : 0u);
        // The three numbers are bitmap labels in both cases; with English the four captions join
        // them, which makes seven.
        EXPECT_EQ(bitmap.size(), trueType ? 3u : 7u);
        rig_.director().popToRootScene();
        rig_.step();
    }
}

TEST_F(FrameTest, ACopyMayClickBeforeLeavingAndPayBeforeComparingTheBest) {
    for (bool clicking : {false, true}) {
        SCOPED_TRACE(clicking);
        store_->writes.clear();
        // The clicking game derives from the plain one, so the same pointer type serves both
        // rounds.
        auto* game = push<Stopwatch_Game>(clicking ? Clicking_Game::scene() : Stopwatch_Game::scene());
        tapOn(game->Play_Button);
        // One point pays no coins, since 1 / 2.5 truncates to 0, but it beats a best of 0, so the
        // best score is written in both rounds.
        rig_.tap(100, 100);
        rig_.advance(4.05);
        ASSERT_NE(game->Score_Card_Layer, nullptr);
        auto at = [&](const std::string& key) { return std::find(store_->writes.begin(), store_->writes.end(), key); };
        // Each lookup gives the first write of its key, so the smaller position is the earlier
        // write. Coins come first only in the clicking game.
        EXPECT_EQ(at("Coins") < at("HIGH_SCORE_MINIGAME_6"), clicking);
        // Clears the sounds of play and of the card, so the last call checked below comes from
        // leaving.
        audio_->clear();
        tapOn(game->Score_Card_Back_Menu->children().front());
        EXPECT_TRUE(atHome());
        ASSERT_FALSE(audio_->calls().empty());
        const auto& last = audio_->calls().back();
        EXPECT_EQ(last.op, clicking ? "playEffect" : "stopAllEffects");
        // The first round stored a best of 1, which one point would not beat again; without this
        // reset the second round would write no best score to compare.
        store_->setInt("HIGH_SCORE_MINIGAME_6", 0);
    }
}

namespace {

// A node's box on the canvas (its bounding box through its parents' transforms).
engine::Rect canvasBox(const engine::Node* node) {
    // A bounding box is given in its parent's space, so its two opposite corners go through the
    // parent's transform. A node without a parent is taken as already on the canvas.
    const auto box = node->boundingBox();
    const engine::Node* parent = node->parent();
    const engine::Vec2 a = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    const engine::Vec2 b = parent ? parent->convertToWorldSpace({box.origin.x + box.size.width, box.origin.y + box.size.height})
                                  : engine::Vec2{box.origin.x + box.size.width, box.origin.y + box.size.height};
    // Taking the smaller corner and absolute sizes keeps the box valid when a parent mirrors it
    // and swaps the corners.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.origin.x + a.size.width, b.origin.x + b.size.width) > std::max(a.origin.x, b.origin.x) + 1 &&
           std::min(a.origin.y + a.size.height, b.origin.y + b.size.height) > std::max(a.origin.y, b.origin.y) + 1;
}

class TopBarTest : public MiniGameFixture {};

} // namespace

// In every game of the list the top bar's time display, leave and pause buttons sit side by side
// and on the screen, so each tap reaches the button the player sees.
TEST_F(TopBarTest, TimeLeaveAndPauseButtonsDoNotOverlapInAnyGame) {
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        // Asking for the common base makes one test fit all the games; a list entry whose layer is
        // not a MiniGameFrame comes back null and stops the test.
        auto* game = push<MiniGameFrame>(minigame::Find_Scene_Factory(i)());
        ASSERT_NE(game, nullptr);
        std::vector<const engine::Node*> bar;
        for (const engine::Node* node : {static_cast<const engine::Node*>(game->Time_Button), static_cast<const engine::Node*>(game->Leave_Item),
                                         static_cast<const engine::Node*>(game->Pause_Item)})
            if (GameRig::isOnCanvas(node)) bar.push_back(node);
        // Buttons that are not on the canvas are left out, but at least two must remain, or there
        // would be no pair to compare.
        EXPECT_GE(bar.size(), 2u);
        for (std::size_t a = 0; a < bar.size(); ++a) {
            const auto box = canvasBox(bar[a]);
            // The canvas is taken as 768 by 1024, with one point of tolerance at the left, right
            // and top edges.
            EXPECT_GE(box.origin.x, -1);
            EXPECT_LE(box.origin.x + box.size.width, 769);
            EXPECT_LE(box.origin.y + box.size.height, 1025);
            // Starting at a + 1 compares each pair once and never a button with itself.
            for (std::size_t b = a + 1; b < bar.size(); ++b) EXPECT_FALSE(overlap(box, canvasBox(bar[b]))) << a << " and " << b;
        }
        rig_.director().popToRootScene();
        rig_.step();
    }
}

#include "HomeFixture.h"

#include "shell/MainScreen.h"

#include <engine/Director.h>
#include <engine/Input.h>
#include <engine/Label.h>

#include <algorithm>

namespace {

// A played store whose last save was `minutesAgo` before the fixture's clock (2024-03-05 21:47).
class ZubPlayareaCareTest : public HomeFixture {
protected:
    void seedPlayed(int day, int hour, int minute, int love, int food, int energy) {
        endHome();
        store_->setBool("Is_First_Run_Done", true);
        store_->setBool("NEW_ZUB_ID_SAVED", true);
        store_->setInt("CURRENT_ZUB_NUMBER", 1);
        store_->setInt("Coins", 100);
        store_->setInt("DAY_LAST_PLAYED", day);
        store_->setInt("MONTH_LAST_PLAYED", 2);
        store_->setInt("YEAR_LAST_PLAYED", 2024);
        store_->setInt("HOUR_LAST_PLAYED", hour);
        store_->setInt("MIN_LAST_PLAYED", minute);
        store_->setInt("ZUB_1_STAR_PROGRESS", 30);
        store_->setInt("ZUB_1_LOVE_PROGRESS", love);
        store_->setInt("ZUB_1_FOOD_PROGRESS", food);
        store_->setInt("ZUB_1_ENERGY_PROGRESS", energy);
        store_->setInt("ZUB_1_DUST_OPACITY", 40);
    }
    // Opens the home and runs it past the load at 5 s and its 0.2 s bar animations.
    ZubPlayarea* loadedHome() {
        auto* home = openHome();
        rig_.advance(5.5);
        return home;
    }
    int stored(const std::string& key) { return store_->getInt(key); }
};

TEST_F(ZubPlayareaCareTest, LongAbsenceAgesThePetAndLeavesAMess) {
    // From 16:40 to 21:47 is 307 minutes, enough to empty even the energy of 80. The meters stop
    // at 0 and the dust at 255, while the star progress does not age.
    seedPlayed(5, 16, 40, 70, 60, 80);   // five hours earlier the same day
    auto* home = openHome();
    rig_.advance(4.9);
    EXPECT_FALSE(home->hasLoadedPetState());
    rig_.advance(0.2);
    EXPECT_TRUE(home->hasLoadedPetState());

    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 0);
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 0);
    EXPECT_EQ(stored("ZUB_1_ENERGY_PROGRESS"), 0);
    EXPECT_EQ(stored("ZUB_1_STAR_PROGRESS"), 30);
    EXPECT_EQ(stored("ZUB_1_DUST_OPACITY"), 255);
    EXPECT_EQ(home->Dust_Sprite->opacity(), 255);
    // The load's save stamps the moment the home loaded.
    EXPECT_EQ(stored("HOUR_LAST_PLAYED"), 21);
    EXPECT_EQ(stored("MIN_LAST_PLAYED"), 47);
    // The number of paying taps varies from load to load, so only its range can be checked.
    EXPECT_GE(home->Taps_For_Coins, 5);
    EXPECT_LE(home->Taps_For_Coins, 12);
    // The key joins day, zero-based month and year: 5, 2 and 2024 give 522024.
    EXPECT_FALSE(store_->getBool("GIFT_UNLOCKED522024"));
    EXPECT_EQ(home->Daily_Gift_Sprite, nullptr);
    EXPECT_FALSE(home->Loading_Overlay->isSwallowing());
}

TEST_F(ZubPlayareaCareTest, ShortAbsenceKeepsMetersAndShutsTheTapWindow) {
    seedPlayed(5, 21, 40, 70, 60, 80);   // seven minutes earlier
    auto* home = loadedHome();
    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 70);
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 60);
    EXPECT_EQ(stored("ZUB_1_ENERGY_PROGRESS"), 80);
    EXPECT_EQ(stored("ZUB_1_DUST_OPACITY"), 40);
    EXPECT_TRUE(home->Is_Tap_Reset_Pending);

    rig_.advance(0.5);
    home->Random_Expression();
    EXPECT_EQ(stored("Coins"), 100);
    EXPECT_FALSE(home->Idle_Animation_On);   // the pet still plays
    // 600 s later a new window opens.
    rig_.advance(600);
    // Game time is now 606 s, more than 600 s after the load that shut the window.
    EXPECT_FALSE(home->Is_Tap_Reset_Pending);
    EXPECT_EQ(home->Tap_Count, 0);
}

TEST_F(ZubPlayareaCareTest, DailyGiftOnceTheDayHasMovedOn) {
    seedPlayed(4, 21, 40, 70, 60, 80);   // yesterday
    auto* home = loadedHome();
    // The key carries the day last played, the 4th, and not the 5th on which the gift appears.
    EXPECT_TRUE(store_->getBool("GIFT_UNLOCKED422024"));
    ASSERT_NE(home->Daily_Gift_Sprite, nullptr);
    rig_.advance(2);
    EXPECT_GE(home->Daily_Gift_Sprite->position().x, 100);
    EXPECT_LT(home->Daily_Gift_Sprite->position().x, 600);

    // The next home of the same day hands out nothing more.
    rig_.advance(10);
    // Opens a second home on the same store without seeding again, so it starts from what the
    // first one saved.
    auto* next = loadedHome();
    EXPECT_EQ(next->Daily_Gift_Sprite, nullptr);
}

TEST_F(ZubPlayareaCareTest, SavesEveryTenSecondsWithTheMomentOfTheLoad) {
    seedPlayed(5, 21, 40, 70, 60, 80);
    loadedHome();
    // Drops the writes of the seeding and of the load, so that only the repeated saves are
    // counted: six in the 60 s that follow.
    store_->writes.clear();
    rig_.advance(60);
    EXPECT_EQ(std::count(store_->writes.begin(), store_->writes.end(), "ZUB_1_LOVE_PROGRESS"), 6);
    EXPECT_EQ(std::count(store_->writes.begin(), store_->writes.end(), "MIN_LAST_PLAYED"), 6);
    EXPECT_EQ(stored("HOUR_LAST_PLAYED"), 21);
    EXPECT_EQ(stored("MIN_LAST_PLAYED"), 47);
}

// Whatever scene change ends the home saves the care shown since the last 10 s save, as the
// background does; a home that has not loaded the pet yet holds placeholders and saves nothing.
TEST_F(ZubPlayareaCareTest, ASceneChangeThatEndsTheHomeSavesItOnceLoaded) {
    struct Case {
        const char* name;
        double seconds;   // from the home's start to the change
        void (*change)();
        bool saved;
    };
    const Case cases[] = {
        {"to the title before the load", 4.9, [] { engine::Director::get().replaceScene(MainScreen::scene()); }, false},
        {"to the title", 6, [] { engine::Director::get().replaceScene(MainScreen::scene()); }, true},
        {"by the back key", 6, [] { engine::Director::get().input().backKey(); }, true},
        {"to a new home", 6, [] { ZubPlayarea::Get_new_Zub(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedPlayed(5, 21, 40, 70, 60, 80);
        auto* home = openHome();
        rig_.advance(c.seconds);
        home->Dust_Sprite->setOpacity(100);
        home->Set_Meter_Percentage(ZubPlayarea::Meter::Food, 90);
        c.change();
        rig_.step();
        ASSERT_NE(this->home(), home);
        EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), c.saved ? 90 : 60);
        EXPECT_EQ(stored("ZUB_1_DUST_OPACITY"), c.saved ? 100 : 40);
        EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 70);
    }
}

TEST_F(ZubPlayareaCareTest, PayingTapsRewardLoveUpToSixtyAndKeepIt) {
    struct Case {
        int love;
        int after;
    };
    // 60 is the last value that still earns the 5 points of love; 61 earns none but the tap still
    // pays coins.
    for (const Case c : {Case{60, 65}, Case{61, 61}, Case{10, 15}}) {
        SCOPED_TRACE(c.love);
        seedPlayed(5, 16, 40, c.love, 60, 80);
        // These must follow seedPlayed, whose 16:40 would empty the meters, and precede the load
        // that reads them.
        store_->setInt("DAY_LAST_PLAYED", 5);
        store_->setInt("HOUR_LAST_PLAYED", 21);
        store_->setInt("MIN_LAST_PLAYED", 0);   // 47 minutes: nothing ages, tap coins on
        auto* home = loadedHome();
        home->Random_Expression();
        const int coins = stored("Coins");
        EXPECT_GE(coins, 101);
        EXPECT_LE(coins, 103);
        EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), c.after);
        // A paying tap costs 2 points of food, even when it adds no love.
        EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 58);
        // The frame update reads love back from the store: the reward stays.
        rig_.advance(0.5);
        EXPECT_FLOAT_EQ(home->Meter_Percentage(ZubPlayarea::Meter::Love), float(c.after));
        // A tap while the pet is busy changes nothing.
        home->Random_Expression();
        EXPECT_EQ(stored("Coins"), coins);
    }
}

TEST_F(ZubPlayareaCareTest, TapWindowPaysItsTapsThenWaitsTenMinutes) {
    // Food starts at 90 because each paying tap takes 2: the 13 possible ones use 26 and leave 64.
    seedPlayed(5, 21, 0, 50, 90, 80);
    auto* home = loadedHome();
    const int window = home->Taps_For_Coins;
    int paid = 0;
    // Three taps more than the window, so the end of paying is reached. With a window of 5 there
    // are 8 taps, of which 6 pay.
    for (int tap = 0; tap < window + 3; ++tap) {
        const int before = stored("Coins");
        home->Random_Expression();
        if (stored("Coins") > before) ++paid;
        rig_.advance(2.5);   // every expression has ended and been reset
        // A busy pet ignores taps, which would spoil the count, so the test stops here if the pet
        // is not idle again.
        ASSERT_TRUE(home->Idle_Animation_On);
    }
    EXPECT_EQ(paid, window + 1);
    EXPECT_TRUE(home->Is_Tap_Reset_Pending);
    rig_.advance(600);
    EXPECT_EQ(home->Tap_Count, 0);
}

TEST_F(ZubPlayareaCareTest, RefusalKeepsThePetForOneAndAHalfSeconds) {
    seedPlayed(5, 21, 40, 70, 60, 80);
    auto* home = loadedHome();
    home->Lip_Out_Expression();
    home->Request_Expression_Reset(1.0f);   // a tap's shorter request does not shorten it
    // Past the 1.0 s of the second request but short of the refusal's 1.5 s. The next step reaches
    // 1.6 s, when the pet must be released.
    rig_.advance(1.2);
    EXPECT_FALSE(home->Idle_Animation_On);
    rig_.advance(0.4);
    EXPECT_TRUE(home->Idle_Animation_On);
}

TEST_F(ZubPlayareaCareTest, ResetDuringTheRollPutsTheBodyBackOnItsBottomCentre) {
    seedPlayed(5, 21, 40, 70, 60, 80);
    auto* home = loadedHome();
    auto* body = home->Zub_Part_Sprites[0];
    home->Zub_Sliding_Expression();
    // Stops partway through the roll, while the body is displaced and the shadow still follows it.
    rig_.advance(0.5);
    EXPECT_TRUE(home->Is_Shadow_Following);
    home->Reset_All_Expression();
    EXPECT_FALSE(home->Is_Shadow_Following);
    EXPECT_EQ(body->anchorPoint(), (engine::Vec2{0.5f, 0}));
    // Rest positions share their index with the parts, so entry 0 belongs to the body.
    EXPECT_EQ(body->position(), home->Zub_Part_Rest_Positions[0]);
    EXPECT_FLOAT_EQ(body->rotation(), 0);
    const engine::Vec2 shadow = home->Zub_Part_Sprites[1]->position();
    rig_.advance(0.5);
    // Half a second more would reveal any movement the reset had left running.
    EXPECT_EQ(home->Zub_Part_Sprites[1]->position(), shadow);
}

TEST_F(ZubPlayareaCareTest, FinishedCoinRewardsLeaveTheScene) {
    seedPlayed(5, 21, 40, 70, 60, 80);
    auto* home = loadedHome();
    // Counted after the load, so the difference is the coins alone: each call adds one child,
    // which is gone again within a second.
    const auto children = home->childrenCount();
    for (int i = 0; i < 5; ++i) home->Do_Coin_Animation();
    EXPECT_EQ(home->childrenCount(), children + 5);
    rig_.advance(1);
    EXPECT_EQ(home->childrenCount(), children);
}

TEST_F(ZubPlayareaCareTest, LowMetersGiveFacesAndRaisingOneEndsTheSickFace) {
    seedPlayed(5, 21, 40, 5, 5, 5);
    auto* home = loadedHome();
    EXPECT_TRUE(home->Is_Sick_Shown);
    EXPECT_FALSE(home->Idle_Animation_On);
    store_->setInt("ZUB_1_LOVE_PROGRESS", 40);   // as a mini-game or a care action writes it
    // Nothing is called on the home: the frame update picks the new value up from the store and
    // ends the sick face by itself.
    rig_.step(2);
    EXPECT_FALSE(home->Is_Sick_Shown);
    EXPECT_TRUE(home->Idle_Animation_On);
    EXPECT_FLOAT_EQ(home->Meter_Percentage(ZubPlayarea::Meter::Love), 40);
    // Food alone low: the hungry face rolls the eyes.
    rig_.step(2);
    EXPECT_GT(home->Zub_Part_Sprites[5]->numberOfRunningActions(), 0u);
    // Unlike the sick face, the hungry one leaves the pet idle.
    EXPECT_TRUE(home->Idle_Animation_On);
}

TEST_F(ZubPlayareaCareTest, BlinkEveryFiveSecondsAndBreathEveryThreeAndAHalf) {
    seedPlayed(5, 21, 40, 70, 60, 80);
    // Opened without loadedHome(), so that the times below count from 0. Each check sits 0.1 s
    // before or 0.05 s after the moment an animation is due.
    auto* home = openHome();
    auto* lid = home->Zub_Part_Sprites[14];
    auto* face = home->Zub_Part_Sprites[11];
    rig_.advance(6.9);   // the breath of 3.5 s and the blink of 5.0 s are over
    EXPECT_EQ(face->numberOfRunningActions(), 0u);
    EXPECT_EQ(lid->numberOfRunningActions(), 0u);
    rig_.advance(0.15);   // 7.0 s: a breath
    EXPECT_GT(face->numberOfRunningActions(), 0u);
    rig_.advance(2.85);   // 9.9 s: the breath is over, no blink yet
    EXPECT_EQ(lid->numberOfRunningActions(), 0u);
    rig_.advance(0.15);   // 10.0 s: a blink
    EXPECT_GT(lid->numberOfRunningActions(), 0u);
}

TEST_F(ZubPlayareaCareTest, NoBlinkWhileAsleepAndNoBreathDuringABlink) {
    seedPlayed(5, 21, 40, 70, 60, 80);
    auto* home = loadedHome();
    auto* lid = home->Zub_Part_Sprites[14];
    auto* face = home->Zub_Part_Sprites[11];
    // At 5.5 s the home has just had its blink of 5.0 s. The reset stops leftover actions, so a
    // count of zero below means the call was refused.
    home->Reset_All_Expression();
    home->Is_Sleeping = true;
    home->Blink_Eye_Animation_Only();
    EXPECT_EQ(lid->numberOfRunningActions(), 0u);
    home->Is_Sleeping = false;
    home->Blink_Eye_Animation_Only();
    EXPECT_GT(lid->numberOfRunningActions(), 0u);
    // The blink started just above is still running, and that alone holds the breath back, since
    // the pet is awake again.
    home->Breath_Expression();
    EXPECT_EQ(face->numberOfRunningActions(), 0u);
}

} // namespace

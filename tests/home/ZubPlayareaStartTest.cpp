#include "HomeFixture.h"
#include "home/ZubStoreKeys.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/ProgressTimer.h>
#include <engine/Settings.h>
#include <engine/TouchDispatcher.h>

#include <algorithm>
#include <variant>

namespace {

class ZubPlayareaStartTest : public HomeFixture {
protected:
    // The store as a finished first run leaves it, with values a later game has changed.
    void seedPlayedStore() {
        store_->setInt("CURRENT_ZUB_NUMBER", 1);
        store_->setString("ZUB_1_BDATE", "1-1-2020");
        store_->setBool("Is_First_Run_Done", true);
        store_->setInt("Coins", 1234);
        store_->setInt("DAY_LAST_PLAYED", 9);
        store_->setInt("MONTH_LAST_PLAYED", 0);
        store_->setInt("YEAR_LAST_PLAYED", 2020);
        store_->setInt("MIN_LAST_PLAYED", 1);
        store_->setInt("HOUR_LAST_PLAYED", 2);
        store_->setInt("ZUB_1_STAR_PROGRESS", 40);
        store_->setInt("ZUB_1_LOVE_PROGRESS", 12);
        store_->setInt("ZUB_1_ENERGY_PROGRESS", 13);
        store_->setInt("ZUB_1_FOOD_PROGRESS", 14);
        store_->setBool("isMainScreen", false);
        store_->writes.clear();
    }
    int storedInt(const std::string& key) { return store_->getInt(key); }
};

TEST_F(ZubPlayareaStartTest, FreshStoreShowsPetOneWithStartingCoinsAndWritesTheFirstRun) {
    auto* home = openHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(rig_.runningScene()->tag(), 1);
    EXPECT_EQ(home->tag(), 1);
    EXPECT_EQ(home->Zub_Number, 1);
    EXPECT_FALSE(home->Is_First_Run_Done);
    ASSERT_NE(home->Coin_Label, nullptr);
    EXPECT_EQ(home->Coin_Label->string(), "3000");
    EXPECT_EQ(home->Star_Level_Label->string(), "0");
    // Half full until the load, except love and energy: the first frame already shows the stored ones.
    for (engine::ProgressTimer* bar : {home->Star_Bar, home->Love_Bar, home->Energy_Bar, home->Food_Bar}) {
        ASSERT_NE(bar, nullptr);
        const bool readBack = bar == home->Love_Bar || bar == home->Energy_Bar;
        EXPECT_FLOAT_EQ(bar->percentage(), readBack ? 55 : 50);
        EXPECT_TRUE(GameRig::isOnCanvas(bar));
    }

    // Date and time all come from the moment the home started: 2024-03-05 21:47.
    EXPECT_EQ(storedInt("CURRENT_ZUB_NUMBER"), 1);
    EXPECT_EQ(store_->getString("ZUB_1_BDATE"), "5-3-2024");
    EXPECT_TRUE(store_->getBool("Is_First_Run_Done"));
    EXPECT_EQ(storedInt("Coins"), 3000);
    EXPECT_EQ(storedInt("DAY_LAST_PLAYED"), 5);
    EXPECT_EQ(storedInt("MONTH_LAST_PLAYED"), 2);
    EXPECT_EQ(storedInt("YEAR_LAST_PLAYED"), 2024);
    EXPECT_EQ(storedInt("MIN_LAST_PLAYED"), 47);
    EXPECT_EQ(storedInt("HOUR_LAST_PLAYED"), 21);
    EXPECT_EQ(storedInt("ZUB_1_STAR_PROGRESS"), 0);
    EXPECT_EQ(storedInt("ZUB_1_LOVE_PROGRESS"), 55);
    EXPECT_EQ(storedInt("ZUB_1_ENERGY_PROGRESS"), 55);
    EXPECT_EQ(storedInt("ZUB_1_FOOD_PROGRESS"), 55);
    EXPECT_EQ(store_->all().count("ZUB_1_LEVEL"), 0u);
    // The second pet's starting wear: all three keys name the pattern thumb.
    EXPECT_TRUE(store_->getBool("ZUB_2_IS_WEAR_FOR_THUMB_1"));
    EXPECT_EQ(storedInt("ZUB_2_WEAR_ITEM_NO_FOR_THUMB_1"), 2);
    EXPECT_EQ(storedInt("ZUB_2_WEAR_ITEM_COLOR_NO_FOR_THUMB_1"), 1);
    EXPECT_EQ(store_->all().count("ZUB_2_IS_WEAR_FOR_THUMB_0"), 0u);
}

// A run stopped before the last first-run write finds the flag unset and writes them all again.
TEST_F(ZubPlayareaStartTest, FirstRunFlagIsWrittenAfterEveryOtherFirstRunKey) {
    openHome();
    const auto& writes = store_->writes;
    auto flag = std::find(writes.begin(), writes.end(), "Is_First_Run_Done");
    ASSERT_NE(flag, writes.end());
    // Only the balance, written back at every start, follows it, and then the first frame's
    // one-time birth date of the second pet.
    std::vector<std::string> after(flag + 1, writes.end());
    EXPECT_EQ(after, (std::vector<std::string>{"Coins", "ZUB_2_BDATE", "NEW_ZUB_ID_SAVED"}));
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "Is_First_Run_Done"), 1);
}

TEST_F(ZubPlayareaStartTest, SecondRunWritesNoFirstRunKey) {
    seedPlayedStore();
    auto* home = openHome();
    rig_.advance(7.5);

    EXPECT_TRUE(home->Is_First_Run_Done);
    EXPECT_EQ(home->Coin_Label->string(), "1234");
    // The balance is written back as it was; no key of the first run is written again.
    EXPECT_EQ(storedInt("Coins"), 1234);
    for (const char* firstRunOnly : {"Is_First_Run_Done", "CURRENT_ZUB_NUMBER", "ZUB_1_BDATE", "ZUB_2_IS_WEAR_FOR_THUMB_1",
                                     "ZUB_2_WEAR_ITEM_NO_FOR_THUMB_1", "ZUB_2_WEAR_ITEM_COLOR_NO_FOR_THUMB_1"})
        EXPECT_EQ(std::count(store_->writes.begin(), store_->writes.end(), firstRunOnly), 0) << firstRunOnly;
    EXPECT_EQ(store_->getString("ZUB_1_BDATE"), "1-1-2020");
}

TEST_F(ZubPlayareaStartTest, StoredPetNumberOutsideOneAndTwoReadsAsPetOne) {
    struct Case {
        int stored;
        int expectedPet;
        const char* expectedLevel;
    };
    for (const Case c : {Case{2, 2, "3"}, Case{7, 1, "4"}, Case{0, 1, "4"}, Case{-1, 1, "4"}}) {
        store_->setBool("Is_First_Run_Done", true);
        store_->setInt("CURRENT_ZUB_NUMBER", c.stored);
        store_->setInt("ZUB_1_LEVEL", 4);
        store_->setInt("ZUB_2_LEVEL", 3);
        store_->setInt("ZUB_7_LEVEL", 9);
        auto* home = openHome();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->Zub_Number, c.expectedPet) << c.stored;
        EXPECT_EQ(home->Lab_Shown_Zub, c.expectedPet) << c.stored;
        EXPECT_EQ(home->Star_Level_Label->string(), c.expectedLevel) << c.stored;
    }
}

// Taps every quarter second through the whole start-up, one frame at a time: the cover takes them
// all, and the room touches open only at 7 s.
TEST_F(ZubPlayareaStartTest, NothingUnderTheCoverReactsDuringStartUp) {
    auto* home = openHome();
    int presses = 0;
    auto* item = engine::MenuItem::create([&presses](engine::Ref*) { ++presses; });
    item->setContentSize({120, 120});
    item->setPosition(384, 450);
    auto* probe = engine::Menu::createWithItem(item);
    probe->setPosition(0, 0);
    home->addChild(probe, 20);

    ASSERT_NE(home->Loading_Overlay, nullptr);
    EXPECT_TRUE(home->Loading_Overlay->isSwallowing());
    int frame = 0;
    while (rig_.director().gameTime() < 4.95) {
        if (frame++ % 15 == 0) rig_.tap(384, 450);
        EXPECT_EQ(home->isTouchEnabled(), false);
        rig_.step();
    }
    EXPECT_EQ(presses, 0);
    rig_.advance(7.05 - rig_.director().gameTime());
    EXPECT_TRUE(home->isTouchEnabled());
}

TEST_F(ZubPlayareaStartTest, ReportsItsScreenViewAndHidesTheHostButton) {
    rig_.director().settings().set("analytics_collector", "http://collector.test");
    openHome();
    auto names = host_->methods();
    EXPECT_EQ(std::count(names.begin(), names.end(), "hideMore"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "mainScreenFalse"), 1);
    EXPECT_FALSE(store_->getBool("isMainScreen"));
    ASSERT_EQ(http_->sent.size(), 1u);
    EXPECT_NE(http_->sent[0].url.find("ZubPlayarea"), std::string::npos) << http_->sent[0].url;
}

// The home has not applied the stored pet yet, so a trip to the background must not save it.
TEST_F(ZubPlayareaStartTest, HasNotLoadedThePetBeforeTheLoad) {
    auto* home = openHome();
    rig_.advance(4.9);
    EXPECT_FALSE(home->hasLoadedPetState());
}

} // namespace

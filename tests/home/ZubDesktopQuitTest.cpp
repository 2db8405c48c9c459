// Closing the desktop window leaves the game as a device's background does.
#include "TempDir.h"
#include "home/ZubPlayarea.h"
#include "runner/PlaceholderPack.h"
#include "runner/Session.h"

#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/Store.h>

#include <gtest/gtest.h>

namespace {

class ZubDesktopQuitTest : public ::testing::Test {
protected:
    ZubDesktopQuitTest() {
        config_.dataDir = folder_.string();
        config_.assetRoots = {runner::placeholderPackDir()};
    }
    // A played pet, last seen ten minutes ago: nothing ages on the load.
    void seedPlayedPet() {
        auto& store = engine::Director::get().store();
        store.setBool("Is_First_Run_Done", true);
        store.setBool("NEW_ZUB_ID_SAVED", true);
        store.setInt("CURRENT_ZUB_NUMBER", 1);
        store.setInt("DAY_LAST_PLAYED", 5);
        store.setInt("MONTH_LAST_PLAYED", 2);
        store.setInt("YEAR_LAST_PLAYED", 2024);
        store.setInt("HOUR_LAST_PLAYED", 9);
        store.setInt("MIN_LAST_PLAYED", 50);
        store.setInt("ZUB_1_FOOD_PROGRESS", 40);
        store.setInt("ZUB_1_DUST_OPACITY", 20);
        store.flush();
    }
    void run(runner::Session& session, double seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) session.frame(1.0f / 60);
    }
    void tap(runner::Session& session, engine::Vec2 at) {
        session.touchDown(0, at);
        session.touchUp(0, at);
    }
    // From the title's play button to a home that has loaded the pet.
    void openLoadedHome(runner::Session& session) {
        session.setLocalTime(2024, 3, 5, 10, 0, 0);
        seedPlayedPet();
        session.launch();
        run(session, 2);
        tap(session, {387, 297});
        run(session, 6);
        ASSERT_NE(home(), nullptr);
        ASSERT_TRUE(home()->hasLoadedPetState());
    }
    ZubPlayarea* home() const {
        auto* scene = engine::Director::get().runningScene();
        return scene ? dynamic_cast<ZubPlayarea*>(scene->childByTag(ZubPlayarea::kTag)) : nullptr;
    }
    // Care the home keeps until its next save: dirt and food set on screen only.
    void careWithoutSaving(ZubPlayarea& home) {
        home.Dust_Sprite->setOpacity(100);
        home.Set_Meter_Percentage(ZubPlayarea::Meter::Food, 90);
    }
    int stored(const char* key) const { return engine::Director::get().store().getInt(key); }

    TempDir folder_{"desktop-quit"};
    runner::SessionConfig config_;
};

TEST_F(ZubDesktopQuitTest, ClosingTheWindowFromTheHomeSavesThePet) {
    runner::Session session(config_);
    openLoadedHome(session);
    if (HasFatalFailure()) return;
    careWithoutSaving(*home());
    run(session, 1);            // well before the next 10 s save
    session.quit();
    EXPECT_EQ(stored("ZUB_1_DUST_OPACITY"), 100);
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 90);
    EXPECT_TRUE(session.isInBackground());
}

TEST_F(ZubDesktopQuitTest, ClosingAfterMinimisingSavesNothingMore) {
    runner::Session session(config_);
    openLoadedHome(session);
    if (HasFatalFailure()) return;
    session.background();       // minimised: saved here
    careWithoutSaving(*home());
    session.quit();
    EXPECT_EQ(stored("ZUB_1_DUST_OPACITY"), 20);
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 40);
}

// In the half second between the tap on the other pet and its home, the old home is still the
// running scene: leaving the game then keeps each pet's meters and dirt under its own keys.
TEST_F(ZubDesktopQuitTest, LeavingDuringThePetSwitchKeepsEachPetsOwnState) {
    for (const bool closeWindow : {false, true}) {
        SCOPED_TRACE(closeWindow ? "window closed" : "background");
        TempDir folder{"desktop-switch"};
        config_.dataDir = folder.string();
        runner::Session session(config_);
        session.setLocalTime(2024, 3, 5, 10, 0, 0);
        seedPlayedPet();
        auto& store = engine::Director::get().store();
        const struct {
            const char* key;
            int value;
        } pets[] = {
            {"ZUB_1_LOVE_PROGRESS", 60}, {"ZUB_1_FOOD_PROGRESS", 61}, {"ZUB_1_ENERGY_PROGRESS", 62},
            {"ZUB_1_STAR_PROGRESS", 33}, {"ZUB_1_DUST_OPACITY", 20},  {"ZUB_2_LOVE_PROGRESS", 40}, {"ZUB_2_FOOD_PROGRESS", 41},
            {"ZUB_2_ENERGY_PROGRESS", 42}, {"ZUB_2_STAR_PROGRESS", 8},  {"ZUB_2_DUST_OPACITY", 7},
        };
        for (const auto& pet : pets) store.setInt(pet.key, pet.value);
        store.flush();
        session.launch();
        run(session, 2);
        tap(session, {387, 297});
        run(session, 7.5);
        ASSERT_NE(home(), nullptr);
        ASSERT_EQ(home()->Zub_Number, 1);
        tap(session, {660, 170});   // the chooser's arrow shows pet 2
        run(session, 0.1);
        tap(session, {535, 180});   // and a tap on its picture switches to it
        run(session, 0.1);
        ASSERT_EQ(stored("CURRENT_ZUB_NUMBER"), 2);
        if (closeWindow)
            session.quit();
        else
            session.background();
        for (const auto& pet : pets) EXPECT_EQ(stored(pet.key), pet.value) << pet.key;
        EXPECT_EQ(stored("CURRENT_ZUB_NUMBER"), 2);
    }
}

} // namespace

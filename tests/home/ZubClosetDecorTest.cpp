// The clothes and decoration catalogues, the closet, the decoration picker and washing, on a
// headless home loaded from a played store.
#include "RoomsFixture.h"

#include "home/ZubCatalogue.h"
#include "home/ZubStoreKeys.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <string>

namespace {

namespace cat = zubcatalogue;

// The tint the first pet's body parts return to when no body colour has been saved.
constexpr engine::Color3B kOwnColour{104, 211, 255};
// The tint expected on parts that are shown uncoloured.
constexpr engine::Color3B kWhite{255, 255, 255};

// Each test seeds the store, loads a home from it, works the panels, and compares sprites, flags
// in memory and stored keys. Page buttons are activated directly, so they need no screen position;
// the unlock and buy tags are tapped through the touch path, so that a hidden or dimmed tag can be
// seen not to answer. Seeding must come before the home is opened, because the home reads its
// records while loading.
class ZubClosetDecorTest : public RoomsFixture {
protected:
    // A pet played earlier the same hour (nothing ages), level `level`.
    void seedPlayed(int pet, int coins, int level = 0) {
        // These two flags mark the store as already played, so the load does not treat it as a
        // fresh install.
        store_->setBool("Is_First_Run_Done", true);
        store_->setBool("NEW_ZUB_ID_SAVED", true);
        store_->setInt("CURRENT_ZUB_NUMBER", pet);
        store_->setInt("Coins", coins);
        store_->setInt("DAY_LAST_PLAYED", 5);
        // Months count from 0, so 2 is March and the stored moment is 5 March 2024, 21:40.
        store_->setInt("MONTH_LAST_PLAYED", 2);
        store_->setInt("YEAR_LAST_PLAYED", 2024);
        store_->setInt("HOUR_LAST_PLAYED", 21);
        store_->setInt("MIN_LAST_PLAYED", 40);
        const std::string p = std::to_string(pet);
        store_->setInt("ZUB_" + p + "_LEVEL", level);
        // All three meters start at 60.
        for (const char* meter : {"LOVE", "FOOD", "ENERGY"}) store_->setInt("ZUB_" + p + "_" + meter + "_PROGRESS", 60);
    }
    // Runs the home past its load (5 s) to the moment room touches open (7 s).
    ZubPlayarea* loadedHome() {
        // The extra 0.1 s puts the clock clearly past the 7 s step, not right on it.
        auto* home = openHome();
        rig_.advance(7.1);
        return home;
    }
    bool flag(const std::string& key) { return store_->getBool(key); }
    // Marks a place in the store's write log; writesSince later returns the keys written after
    // that mark. Together they show what one action wrote, even where a key was given the value it
    // already had.
    std::size_t writesSoFar() const { return store_->writes.size(); }
    std::vector<std::string> writesSince(std::size_t from) const {
        return {store_->writes.begin() + std::ptrdiff_t(from), store_->writes.end()};
    }
    // Returns an empty string for null or for a node that is not a sprite, so a wrong node fails
    // the comparison and does not crash.
    static std::string picture(const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite ? sprite->pictureName() : std::string();
    }
    // Unlike picture and text, this one needs a node that is not null.
    static engine::Color3B colour(const engine::Node* node) { return node->color(); }
    static std::string text(const engine::Node* node) {
        auto* label = dynamic_cast<const engine::Label*>(node);
        return label ? label->string() : std::string();
    }

    // The closet as a player opens it: the bedroom's button, a category, an item, a colour.
    void openCloset(ZubPlayarea* home) {
        home->Closet_Open_Button->activate();
        rig_.step();
    }
    // Categories and items are numbered from 1, colours from 0. Body and eye colours have no
    // colour page, since their items are the colours; for them colour stays -1 and the third press
    // is skipped. Leaving it at -1 elsewhere stops on the colour page with nothing chosen.
    void chooseCloset(ZubPlayarea* home, int category, int item, int colour = -1) {
        home->Closet_Category_Buttons[std::size_t(category - 1)]->activate();
        home->Closet_Item_Buttons[std::size_t(item - 1)]->activate();
        if (colour >= 0) home->Closet_Color_Buttons[std::size_t(colour)]->activate();
        rig_.step();
    }
    void openDecor(ZubPlayarea* home) {
        home->Customize_Button->activate();
        rig_.step();
    }
    // Decoration always needs a colour here; tests that stop earlier press the category and item
    // buttons themselves.
    void chooseDecor(ZubPlayarea* home, int category, int item, int colour) {
        home->Decor_Category_Buttons[std::size_t(category - 1)]->activate();
        home->Decor_Item_Buttons[std::size_t(item - 1)]->activate();
        home->Decor_Color_Buttons[std::size_t(colour)]->activate();
        rig_.step();
    }
    // Taps on the unlock and buy tags under the pet.
    void tapUnlockTag() { rig_.tap(150, 720); rig_.step(); }
    // The point is fixed on the screen, so the tap lands there whether or not the tag shows, as
    // some tests require.
    void tapBuyTag() { rig_.tap(630, 720); rig_.step(); }
};

// --- Catalogue records --------------------------------------------------------------------------

TEST_F(ZubClosetDecorTest, AStartSeedsWhatLevelZeroOpensAndTheReloadReadsItBack) {
    // The pet has level 0, so a flag is expected where the row opens at level 0 or the pet owns
    // the colour from the start.
    seedPlayed(1, 100);
    auto* home = loadedHome();
    struct Case {
        const char* key;
        bool set;
    };
    // Item numbers inside unlock and bought keys count from 0, so GLASSES_3 is the fourth pair.
    // The unlock key of an eye colour carries no pet number, while its bought key does.
    const Case cases[] = {
        {"ZUB_1_COLOR_0_UNLOCKED", true},          {"ZUB_1_COLOR_1_BOUGHT", true},
        {"ZUB_1_COLOR_2_UNLOCKED", false},         {"ZUB_1_COLOR_2_BOUGHT", false},
        {"ZUB_EYE_COLOR_14_UNLOCKED", true},       {"ZUB_1_EYE_COLOR_1_BOUGHT", true},
        {"ZUB_1_EYE_COLOR_2_BOUGHT", false},       {"ZUB_1_PATTERN_5_COLOR_14_UNLOCKED", true},
        {"ZUB_1_PATTERN_6_COLOR_0_UNLOCKED", false}, {"ZUB_1_PATTERN_0_COLOR_0_BOUGHT", false},
        {"ZUB_1_GLASSES_3_COLOR_7_UNLOCKED", true}, {"ZUB_1_GLASSES_4_COLOR_7_UNLOCKED", false},
        {"ZUB_1_EYELASHES_1_COLOR_0_UNLOCKED", true}, {"ZUB_1_MUSTACHE_1_COLOR_9_UNLOCKED", true},
        {"ZUB_1_HAIR_1_COLOR_3_UNLOCKED", true},   {"ZUB_1_CLOTHS_3_COLOR_14_UNLOCKED", true},
        {"ZUB_1_CLOTHS_4_COLOR_0_UNLOCKED", false}, {"ZUB_1_NOSE_0_COLOR_0_UNLOCKED", false},
        {"ZUB_1_WING_0_COLOR_0_UNLOCKED", false},  {"ZUB_1_FLOOR_0_COLOR_9_UNLOCKED", true},
        {"ZUB_1_FLOOR_1_COLOR_0_UNLOCKED", false}, {"ZUB_1_FLOOR_DEC_0_COLOR_14_UNLOCKED", true},
        {"ZUB_1_RUG_1_COLOR_3_UNLOCKED", true},    {"ZUB_1_WALL_1_COLOR_9_UNLOCKED", true},
        {"ZUB_1_WALL_DEC_0_COLOR_0_UNLOCKED", true}, {"ZUB_1_WALL_DEC_0_COLOR_0_BOUGHT", false},
        {"ZUB_1_RUG_0_COLOR_0_BOUGHT", false},
    };
    for (const Case& c : cases) EXPECT_EQ(flag(c.key), c.set) << c.key;

    // The same flags in memory, and the rows as tabled.
    const auto& pattern = home->Closet_Flags[cat::Pattern - 1];
    // Flags are indexed by item, then colour. Body and eye colours have a single column, so their
    // second index is 0.
    EXPECT_TRUE(pattern.Flags[5][14].Unlocked);
    EXPECT_FALSE(pattern.Flags[6][0].Unlocked);
    EXPECT_TRUE(home->Closet_Flags[cat::Color - 1].Flags[1][0].Bought);
    EXPECT_TRUE(home->Closet_Flags[cat::Eye_Color - 1].Flags[9][0].Unlocked);
    EXPECT_EQ(home->Closet_Flags[cat::Hair - 1].Rows.size(), 11u);
    EXPECT_EQ(home->Closet_Flags[cat::Wings - 1].Rows[13].Unlock_Level, 53);
    EXPECT_EQ(home->Closet_Flags[cat::Mustache - 1].Rows[9].Price, 700);
    EXPECT_EQ(home->Decor_Flags[cat::Wall - 1].Rows[5].Unlock_Level, 23);
    // Floors come in ten colours, where most closet items checked here reach colour 14.
    EXPECT_EQ(home->Decor_Flags[cat::Floor - 1].Flags[0].size(), 10u);
    EXPECT_EQ(home->Eye_Color_Price, 200);
    EXPECT_EQ(home->Item_Colors[6], (engine::Color3B{60, 255, 135}));
    EXPECT_EQ(home->Room_Colors[13], (engine::Color3B{64, 255, 0}));
}

TEST_F(ZubClosetDecorTest, PanelsWaitParkedAndNothingIsWornPlacedOrTaggedAfterTheBuild) {
    seedPlayed(1, 100);
    // The wait lasts beyond the build, so the panels exist and their parked state can be read.
    auto* home = loadedHome();
    // A panel is put away by moving it one screen height of 1024 down, not by hiding it.
    EXPECT_EQ(home->Dim_Overlay->position(), (engine::Vec2{0, -1024}));
    EXPECT_EQ(home->Dim_Overlay->zOrder(), 11);
    ASSERT_EQ(home->Unlock_Panel_Nodes.size(), 6u);
    for (auto* tag : home->Unlock_Panel_Nodes) EXPECT_FALSE(tag->isVisible());
    EXPECT_EQ(home->Closet_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_TRUE(home->Closet_Category_Page->isVisible());
    EXPECT_FALSE(home->Closet_Item_Page->isVisible());
    EXPECT_FALSE(home->Closet_Color_Page->isVisible());
    EXPECT_FALSE(home->Closet_Back_Menu->isVisible());
    EXPECT_EQ(home->Decor_Panel->position(), (engine::Vec2{0, -1024}));
    // The arrays count rooms from 0 and views from 1: entry 0 belongs to view 1, entry 4 to view
    // 5.
    for (std::size_t v = 0; v < 5; ++v)
        for (auto* part : {home->Room_Rug[v], home->Room_Rug_Down[v], home->Room_Floor_Dec_1_Up[v], home->Room_Floor_Dec_2_Mid[v],
                           home->Room_Wall_Dec_1_Mid[v], home->Room_Wall_Dec_2_Down[v]}) {
            // An assertion, because the next lines dereference the part; a missing one has to end
            // the test here.
            ASSERT_NE(part, nullptr) << v;
            EXPECT_FALSE(part->isVisible()) << v;
            EXPECT_EQ(part->parent(), home->Get_View(int(v) + 1)) << v;
        }
    // The colour page has no wall or floor preview past the tenth colour.
    EXPECT_EQ(home->Decor_Color_Wall_Thumbs.size(), 10u);
    EXPECT_EQ(home->Decor_Color_Floor_Thumbs.size(), 10u);
    EXPECT_EQ(home->Decor_Color_Rug_Up_Thumbs.size(), 15u);
}

TEST_F(ZubClosetDecorTest, TheSecondPetIsSeededUnderItsOwnKeysAndStartsInPatternTwoColourOne) {
    // A fresh install writes the second pet's starting pattern; switch to it before the home.
    auto* first = loadedHome();
    // The first home runs on a store without seeds, so it goes through the fresh-install path that
    // writes the second pet's pattern. Its pointer is not used after this check.
    ASSERT_NE(first, nullptr);
    // Changing the stored number is enough, since the next home reads its pet from there.
    store_->setInt("CURRENT_ZUB_NUMBER", 2);
    auto* home = loadedHome();
    EXPECT_EQ(home->Zub_Number, 2);
    EXPECT_TRUE(flag("ZUB_2_PATTERN_0_COLOR_0_UNLOCKED"));
    EXPECT_TRUE(flag("ZUB_2_COLOR_1_BOUGHT"));
    // The second pet starts out owning eye colour 0, where the first owns eye colour 1.
    EXPECT_TRUE(flag("ZUB_2_EYE_COLOR_0_BOUGHT"));

    // Entry 11 of the worn sprites is the pattern layer. The picture name holds the pattern number
    // 2, counted from 1, and the tint is colour 1, counted from 0.
    auto* pattern = home->Worn_Item_Sprites[11];
    EXPECT_TRUE(pattern->isVisible());
    EXPECT_EQ(picture(pattern), "Zub_Patterns (2).png");
    EXPECT_EQ(colour(pattern), home->Item_Colors[1]);
    // Pet 1 wears nothing.
    EXPECT_FALSE(flag("ZUB_1_IS_WEAR_FOR_THUMB_1"));
}

// The catch-up opens rows whose level is strictly below the pet's. At level 13, a row of level 12
// opens, while rows of level 13 and 17 stay shut.
TEST_F(ZubClosetDecorTest, CatchUpUnlocksWhatLiesBelowTheNewLevelOnly) {
    seedPlayed(1, 100, 13);
    auto* home = loadedHome();
    store_->setBool("ZUB_1_HAT_0_COLOR_3_UNLOCKED", true);   // already open: not written again
    // The mark comes after the test's own write above; otherwise that write would be counted as
    // one by the catch-up.
    const std::size_t before = writesSoFar();
    // Puts up the cover as a level-up would, so the end of the test can tell that the catch-up
    // took it down.
    home->Loading_Overlay->Switch_On_Touch();
    home->Check_Unlock_1();
    home->Check_Unlock_3();

    // Hats 0 to 3 lie below level 13. The first and last colour stand for the whole row of 15.
    for (int item : {0, 1, 2, 3})
        for (int c : {0, 14}) {
            const std::string key = "ZUB_1_HAT_" + std::to_string(item) + "_COLOR_" + std::to_string(c) + "_UNLOCKED";
            EXPECT_TRUE(flag(key)) << key;
            EXPECT_TRUE(home->Closet_Flags[cat::Hat - 1].Flags[std::size_t(item)][std::size_t(c)].Unlocked) << key;
        }
    EXPECT_FALSE(flag("ZUB_1_HAT_4_COLOR_0_UNLOCKED"));   // level 17
    EXPECT_TRUE(flag("ZUB_1_COLOR_10_UNLOCKED"));         // level 12
    EXPECT_FALSE(flag("ZUB_1_COLOR_13_UNLOCKED"));        // level 18
    EXPECT_FALSE(flag("ZUB_1_NOSE_1_COLOR_0_UNLOCKED"));  // level 20
    EXPECT_TRUE(flag("ZUB_1_NOSE_0_COLOR_0_UNLOCKED"));   // level 10
    EXPECT_TRUE(flag("ZUB_1_FLOOR_DEC_3_COLOR_14_UNLOCKED"));   // level 12
    EXPECT_FALSE(flag("ZUB_1_WALL_3_COLOR_0_UNLOCKED"));  // level 13 itself is the popup's
    EXPECT_FALSE(flag("ZUB_1_WING_0_COLOR_0_UNLOCKED"));
    const auto written = writesSince(before);
    // No write for the colour already open and exactly one for its neighbour: the catch-up tests
    // each flag before writing it.
    EXPECT_EQ(std::count(written.begin(), written.end(), "ZUB_1_HAT_0_COLOR_3_UNLOCKED"), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), "ZUB_1_HAT_0_COLOR_4_UNLOCKED"), 1);
    // The cover the level-up put up goes away with the last catch-up.
    EXPECT_FALSE(home->Loading_Overlay->isSwallowing());
}

// --- Closet ---------------------------------------------------------------------------------------

TEST_F(ZubClosetDecorTest, ClosingWithNothingChosenTouchesNoRecordAndWritesNoKey) {
    seedPlayed(1, 100);
    // Thumb 8 is the hat: number 2 in colour 4 is worn when the home loads.
    store_->setBool("ZUB_1_IS_WEAR_FOR_THUMB_8", true);
    store_->setInt("ZUB_1_WEAR_ITEM_NO_FOR_THUMB_8", 2);
    store_->setInt("ZUB_1_WEAR_ITEM_COLOR_NO_FOR_THUMB_8", 4);
    auto* home = loadedHome();
    struct Step {
        const char* what;
        int category, item;   // 0: not chosen
    };
    // The steps share one home, so each also proves that the close before it left a state from
    // which the closet opens normally.
    const Step steps[] = {{"open only", 0, 0},
                          {"a worn category", cat::Hat, 0},
                          {"an item of it, no colour", cat::Hat, 3},
                          {"a category never worn", cat::Nose, 0},
                          {"an item of it, no colour", cat::Nose, 2}};
    for (Step step : steps) {
        openCloset(home);
        if (step.category) home->Closet_Category_Buttons[std::size_t(step.category - 1)]->activate();
        if (step.item) home->Closet_Item_Buttons[std::size_t(step.item - 1)]->activate();
        // Marked after the choices and right before the close, so the list holds just what closing
        // writes.
        const std::size_t before = writesSoFar();
        home->Close_Action_Closet();
        EXPECT_TRUE(writesSince(before).empty()) << step.what;
        EXPECT_EQ(home->Closet_State, 0) << step.what;
        EXPECT_EQ(home->Closet_Category, -1) << step.what;
        // The indexes differ: wear records use the thumb number, 8 for the hat, while its sprite
        // is entry 7.
        EXPECT_TRUE(home->Wear_Records[8].Is_Worn) << step.what;
        EXPECT_TRUE(home->Worn_Item_Sprites[7]->isVisible()) << step.what;
        EXPECT_EQ(picture(home->Worn_Item_Sprites[7]), "Zub_Hat (2).png") << step.what;
    }
}

TEST_F(ZubClosetDecorTest, UndoingAnUnboughtColourPutsBackTheSavedOneOrThePetsOwn) {
    // An undo has two sources: the saved record if there is one, otherwise the pet's own colour.
    // Both are reached here, first with nothing saved and then with colour 2 saved.
    seedPlayed(1, 100, 8);
    // The catch-up stops below the pet's level, so at level 8 a colour of level 8 has to be opened
    // by hand.
    store_->setBool("ZUB_1_COLOR_6_UNLOCKED", true);   // opened by the level-up to 8
    auto* home = loadedHome();
    // Body colour 7 (level 8, 300 coins): for sale, tried on.
    openCloset(home);
    chooseCloset(home, cat::Color, 7);
    auto* face = home->Zub_Part_Sprites[11];
    // Item 7 on the page is entry 6 of the colour table.
    EXPECT_EQ(colour(face), home->Item_Colors[6]);
    // In this list entry 0 is the unlock tag and entry 1 the buy tag; entries 4 and 5 hold their
    // prices.
    EXPECT_TRUE(home->Unlock_Panel_Nodes[1]->isVisible());
    EXPECT_FALSE(home->Unlock_Panel_Nodes[0]->isVisible());
    EXPECT_EQ(text(home->Unlock_Panel_Nodes[5]), "300");
    home->Close_Action_Closet();
    // Never saved: the pet's own colour, not cyan.
    for (int part : {3, 4, 11, 14, 15}) EXPECT_EQ(colour(home->Zub_Part_Sprites[std::size_t(part)]), kOwnColour) << part;
    EXPECT_FALSE(flag("ZUB_1_IS_WEAR_FOR_THUMB_0"));

    // Colour 2 is free: trying it on saves it. Then colour 7 again, left by back.
    openCloset(home);
    chooseCloset(home, cat::Color, 2);
    // Colour 2 is owned from the start, so trying it on stores it at once, with no purchase.
    EXPECT_TRUE(flag("ZUB_1_IS_WEAR_FOR_THUMB_0"));
    // For body colours the stored number counts from 0, so item 2 is kept as 1. Other categories
    // store the number from the page: nose 2 is kept as 2.
    EXPECT_EQ(store_->getInt("ZUB_1_WEAR_ITEM_NO_FOR_THUMB_0"), 1);
    // The item page is still open after the last choice, so its button can be pressed directly.
    home->Closet_Item_Buttons[6]->activate();
    EXPECT_EQ(colour(face), home->Item_Colors[6]);
    rig_.back();
    rig_.step();
    // Back leaves one page, not the closet: the state is 1 again, the category page, and the
    // unbought colour has been replaced by the saved entry 1.
    EXPECT_EQ(home->Closet_State, 1);
    EXPECT_EQ(colour(face), home->Item_Colors[1]);

    // Eye colours: unbought and never saved go back to white shines.
    chooseCloset(home, cat::Eye_Color, 5);
    EXPECT_EQ(colour(home->Zub_Part_Sprites[12]), home->Item_Colors[4]);
    // Eye colours share one price of 200, with no price per item.
    EXPECT_EQ(text(home->Unlock_Panel_Nodes[5]), "200");
    home->Close_Action_Closet();
    EXPECT_EQ(colour(home->Zub_Part_Sprites[12]), kWhite);
}

TEST_F(ZubClosetDecorTest, UnlockingOpensOneColourAndBuyingChargesThePriceAndSaves) {
    // The pet owns exactly the unlock cost, so unlocking leaves 0 coins and the purchase after it
    // must fall short.
    seedPlayed(1, 1000);
    auto* home = loadedHome();
    openCloset(home);
    chooseCloset(home, cat::Nose, 2, 5);   // level 20: locked; unlock 1000, price 300
    EXPECT_TRUE(home->Unlock_Panel_Nodes[0]->isVisible());
    // The buy tag is visible but dimmed to half opacity while the item is locked.
    EXPECT_EQ(home->Unlock_Panel_Nodes[1]->opacity(), 127);
    EXPECT_EQ(text(home->Unlock_Panel_Nodes[4]), "1000");
    EXPECT_EQ(text(home->Unlock_Panel_Nodes[5]), "300");
    EXPECT_FALSE(home->Zub_Part_Sprites[10]->isVisible());   // the own nose gives way

    // The buy tag does not answer while the unlock tag shows.
    tapBuyTag();
    EXPECT_EQ(home->Coin_Count, 1000);
    // Unlocking pays 1000 of the 1000 coins, and the new balance is stored at once.
    tapUnlockTag();
    EXPECT_EQ(home->Coin_Count, 0);
    EXPECT_EQ(store_->getInt("Coins"), 0);
    EXPECT_TRUE(flag("ZUB_1_NOSE_1_COLOR_5_UNLOCKED"));
    // One payment opens a single colour; the neighbouring colour of the same nose stays locked.
    EXPECT_FALSE(flag("ZUB_1_NOSE_1_COLOR_6_UNLOCKED"));
    EXPECT_FALSE(home->Unlock_Panel_Nodes[0]->isVisible());
    EXPECT_EQ(home->Unlock_Panel_Nodes[1]->opacity(), 255);
    // The star on the colour button turns from locked to for sale, and it disappears once the
    // colour is bought.
    EXPECT_EQ(picture(home->Closet_Color_Stars[5]), "Zub_Shop_Button.png");

    // Short of coins: the not-enough-coins popup opens and nothing changes.
    tapBuyTag();
    EXPECT_EQ(home->Not_Enough_Coins_Popup->position().y, 0);
    EXPECT_EQ(home->Coin_Count, 0);
    // Both checks show that a refused purchase writes neither ownership nor the worn record.
    EXPECT_FALSE(flag("ZUB_1_NOSE_1_COLOR_5_BOUGHT"));
    EXPECT_FALSE(flag("ZUB_1_IS_WEAR_FOR_THUMB_3"));
    // Its cancel button puts it away and the closet answers again.
    tapOn(home->Nec_Close_Button);
    rig_.step();
    EXPECT_LT(home->Not_Enough_Coins_Popup->position().y, 0);

    // The balance is raised in memory alone, while the store still holds 0. The 50 read back is
    // 350 - 300, so the purchase charges the count in memory and stores the result.
    home->Coin_Count = 350;
    tapBuyTag();
    EXPECT_EQ(store_->getInt("Coins"), 50);
    EXPECT_TRUE(flag("ZUB_1_NOSE_1_COLOR_5_BOUGHT"));
    EXPECT_TRUE(flag("ZUB_1_IS_WEAR_FOR_THUMB_3"));
    // The worn record keeps item 2, counted from 1, though the unlock and bought keys of the same
    // nose say NOSE_1. The colour counts from 0 in both.
    EXPECT_EQ(store_->getInt("ZUB_1_WEAR_ITEM_NO_FOR_THUMB_3"), 2);
    EXPECT_EQ(store_->getInt("ZUB_1_WEAR_ITEM_COLOR_NO_FOR_THUMB_3"), 5);
    EXPECT_FALSE(home->Closet_Color_Stars[5]->isVisible());
    EXPECT_FALSE(home->Unlock_Panel_Nodes[1]->isVisible());
    // Worn sprite 10 is the nose, whose record sits under thumb 3.
    EXPECT_EQ(picture(home->Worn_Item_Sprites[10]), "Zub_nose-02.png");
    EXPECT_EQ(colour(home->Worn_Item_Sprites[10]), home->Item_Colors[5]);
}

TEST_F(ZubClosetDecorTest, TheCategoryPageResetTakesEverythingOffAndAPageResetOneCategory) {
    seedPlayed(1, 100);
    // Thumb 1 is the pattern and thumb 12 the clothes; each is worn as item 2.
    for (int thumb : {1, 12}) {
        store_->setBool("ZUB_1_IS_WEAR_FOR_THUMB_" + std::to_string(thumb), true);
        store_->setInt("ZUB_1_WEAR_ITEM_NO_FOR_THUMB_" + std::to_string(thumb), 2);
    }
    auto* home = loadedHome();
    EXPECT_TRUE(home->Worn_Item_Sprites[0]->isVisible());   // cloth 2 has a lower part
    openCloset(home);
    // Item 3 is opened with no colour while item 2 is the one worn. The reset on this page must
    // still clear the saved item 2, because it works on the category, not on the item being looked
    // at.
    chooseCloset(home, cat::Cloth, 3);
    home->Closet_Item_Reset_Button->activate();
    EXPECT_FALSE(home->Worn_Item_Sprites[0]->isVisible());
    EXPECT_FALSE(home->Worn_Item_Sprites[1]->isVisible());
    EXPECT_FALSE(flag("ZUB_1_IS_WEAR_FOR_THUMB_12"));
    // A cleared slot holds -1, not 0, in its number keys.
    EXPECT_EQ(store_->getInt("ZUB_1_WEAR_ITEM_NO_FOR_THUMB_12"), -1);
    // The pattern belongs to another category and must outlast the clothes reset.
    EXPECT_TRUE(flag("ZUB_1_IS_WEAR_FOR_THUMB_1"));
    EXPECT_TRUE(home->Worn_Item_Sprites[11]->isVisible());

    // The closet is closed and opened again to get back to the category page, where the full reset
    // button is.
    home->Close_Action_Closet();
    openCloset(home);
    home->Closet_Reset_Button->activate();
    // The sixteen slots run from 0 to 15 and are cleared even where nothing was worn.
    for (int thumb = 0; thumb < 16; ++thumb) {
        const std::string t = std::to_string(thumb);
        EXPECT_FALSE(flag("ZUB_1_IS_WEAR_FOR_THUMB_" + t)) << t;
        EXPECT_EQ(store_->getInt("ZUB_1_WEAR_ITEM_NO_FOR_THUMB_" + t), -1) << t;
        EXPECT_EQ(store_->getInt("ZUB_1_WEAR_ITEM_COLOR_NO_FOR_THUMB_" + t), -1) << t;
    }
    for (auto* worn : home->Worn_Item_Sprites) EXPECT_FALSE(worn->isVisible());
}

TEST_F(ZubClosetDecorTest, ClothesWithoutALowerPartHideItOnTryOn) {
    seedPlayed(1, 100);
    auto* home = loadedHome();
    openCloset(home);
    chooseCloset(home, cat::Cloth, 2, 0);
    // Clothes use two sprites: entry 0 for the lower part and entry 1 for the upper.
    EXPECT_TRUE(home->Worn_Item_Sprites[0]->isVisible());
    EXPECT_EQ(picture(home->Worn_Item_Sprites[0]), "Zub_Cloth_Part_Down_2.png");
    // The same colour is pressed a second time before going back; repeating a try-on must do no
    // harm.
    home->Closet_Color_Buttons[0]->activate();
    rig_.back();
    // Entry 2 is item 3, which has an upper part only. The lower part still on show from item 2
    // has to be hidden, or the two outfits would mix.
    home->Closet_Item_Buttons[2]->activate();
    home->Closet_Color_Buttons[3]->activate();
    EXPECT_FALSE(home->Worn_Item_Sprites[0]->isVisible());
    EXPECT_EQ(picture(home->Worn_Item_Sprites[1]), "Zub_Cloth_Part_Up_3.png");
    EXPECT_EQ(colour(home->Worn_Item_Sprites[1]), home->Item_Colors[3]);
}

// --- Room decoration --------------------------------------------------------------------------------

TEST_F(ZubClosetDecorTest, AHighWallPreviewShowsItsGlowPictureAndCloseTakesItBack) {
    seedPlayed(1, 100);
    auto* home = loadedHome();
    // View 4 is the kitchen. The picker decorates the room in view, so the jump must come before
    // it opens.
    home->Jump_To_View(4);
    openDecor(home);
    chooseDecor(home, cat::Wall, 9, 3);
    // Wall 9 swaps the two layers: the wall sprite takes the tinted glow picture, and the glow
    // sprite above it takes the wall picture, left white.
    EXPECT_EQ(picture(home->Kitchen_Wall), "Zub_wall_glow_8_to_10.png");
    EXPECT_EQ(colour(home->Kitchen_Wall), (engine::Color3B{64, 255, 0}));
    EXPECT_EQ(picture(home->Kitchen_Wall_Glow), "Zub_wall_9-up-same.png");
    EXPECT_EQ(colour(home->Kitchen_Wall_Glow), kWhite);
    EXPECT_TRUE(home->Unlock_Panel_Nodes[0]->isVisible());   // level 28
    // The preview itself is over by now, so the list holds what the undo writes.
    const std::size_t before = writesSoFar();
    home->Close_Customization_Action();
    // With no saved wall the undo falls back to wall 1 in its default tint and puts each layer's
    // usual picture back.
    EXPECT_EQ(picture(home->Kitchen_Wall), "Zub_wall_1.png");
    EXPECT_EQ(colour(home->Kitchen_Wall), (engine::Color3B{230, 230, 250}));
    EXPECT_EQ(picture(home->Kitchen_Wall_Glow), "Zub_wall_glow_1_to_7.png");
    EXPECT_FALSE(home->Unlock_Panel_Nodes[0]->isVisible());
    // Nothing was saved for the wall, so the undo's reset writes its cleared slot only.
    for (const auto& key : writesSince(before)) EXPECT_NE(key.find("CUST_WALL"), std::string::npos) << key;
}

TEST_F(ZubClosetDecorTest, ClosingThePickerWithNothingChosenWritesNoKey) {
    seedPlayed(1, 100);
    // The laboratory, view 1, gets a saved rug: item 2 in colour 3. The tests below never change
    // rooms, so this is the room being decorated.
    store_->setBool("ZUB_1_IS_SAVED_DATA_VIEW_1_CUST_RUG", true);
    store_->setInt("ZUB_1_CUST_RUG_ITEM_NO_FOR_VIEW_1", 2);
    store_->setInt("ZUB_1_CUST_RUG_COLOR_NO_FOR_VIEW_1", 3);
    auto* home = loadedHome();
    EXPECT_TRUE(home->Room_Rug[0]->isVisible());
    struct Step {
        int category, item;   // 0: not chosen
    };
    // The steps cover no choice, a category with a saved item, a category without one, and an item
    // left without a colour.
    for (Step step : {Step{0, 0}, Step{cat::Rug, 0}, Step{cat::Floor, 0}, Step{cat::Floor, 2}}) {
        openDecor(home);
        if (step.category) home->Decor_Category_Buttons[std::size_t(step.category - 1)]->activate();
        if (step.item) home->Decor_Item_Buttons[std::size_t(step.item - 1)]->activate();
        const std::size_t before = writesSoFar();
        home->Close_Customization_Action();
        // Packs the step into one number for failure messages: the last digit is the item, so an
        // item 2 step ends in 2 and a bare category in 0.
        const int category = step.category * 10 + step.item;
        EXPECT_TRUE(writesSince(before).empty()) << category;
        EXPECT_EQ(home->Decor_Panel_Level, 0);
        EXPECT_TRUE(home->Room_Rug[0]->isVisible()) << category;
        // The saved rug must be back with both its picture and its colour, not merely visible.
        EXPECT_EQ(picture(home->Room_Rug[0]), "Zub_rug2.png");
        EXPECT_EQ(colour(home->Room_Rug[0]), home->Item_Colors[3]);
    }
}

TEST_F(ZubClosetDecorTest, FloorDecorationsTakeASidePerParityAndTheirResetClearsWhatItHides) {
    // Level 20 opens both decorations and 5000 coins cover both prices, so neither the locks nor
    // the coin popup gets in the way.
    seedPlayed(1, 5000, 20);
    auto* home = loadedHome();
    home->Jump_To_View(3);
    openDecor(home);
    // Item 3 (odd) goes right, item 4 (even) left; both unlocked by the catch-up of level 20.
    home->Check_Unlock_3();
    chooseDecor(home, cat::Floor_Decoration, 3, 2);
    tapBuyTag();
    // Back returns from the colour page to the item page, where entry 3 is item 4.
    rig_.back();
    home->Decor_Item_Buttons[3]->activate();
    home->Decor_Color_Buttons[1]->activate();
    tapBuyTag();
    // The two purchases cost 800 and 300 together, leaving 3900.
    EXPECT_EQ(home->Coin_Count, 5000 - 800 - 300);
    // Item numbers are stored as shown on the page, and the key ends with the view number, 3 for
    // the bedroom.
    EXPECT_EQ(store_->getInt("ZUB_1_CUST_FLOOR_DEC_RIGHT_ITEM_NO_FOR_VIEW_3"), 3);
    EXPECT_EQ(store_->getInt("ZUB_1_CUST_FLOOR_DEC_LEFT_ITEM_NO_FOR_VIEW_3"), 4);
    // Set 1 holds the right side and set 2 the left. Index 2 is view 3.
    EXPECT_EQ(picture(home->Room_Floor_Dec_1_Up[2]), "Zub_deco3_up.png");
    EXPECT_EQ(picture(home->Room_Floor_Dec_2_Up[2]), "Zub_deco4_up.png");
    EXPECT_TRUE(home->Room_Floor_Dec_1_Mid[2]->isVisible());
    EXPECT_TRUE(home->Room_Floor_Dec_2_Mid[2]->isVisible());
    EXPECT_FALSE(home->Room_Floor_Dec_1_Up[0]->isVisible());   // the laboratory has none

    // The reset is pressed with the left item selected, yet it has to clear the right one too; a
    // side hidden but still saved would return at the next load.
    home->Decor_Color_Reset_Button->activate();
    for (auto* part : {home->Room_Floor_Dec_1_Up[2], home->Room_Floor_Dec_2_Up[2]}) EXPECT_FALSE(part->isVisible());
    EXPECT_FALSE(flag("ZUB_1_IS_SAVED_DATA_VIEW_3_CUST_FLOOR_DEC_RIGHT"));
    EXPECT_FALSE(flag("ZUB_1_IS_SAVED_DATA_VIEW_3_CUST_FLOOR_DEC_LEFT"));
}

TEST_F(ZubClosetDecorTest, EachChoiceHasItsSlotAndWallDecorationsTheirTintedPart) {
    struct Case {
        int category, item;
        const char* slot;
    };
    // Odd floor decorations go right and even ones left; wall decorations do the reverse. Category
    // 0, nothing chosen, yields an empty word, so no slot is addressed.
    const Case cases[] = {
        {cat::Floor, 4, "FLOOR"},           {cat::Wall, 9, "WALL"},
        {cat::Rug, 14, "RUG"},              {cat::Floor_Decoration, 1, "FLOOR_DEC_RIGHT"},
        {cat::Floor_Decoration, 10, "FLOOR_DEC_LEFT"}, {cat::Wall_Decoration, 5, "WALL_DEC_LEFT"},
        {cat::Wall_Decoration, 6, "WALL_DEC_RIGHT"},   {0, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zubkeys::decorSlotWord(ZubPlayarea::Decor_Slot_Of(c.category, c.item)), c.slot) << c.category << "/" << c.item;

    seedPlayed(1, 100);
    auto* home = loadedHome();
    // Called directly with view, category, item and colour, so no lock or price is involved. View
    // 2 is index 1 in the part arrays.
    home->Show_Decoration(2, cat::Wall_Decoration, 2, 4);
    home->Show_Decoration(2, cat::Wall_Decoration, 7, 5);
    EXPECT_EQ(picture(home->Room_Wall_Dec_1_Mid[1]), "Zub_w-d02-mid.png");
    // Which part takes the tint depends on the item: the middle one for decoration 2, the upper
    // one for decoration 7. The other part checked stays white.
    EXPECT_EQ(colour(home->Room_Wall_Dec_1_Mid[1]), home->Item_Colors[4]);
    EXPECT_EQ(colour(home->Room_Wall_Dec_1_Up[1]), kWhite);
    EXPECT_EQ(picture(home->Room_Wall_Dec_2_Up[1]), "Zub_w-d07-up.png");
    EXPECT_EQ(colour(home->Room_Wall_Dec_2_Up[1]), home->Item_Colors[5]);
    EXPECT_EQ(colour(home->Room_Wall_Dec_2_Mid[1]), kWhite);
    EXPECT_TRUE(home->Room_Wall_Dec_2_Down[1]->isVisible());
    // The next room is looked at to show that decorating view 2 left view 3 alone.
    EXPECT_FALSE(home->Room_Wall_Dec_1_Up[2]->isVisible());
}

TEST_F(ZubClosetDecorTest, TheRoomResetClearsAllSevenSlotsOfThatRoomOnly) {
    seedPlayed(1, 100);
    // Both rooms get the same saved floor, so the kitchen can show that the bedroom's reset does
    // not reach it.
    for (int view : {3, 4}) {
        const std::string v = std::to_string(view);
        store_->setBool("ZUB_1_IS_SAVED_DATA_VIEW_" + v + "_CUST_FLOOR", true);
        store_->setInt("ZUB_1_CUST_FLOOR_ITEM_NO_FOR_VIEW_" + v, 5);
        store_->setInt("ZUB_1_CUST_FLOOR_COLOR_NO_FOR_VIEW_" + v, 2);
    }
    auto* home = loadedHome();
    EXPECT_EQ(picture(home->Bedroom_Floor), "Zub_floor5.png");
    // Floors take their tint from the room colours, whereas rugs and decorations use the item
    // colours.
    EXPECT_EQ(colour(home->Bedroom_Floor), home->Room_Colors[2]);
    home->Jump_To_View(3);
    openDecor(home);
    home->Decor_Reset_Button->activate();
    EXPECT_EQ(picture(home->Bedroom_Floor), "Zub_floor1.png");
    EXPECT_EQ(colour(home->Bedroom_Floor), (engine::Color3B{224, 255, 255}));
    for (const char* slot : {"FLOOR", "FLOOR_DEC_LEFT", "FLOOR_DEC_RIGHT", "RUG", "WALL", "WALL_DEC_LEFT", "WALL_DEC_RIGHT"}) {
        EXPECT_FALSE(flag(std::string("ZUB_1_IS_SAVED_DATA_VIEW_3_CUST_") + slot)) << slot;
        // The default passed is 0, so -1 can only come from the store: the reset writes the
        // cleared number even for slots that were never used.
        EXPECT_EQ(store_->getInt(std::string("ZUB_1_CUST_") + slot + "_ITEM_NO_FOR_VIEW_3", 0), -1) << slot;
    }
    // The kitchen keeps its stored flag as well as its picture.
    EXPECT_TRUE(flag("ZUB_1_IS_SAVED_DATA_VIEW_4_CUST_FLOOR"));
    EXPECT_EQ(picture(home->Kitchen_Floor), "Zub_floor5.png");
}

// --- Washing ---------------------------------------------------------------------------------------

TEST_F(ZubClosetDecorTest, TheShowerWashesOnlyFullFoamAndDirtStopsAtFour) {
    seedPlayed(1, 100);
    // Dirt starts at 6, two above the level at which washing stops.
    store_->setInt("ZUB_1_DUST_OPACITY", 6);
    auto* home = loadedHome();
    home->Jump_To_View(5);
    // Copied before the drag, because the button follows the finger and both the soap and the
    // shower are picked up here.
    const engine::Vec2 soap = home->Soap_Button_Home;
    // Soap over the first bubble's place on the body.
    auto* body = home->Zub_Part_Sprites[0];
    // The bubble's position is relative to the body, while touches use screen coordinates, so it
    // has to be converted.
    const engine::Vec2 bubbleAt = body->convertToWorldSpace(home->Soap_Bubbles[0]->position());
    rig_.touchDown(0, soap.x, soap.y);
    rig_.step();
    // State 1 means that the soap is in hand.
    EXPECT_EQ(home->Soap_State, 1);
    rig_.touchMove(0, bubbleAt.x, bubbleAt.y);
    rig_.step();
    // The bubble has begun to fade in, which needs nothing more than the soap passing over it.
    EXPECT_GT(home->Soap_Bubbles[0]->numberOfRunningActions(), 0u);
    rig_.touchUp(0, bubbleAt.x, bubbleAt.y);
    rig_.step();
    // Releasing the soap after raising foam withdraws it, -1, and offers the shower, 1, on the
    // same button.
    EXPECT_EQ(home->Soap_State, -1);
    EXPECT_EQ(home->Shower_State, 1);

    // Still fading in: the water passes over it.
    const engine::Vec2 showerAt = bubbleAt + engine::Vec2{160, -100};
    // The touch falls on the soap's home again; because the shower is the one offered now, it is
    // picked up and its state becomes 2.
    rig_.touchDown(0, soap.x, soap.y);
    rig_.step();
    EXPECT_EQ(home->Shower_State, 2);
    rig_.touchMove(0, showerAt.x, showerAt.y);
    // Foam below opacity 254 is not washed off yet, although the dirt has already dropped from 6
    // to 4.
    EXPECT_LT(home->Soap_Bubbles[0]->opacity(), 254);
    EXPECT_EQ(home->Dust_Sprite->opacity(), 4);
    // Lets the bubble finish fading in, so the next pass finds it full.
    rig_.advance(1.1);
    // Moves by a single unit: enough for another move event, with the water still over the bubble.
    // The opacity reads 254 because no frame has yet run the fade-out.
    rig_.touchMove(0, showerAt.x + 1, showerAt.y);
    EXPECT_EQ(home->Soap_Bubbles[0]->opacity(), 254);
    EXPECT_EQ(home->Dust_Sprite->opacity(), 4);
    // Time for the foam to fade out before the release, which decides whether washing is finished.
    rig_.advance(0.6);
    rig_.touchUp(0, showerAt.x, showerAt.y);
    rig_.step();
    // All foam gone: the soap is offered again and the dirt is stored.
    EXPECT_EQ(home->Shower_State, 0);
    // Soap state 0 means offered and at rest, unlike the -1 it had while the shower was on offer.
    EXPECT_EQ(home->Soap_State, 0);
    EXPECT_EQ(picture(home->Soap_Shower_Button), "Zub_Soap_Button.png");
    EXPECT_EQ(store_->getInt("ZUB_1_DUST_OPACITY"), 4);
}

// Without foam there is nothing to rinse, so the release must not move on to the shower.
TEST_F(ZubClosetDecorTest, SoapRubbedBesideThePetRaisesNoFoamAndStaysOffered) {
    seedPlayed(1, 100);
    auto* home = loadedHome();
    home->Jump_To_View(5);
    const engine::Vec2 soap = home->Soap_Button_Home;
    rig_.touchDown(0, soap.x, soap.y);
    rig_.step();
    // The point (60, 700) is near the left edge, beside the body and its bubbles.
    rig_.touchMove(0, 60, 700);
    rig_.step();
    rig_.touchUp(0, 60, 700);
    rig_.step();
    EXPECT_EQ(home->Soap_State, 0);
    EXPECT_EQ(home->Shower_State, 0);
    EXPECT_EQ(picture(home->Soap_Shower_Button), "Zub_Soap_Button.png");
    // No bubble may have started to fade in; one that had would call for the shower.
    for (auto* bubble : home->Soap_Bubbles) EXPECT_EQ(bubble->numberOfRunningActions(), 0u);
}

} // namespace

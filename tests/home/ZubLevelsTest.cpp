// Star steps and level-ups: the popup with the thumbs of the new level's items, the unlocking of
// clothes, foods and decorations by level, the game room's activities, and the OK's catch-up.
#include "KitchenFixture.h"

#include "home/SwellingLayer.h"

#include <engine/Sprite.h>

#include <algorithm>
#include <climits>
#include <string>
#include <initializer_list>

namespace {

class ZubLevelsTest : public KitchenFixture {
protected:
    // A catalogue category of `colours` colours whose items have these unlock levels.
    static Catalogue_Category category(std::initializer_list<int> levels, std::size_t colours) {
        Catalogue_Category c;
        for (int level : levels) {
            c.Rows.push_back({level, 100, 1000});
            c.Flags.emplace_back(colours);
        }
        return c;
    }
    // A small clothes and decoration catalogue: the rows the cases below reach, the rest empty.
    void useCatalogue(ZubPlayarea* home) {
        home->Closet_Flags.assign(16, {});
        home->Closet_Flags[0] = category({0, 0, 4, 4, 8}, 1);                   // COLOR: a colour per item
        home->Closet_Flags[4] = category({0, 0, 0, 0, 18, 23, 25}, 15);         // GOGGLES
        home->Closet_Flags[6] = category({0, 0, 12, 23}, 15);                   // MUSTACHE
        home->Closet_Flags[11] = category({15, 16, 18, 19, 23, 23, 23}, 15);    // EARS
        home->Closet_Flags[12] = category({0, 0, 0, 0, 9}, 15);                 // CLOTH
        home->Closet_Flags[13] = category({20, 23}, 15);                        // TAIL
        home->Closet_Flags[14] = category({40, 41}, 15);                        // WINGS: never by level
        home->Closet_Flags[15] = category({20, 22, 23}, 15);                    // MUFFLER
        home->Decor_Flags.assign(5, {});
        home->Decor_Flags[2] = category({0, 0, 8, 10, 15, 20, 22, 23, 25, 28, 30, 33, 37, 40}, 15);   // RUG
        home->Decor_Flags[3] = category({0, 0, 10, 13, 13, 23}, 10);            // WALL
    }
    std::vector<engine::Vec2> thumbPositions() const {
        std::vector<engine::Vec2> at;
        for (auto* thumb : home()->Level_Up_Thumbs) {
            EXPECT_EQ(thumb->parent(), home()->Level_Up_Panel);
            at.push_back(thumb->position());
        }
        return at;
    }
    bool captionShown() const { return home()->Level_Up_Text_Label_BMF->isVisible(); }
};

TEST_F(ZubLevelsTest, AFullBarAtLevelOneRaisesTheLevelAndShowsTheNewFruit) {
    struct Case {
        int food;
        int starAfter;   // the level-up's happy face steps once more while food is below 90
    };
    for (const Case& c : {Case{95, 0}, Case{70, 2}}) {
        SCOPED_TRACE(c.food);
        freshStore();
        auto* home = openKitchen({.food = c.food, .level = 1, .star = 96});
        home->Update_Zub_Level();
        EXPECT_EQ(stored("ZUB_1_STAR_PROGRESS"), 100);
        EXPECT_EQ(stored("ZUB_1_LEVEL"), 1);
        EXPECT_LT(home->Level_Up_Panel->position().y, 0);

        home->Update_Zub_Level();
        EXPECT_EQ(stored("ZUB_1_LEVEL"), 2);
        EXPECT_EQ(home->Zub_Level, 2);
        EXPECT_EQ(stored("ZUB_1_STAR_PROGRESS"), c.starAfter);
        EXPECT_EQ(home->Level_Up_Panel->position(), (engine::Vec2{0, 0}));
        EXPECT_TRUE(home->Level_Up_Panel->isSwallowing());
        EXPECT_EQ(text(home->Level_Up_Level_Label), "2");
        EXPECT_EQ(text(home->Star_Level_Label), "2");
        ASSERT_EQ(home->Level_Up_Thumbs.size(), 1u);
        EXPECT_TRUE(home->Level_Up_Thumbs[0]->isFrameDisplayed(home->Food_Frame_Cache->frame("Zub_Food_On_Panel_13.png")));
        EXPECT_EQ(home->Level_Up_Thumbs[0]->position(), (engine::Vec2{170, 400}));
        EXPECT_TRUE(captionShown());
        // The pear is unlocked on its page at once: its price, upright, no lock.
        EXPECT_TRUE(store_->getBool("IS_FRUITS_1_UNLOCKED"));
        EXPECT_EQ(text(home->Fruits_Price_Labels_BMF[1]), "13");
        EXPECT_EQ(home->Fruits_Price_Labels_BMF[1]->rotation(), 0);
        EXPECT_FALSE(home->Fruits_Star_Sprites[1]->isVisible());
        EXPECT_TRUE(home->Gameroom_Unlocked[0]);
        EXPECT_FALSE(home->Gameroom_Unlocked[1]);
    }
}

TEST_F(ZubLevelsTest, EveryItemOfTheNewLevelIsUnlockedInAllItsColours) {
    auto* home = openKitchen({.level = 22});
    useCatalogue(home);
    home->Increse_Vum_Level(1);
    EXPECT_EQ(stored("ZUB_1_LEVEL"), 23);
    // GOGGLES 5, MUSTACHE 3, EARS 4-6, TAIL 1, MUFFLER 2 and the VANILLA CUPCAKE: five on the first
    // row, the rest on the second.
    const std::vector<engine::Vec2> expected{{170, 400}, {290, 400}, {410, 400}, {530, 400}, {650, 400},
                                             {170, 280}, {290, 280}, {410, 280}};
    EXPECT_EQ(thumbPositions(), expected);
    EXPECT_TRUE(home->Level_Up_Thumbs.back()->isFrameDisplayed(home->Food_Frame_Cache->frame("Zub_Food_On_Panel_28.png")));
    for (int colour : {0, 14}) {
        EXPECT_TRUE(store_->getBool("ZUB_1_GLASSES_5_COLOR_" + std::to_string(colour) + "_UNLOCKED"));
        EXPECT_TRUE(store_->getBool("ZUB_1_EARS_6_COLOR_" + std::to_string(colour) + "_UNLOCKED"));
        EXPECT_TRUE(home->Closet_Flags[11].Flags[6][std::size_t(colour)].Unlocked);
    }
    EXPECT_FALSE(store_->getBool("ZUB_1_GLASSES_4_COLOR_0_UNLOCKED"));
    EXPECT_FALSE(home->Closet_Flags[4].Flags[4][0].Unlocked);
    // Decorations of the level: all their colours, no thumb.
    EXPECT_TRUE(store_->getBool("ZUB_1_WALL_5_COLOR_9_UNLOCKED"));
    EXPECT_EQ(std::count(store_->writes.begin(), store_->writes.end(), "ZUB_1_WALL_5_COLOR_10_UNLOCKED"), 0);
    EXPECT_TRUE(store_->getBool("ZUB_1_RUG_7_COLOR_14_UNLOCKED"));
    EXPECT_TRUE(home->Decor_Flags[2].Flags[7][14].Unlocked);
    EXPECT_TRUE(store_->getBool("IS_SWEETS_6_UNLOCKED"));
    EXPECT_TRUE(home->Gameroom_Unlocked[2]);

    // Level 24 replaces the thumbs; body colours get no thumb.
    home->Increse_Vum_Level(1);
    EXPECT_EQ(home->Level_Up_Thumbs.size(), 1u);   // SUGAR CANE
    // The popup's own six nodes and the one new thumb: the old thumbs are gone.
    EXPECT_EQ(home->Level_Up_Panel->childrenCount(), std::size_t(6 + 1));
}

// With the home's own catalogue: level 23 is the one with the most pictures.
TEST_F(ZubLevelsTest, LevelTwentyThreeOfTheFullCatalogueFillsEightThumbs) {
    auto* home = openKitchen({.level = 22});
    home->Increse_Vum_Level(1);
    EXPECT_EQ(home->Level_Up_Thumbs.size(), 8u);
    EXPECT_TRUE(store_->getBool("ZUB_1_RUG_7_COLOR_0_UNLOCKED"));
    EXPECT_TRUE(store_->getBool("ZUB_1_MUFLER_2_COLOR_14_UNLOCKED"));
    EXPECT_TRUE(captionShown());
}

TEST_F(ZubLevelsTest, TheCaptionShowsWhenAnythingUnlockedEvenWithoutAPicture) {
    struct Case {
        int from;
        std::size_t thumbs;
        bool caption;
    };
    // 4: EGG and BANANA, body colours 2 and 3; 40: RUG 13 only; 50: nothing; 41: only WINGS.
    for (const Case& c : {Case{3, 2, true}, Case{39, 0, true}, Case{49, 0, false}, Case{40, 0, false}}) {
        SCOPED_TRACE(c.from);
        freshStore();
        auto* home = openKitchen({.level = c.from});
        useCatalogue(home);
        home->Increse_Vum_Level(1);
        EXPECT_EQ(home->Level_Up_Thumbs.size(), c.thumbs);
        EXPECT_EQ(captionShown(), c.caption);
    }
    EXPECT_FALSE(store_->getBool("ZUB_1_WING_1_COLOR_0_UNLOCKED"));
    freshStore();
    auto* home = openKitchen({.level = 3});
    useCatalogue(home);
    home->Increse_Vum_Level(1);
    EXPECT_TRUE(store_->getBool("ZUB_1_COLOR_2_UNLOCKED"));
    EXPECT_TRUE(store_->getBool("ZUB_1_COLOR_3_UNLOCKED"));
    EXPECT_TRUE(home->Closet_Flags[0].Flags[3][0].Unlocked);
    EXPECT_FALSE(store_->getBool("ZUB_1_COLOR_4_UNLOCKED"));
}

// A level potion on a full bar: the happy face's step raises the level once more, and both levels'
// foods are unlocked, the second one's shown.
TEST_F(ZubLevelsTest, ALevelUpInsideALevelUpSkipsNoLevel) {
    auto* home = openKitchen({.food = 70, .level = 3, .star = 100});
    home->Increse_Vum_Level(1);
    EXPECT_EQ(stored("ZUB_1_LEVEL"), 5);
    EXPECT_TRUE(store_->getBool("IS_MEAL_1_UNLOCKED"));     // EGG, level 4
    EXPECT_TRUE(store_->getBool("IS_FRUITS_2_UNLOCKED"));   // BANANA, level 4
    EXPECT_TRUE(store_->getBool("IS_DRINKS_2_UNLOCKED"));   // GRAPE JUICE, level 5
    EXPECT_EQ(text(home->Level_Up_Level_Label), "5");
    ASSERT_EQ(home->Level_Up_Thumbs.size(), 1u);
    EXPECT_TRUE(home->Level_Up_Thumbs[0]->isFrameDisplayed(home->Food_Frame_Cache->frame("Zub_Food_On_Panel_8.png")));
    EXPECT_EQ(stored("ZUB_1_STAR_PROGRESS"), 2);
}

// The trampoline's lock reads "15": the level-up and the next start of the game agree on it, so
// an activity once open stays open and one still locked does not open early.
TEST_F(ZubLevelsTest, TheTrampolineOpensAtLevelFifteenOnTheLevelUpAndAfterARestart) {
    struct Case {
        int levelBefore;
        bool open;
    };
    for (const Case& c : {Case{13, false}, Case{14, true}}) {
        SCOPED_TRACE(c.levelBefore);
        freshStore();
        auto* home = openKitchen({.level = c.levelBefore, .star = 100});
        home->Update_Zub_Level();
        ASSERT_EQ(stored("ZUB_1_LEVEL"), c.levelBefore + 1);
        EXPECT_EQ(home->Gameroom_Unlocked[2], c.open);
        EXPECT_TRUE(home->Gameroom_Unlocked[1]);

        auto* restarted = openHome();
        rig_.advance(7.05);
        ASSERT_NE(restarted, home);
        EXPECT_EQ(restarted->Gameroom_Unlocked[2], c.open);
        EXPECT_TRUE(restarted->Gameroom_Unlocked[1]);
        // Paged to in the game room, it shows its lock exactly while it is closed.
        restarted->Jump_To_View(2);
        rig_.step();
        for (int taps = 0; taps < 3 && restarted->Gameroom_Activity != 3; ++taps) tapOn(restarted->Gameroom_Next_Button);
        ASSERT_EQ(restarted->Gameroom_Activity, 3);
        EXPECT_EQ(restarted->Gameroom_Lock_Sprite->isVisible(), !c.open);
        EXPECT_EQ(restarted->Gameroom_Lock_Label->string(), "15");
    }
}

// There is no upper level: a stored level reads as it is up to the highest one a level-up can
// still count past, a star step writes it back unchanged, and a level beyond is said once.
TEST_F(ZubLevelsTest, AHighLevelReadsAsStoredAndSurvivesAStarStep) {
    struct Case {
        int stored, read;
        std::size_t lines;
    };
    for (const Case& c : {Case{1000, 1000, 0}, Case{123456789, 123456789, 0}, Case{INT_MAX, INT_MAX - 1, 1}}) {
        SCOPED_TRACE(c.stored);
        freshStore();
        const std::size_t before = rig_.logLines().size();
        auto* home = openKitchen({.level = c.stored, .star = 50});
        const auto lines = std::count_if(rig_.logLines().begin() + std::ptrdiff_t(before), rig_.logLines().end(),
                                         [](const std::string& line) { return line.find("\"ZUB_1_LEVEL\"") != std::string::npos; });
        EXPECT_EQ(std::size_t(lines), c.lines);
        EXPECT_EQ(home->Zub_Level, c.read);
        EXPECT_EQ(text(home->Star_Level_Label), std::to_string(c.read));
        home->Update_Zub_Level();
        EXPECT_EQ(stored("ZUB_1_LEVEL"), c.read);
        EXPECT_EQ(text(home->Level_Up_Level_Label), std::to_string(c.read));
    }
}

// The highest level keeps a full bar: no level-up counts past it, by star or by potion.
TEST_F(ZubLevelsTest, TheHighestLevelKeepsAFullBar) {
    auto* home = openKitchen({.food = 95, .level = INT_MAX - 1, .star = 100});
    home->Update_Zub_Level();
    EXPECT_EQ(home->Zub_Level, INT_MAX - 1);
    EXPECT_EQ(stored("ZUB_1_STAR_PROGRESS"), 100);
    EXPECT_LT(home->Level_Up_Panel->position().y, 0);
    home->Increse_Vum_Level(1);
    EXPECT_EQ(stored("ZUB_1_LEVEL"), INT_MAX - 1);
    EXPECT_EQ(text(home->Star_Level_Label), std::to_string(INT_MAX - 1));
}

TEST_F(ZubLevelsTest, OkClosesThePopupAndCatchesUpBehindTheCover) {
    auto* home = openKitchen({.food = 95, .level = 4, .star = 100});
    home->Update_Zub_Level();
    ASSERT_EQ(home->Level_Up_Panel->position().y, 0);
    // Over the status bar; the other two popups stay under it.
    EXPECT_GT(home->Level_Up_Panel->zOrder(), home->Hud_Layer->zOrder());
    EXPECT_LT(home->Not_Enough_Coins_Popup->zOrder(), home->Hud_Layer->zOrder());
    EXPECT_LT(home->Gift_Panel->zOrder(), home->Hud_Layer->zOrder());
    EXPECT_FALSE(store_->getBool("IS_MEAL_1_UNLOCKED"));
    tapOn(home->Level_Up_Ok_Button);
    rig_.step();
    EXPECT_TRUE(played("menu box button.ogg"));
    EXPECT_FALSE(home->Level_Up_Panel->isSwallowing());
    EXPECT_TRUE(home->Loading_Overlay->isSwallowing());
    rig_.advance(0.25);
    EXPECT_LT(home->Level_Up_Panel->position().y, -1000);
    // The food button is covered until the catch-up ends.
    tapOn(home->Kitchen_Food_Button);
    rig_.step();
    EXPECT_LT(home->Food_Menu_Panel->position().y, 0);
    rig_.advance(0.4);
    EXPECT_TRUE(store_->getBool("IS_MEAL_1_UNLOCKED"));
    EXPECT_TRUE(store_->getBool("IS_DRINKS_1_UNLOCKED"));
    EXPECT_FALSE(store_->getBool("IS_MEAL_2_UNLOCKED"));
    EXPECT_EQ(text(home->Meals_Price_Labels_BMF[1]), "17");
    EXPECT_FALSE(home->Meals_Unlock_Labels_BMF[1]->isVisible());
    rig_.advance(0.3);
    EXPECT_FALSE(home->Loading_Overlay->isSwallowing());
    rig_.advance(0.35);
    openPage(1);
    tapBuy(1, 1);
    EXPECT_EQ(stored("Coins"), 3000 - 17);
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_1"), 1);
}

} // namespace

// The device language changed while the game was in the background (on a phone the process lives
// on): the home keeps reading the labels it built, so prices, gains and levels stay what its
// pages show, whichever way the language went.
#include "KitchenFixture.h"

namespace {

class ZubLanguageChangeTest : public KitchenFixture {
protected:
    struct Change {
        const char* before;   // the device language the home was built in
        const char* after;    // the one it finds on coming back
    };
    static constexpr Change kChanges[] = {{"en", "fr"}, {"fr", "en"}};

    // A fresh store on a device in `language`, for the next home of the table.
    void freshDeviceIn(const char* language) {
        freshStore();
        device_.setLanguageCode(language);
    }
    void changeLanguageWhileAway(const char* language) {
        rig_.background();
        device_.setLanguageCode(language);
        rig_.foreground();
        rig_.step();
    }
};

TEST_F(ZubLanguageChangeTest, FoodKeepsItsPricesGainsAndLevels) {
    for (const Change& c : kChanges) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        // Level 3 with a full star bar; EGG (level 4) was unlocked early on an earlier day.
        freshDeviceIn(c.before);
        store_->setBool("IS_MEAL_1_UNLOCKED", true);
        auto* home = openKitchen({.coins = 3000, .food = 50, .love = 50, .level = 3, .star = 100});
        changeLanguageWhileAway(c.after);
        useRandom(0);   // a hungry pet eats on a draw of 0

        openPage(1);
        tapBuy(1, 0);   // BREAD, 15
        EXPECT_EQ(stored("Coins"), 2985);
        EXPECT_EQ(stored("ZUB_1_FOOD_CART_0"), 1);
        tapBuy(1, 1);   // EGG, 17
        EXPECT_EQ(stored("Coins"), 2968);
        EXPECT_EQ(stored("ZUB_1_FOOD_CART_1"), 1);
        tapOn(home->Meals_Close_Button);
        rig_.step();

        // The egg, +16 food and +4 love; its bite's star step raises the level to 4.
        ASSERT_EQ(home->Visible_Food_Item, 1);
        feed();
        EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 66);
        EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 54);
        EXPECT_EQ(stored("ZUB_1_FOOD_CART_1"), 0);
        ASSERT_EQ(stored("ZUB_1_LEVEL"), 4);
        EXPECT_TRUE(store_->getBool("IS_FRUITS_2_UNLOCKED"));   // BANANA
        EXPECT_EQ(home->Level_Up_Thumbs.size(), 2u);   // EGG and BANANA

        // The catch-up opens what lies below level 4 and nothing above it.
        tapOn(home->Level_Up_Ok_Button);
        rig_.advance(1.5);
        EXPECT_TRUE(store_->getBool("IS_DRINKS_1_UNLOCKED"));   // TEA, level 3
        EXPECT_FALSE(store_->getBool("IS_MEAL_2_UNLOCKED"));    // CHICKEN, level 8
        EXPECT_FALSE(store_->getBool("IS_MEAL_4_UNLOCKED"));    // PIZZA, level 32
        EXPECT_FALSE(store_->getBool("IS_SWEETS_10_UNLOCKED")); // VANILLA ICECREAM, level 38
    }
}

TEST_F(ZubLanguageChangeTest, APotionCostsItsPriceAndGoesIntoTheCart) {
    for (const Change& c : kChanges) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        freshDeviceIn(c.before);
        auto* home = openKitchen({.coins = 3000});
        changeLanguageWhileAway(c.after);
        tapNext();   // the bathroom
        rig_.advance(0.5);
        tapOn(home->Potion_Shop_Open_Button);
        rig_.step();
        rig_.tap(550, 630);   // MEDICINE's BUY, 50
        rig_.step();
        EXPECT_EQ(stored("Coins"), 2950);
        EXPECT_EQ(stored("Zub_1_POTION_CART_0"), 1);
        EXPECT_EQ(home->Visible_Potion, 0);
    }
}

} // namespace

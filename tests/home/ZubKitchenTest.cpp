// The kitchen as a player uses it: the food pages, buying and early unlocking, the plate's arrows
// and feeding the pet from the plate.
#include "KitchenFixture.h"

#include <engine/MenuItem.h>

namespace {

class ZubKitchenTest : public KitchenFixture {};

TEST_F(ZubKitchenTest, PagesShowTheCatalogueInTheLanguagesLabels) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        freshStore();
        device_.setLanguageCode(language);
        auto* home = openKitchen({});
        const bool trueType = home->Check_Multi_Lang();
        EXPECT_EQ(trueType, std::string(language) == "fr");
        auto meals = home->Food_Page_Of(1);
        auto sweets = home->Food_Page_Of(5);
        auto label = [&](engine::Label* ttf, engine::Label* bmf) -> engine::Label* {
            EXPECT_EQ(trueType ? bmf : ttf, nullptr);   // only one variant is ever made
            return trueType ? ttf : bmf;
        };

        // BREAD, unlocked from the start: its price, no lock star, no level.
        EXPECT_EQ(text(label(meals.Price_TTF[0], meals.Price_BMF[0])), "15");
        EXPECT_FALSE(meals.Star_Sprites[0]->isVisible());
        EXPECT_FALSE(label(meals.Unlock_TTF[0], meals.Unlock_BMF[0])->isVisible());
        // EGG, locked: its unlock cost tilted on a text panel, its caption and its level shown.
        auto* eggPrice = label(meals.Price_TTF[1], meals.Price_BMF[1]);
        EXPECT_EQ(text(eggPrice), "700");
        EXPECT_EQ(eggPrice->rotation(), -10);
        EXPECT_TRUE(label(meals.Unlock_TTF[1], meals.Unlock_BMF[1])->isVisible());
        EXPECT_TRUE(meals.Star_Sprites[1]->isVisible());
        EXPECT_EQ(text(label(meals.Level_TTF[1], meals.Level_BMF[1])), "4");
        EXPECT_EQ(text(label(meals.Love_Gain_TTF[1], meals.Love_Gain_BMF[1])), "+4");
        // The sweets page's last item: far down the page, with the catalogue's texts.
        EXPECT_EQ(sweets.Item_Layers.size(), 11u);
        EXPECT_EQ(sweets.Item_Layers[10]->position().y, -2020);
        EXPECT_EQ(text(label(sweets.Name_TTF[10], sweets.Name_BMF[10])), trueType ? "GLACE VANILLE" : "VANILLA ICE CREAM");
        EXPECT_EQ(text(label(sweets.Food_Gain_TTF[10], sweets.Food_Gain_BMF[10])), "+40");
        EXPECT_EQ(text(label(sweets.Price_TTF[10], sweets.Price_BMF[10])), "6300");
        EXPECT_TRUE(store_->getBool("IS_SWEETS_0_UNLOCKED"));
        EXPECT_FALSE(home->Food_Plate_Sprite->isVisible());
        EXPECT_TRUE(home->Food_Empty_Sprite->isVisible());
    }
}

TEST_F(ZubKitchenTest, BuyingAndEarlyUnlockingChargeWhatThePageShows) {
    auto* home = openKitchen({});
    openPage(1);
    EXPECT_EQ(title(), "MEALS");
    tapBuy(1, 0);
    EXPECT_EQ(stored("Coins"), 2985);
    EXPECT_EQ(home->Coin_Count, 2985);
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_0"), 1);
    EXPECT_EQ(stored("VISIBLE_FOOD_ITEM_NO_ZUB_1"), 0);
    EXPECT_EQ(text(home->Meals_Count_Labels[0]), "1");
    EXPECT_TRUE(home->Food_Plate_Sprite->isVisible());
    EXPECT_FALSE(home->Food_Empty_Sprite->isVisible());
    EXPECT_EQ(text(home->Food_Plate_Label), "BREAD (1)");
    EXPECT_FALSE(home->Food_Next_Menu->isVisible());
    EXPECT_TRUE(played("borrowing any material.ogg"));

    // Back to the menu, to the fruits: the PEAR's unlock costs 400 and puts nothing in the cart.
    tapOn(home->Meals_Back_Button);
    rig_.step();
    EXPECT_EQ(home->Food_Menu_Panel->position().y, 0);
    EXPECT_FALSE(home->Is_Room_Touch_On);
    tapOn(home->Food_Category_Sprites[2]);
    rig_.step();
    tapBuy(3, 1);
    EXPECT_EQ(stored("Coins"), 2585);
    EXPECT_TRUE(store_->getBool("IS_FRUITS_1_UNLOCKED"));
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_13"), 0);
    auto* pearPrice = home->Fruits_Price_Labels_BMF[1];
    EXPECT_EQ(text(pearPrice), "13");
    EXPECT_EQ(pearPrice->rotation(), 0);
    EXPECT_FALSE(home->Fruits_Star_Sprites[1]->isVisible());
    EXPECT_FALSE(home->Fruits_Unlock_Labels_BMF[1]->isVisible());

    // The next tap buys one: a second kind, so both arrows show, and the plate shows the pear.
    tapBuy(3, 1);
    EXPECT_EQ(stored("Coins"), 2572);
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_13"), 1);
    EXPECT_EQ(home->Visible_Food_Item, 13);
    EXPECT_TRUE(home->Food_Next_Menu->isVisible());
    EXPECT_TRUE(home->Food_Prev_Menu->isVisible());

    // Closing the page gives the room back.
    tapOn(home->Fruits_Close_Button);
    rig_.step();
    EXPECT_TRUE(home->Is_Room_Touch_On);
    EXPECT_LT(home->Fruits_Panel->position().y, 0);
    EXPECT_LT(home->Food_Menu_Panel->position().y, 0);
    EXPECT_EQ(title(), "KITCHEN");
    EXPECT_EQ(text(home->Food_Plate_Label), "PEAR (1)");
}

TEST_F(ZubKitchenTest, AShortBalanceOpensTheNotEnoughCoinsPopupAndBuysNothing) {
    struct Case {
        int coins, type, item;
        const char* unlockedKey;   // set before the start, or null
        bool refused;
    };
    const Case cases[] = {
        {14, 1, 0, nullptr, true},                 // BREAD costs 15
        {15, 1, 0, nullptr, false},                // exactly enough
        {399, 3, 1, nullptr, true},                // PEAR's early unlock costs 400
        {35, 1, 2, "IS_MEAL_2_UNLOCKED", true},    // CHICKEN, unlocked, costs 36
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        freshStore();
        if (c.unlockedKey) store_->setBool(c.unlockedKey, true);
        auto* home = openKitchen({.coins = c.coins});
        const int g = food::Global_Of(c.type, c.item);
        const bool wasUnlocked = home->Food_Unlocked[std::size_t(food::Unlock_Slot(c.type, c.item))];
        openPage(c.type);
        audio_->clear();
        tapBuy(c.type, c.item);
        auto* popup = home->Not_Enough_Coins_Popup;
        EXPECT_EQ(popup->position().y == 0, c.refused);
        EXPECT_EQ(popup->isSwallowing(), c.refused);
        EXPECT_EQ(played("borrowing any material.ogg"), !c.refused);
        if (!c.refused) continue;
        EXPECT_EQ(stored("Coins"), c.coins);
        EXPECT_EQ(stored("ZUB_1_FOOD_CART_" + std::to_string(g)), 0);
        EXPECT_EQ(home->Food_Unlocked[std::size_t(food::Unlock_Slot(c.type, c.item))], wasUnlocked);
        EXPECT_FALSE(home->Is_Room_Touch_On);
        // While it is up, a buy does nothing at all, not even its paging sound.
        audio_->clear();
        home->Buy_Food(c.type, home->Food_Page_Of(c.type).Buy_Buttons[std::size_t(c.item)]);
        EXPECT_TRUE(audio_->calls().empty());
        EXPECT_EQ(stored("Coins"), c.coins);
    }
}

TEST_F(ZubKitchenTest, UnlocksAreSharedByBothPetsAndEachHasItsOwnCart) {
    store_->setBool("IS_MEAL_1_UNLOCKED", true);
    putInCart(0, 5);
    // The kitchen of pet 2: pet 1's bread is not on its plate, pet 1's egg is for sale.
    auto* home = openKitchen({.zub = 2});
    EXPECT_EQ(home->Visible_Food_Item, -1);
    EXPECT_TRUE(home->Food_Empty_Sprite->isVisible());
    EXPECT_EQ(text(home->Meals_Price_Labels_BMF[1]), "17");
    openPage(1);
    tapBuy(1, 1);
    EXPECT_EQ(stored("ZUB_2_FOOD_CART_1"), 1);
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_1"), 0);
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_0"), 5);
    EXPECT_EQ(stored("VISIBLE_FOOD_ITEM_NO_ZUB_2"), 1);
}

TEST_F(ZubKitchenTest, PlateArrowsGoRoundTheCart) {
    putInCart(3, 2);
    putInCart(20, 5);
    auto* home = openKitchen({});
    EXPECT_EQ(home->Visible_Food_Item, 3);
    EXPECT_EQ(text(home->Food_Plate_Label), "BURGER (2)");
    ASSERT_TRUE(home->Food_Prev_Menu->isVisible());
    tapOn(home->Food_Prev_Button);
    rig_.step();
    EXPECT_EQ(home->Visible_Food_Item, 20);
    EXPECT_EQ(text(home->Food_Plate_Label), "BROCCOLI (5)");
    EXPECT_TRUE(home->Food_Plate_Sprite->isFrameDisplayed(home->Food_Frame_Cache->frame("Zub_Food_On_Panel_20.png")));
    tapOn(home->Food_Next_Button);
    rig_.step();
    EXPECT_EQ(home->Visible_Food_Item, 3);
    tapOn(home->Food_Next_Button);
    rig_.step();
    EXPECT_EQ(home->Visible_Food_Item, 20);
    EXPECT_TRUE(played("NEXT PREV BTW.ogg"));
}

TEST_F(ZubKitchenTest, FeedingRaisesTheBarsByTheFoodsGains) {
    struct Case {
        int food;       // food bar before the bite
        int global;     // the food on the plate
        int fed, loved; // bars after it (love starts at 50)
        int star;       // a step of 4 at level 0 while food was below 90
        const char* sound;
    };
    const Case cases[] = {
        {70, 3, 100, 70, 4, "Food bite.ogg"},    // BURGER +60/+20, capped at 100
        {95, 24, 95, 55, 0, "Food bite.ogg"},    // CHOCOLATE BAR +0/+5; well fed: no star step
        {89, 6, 99, 50, 4, "Drink.ogg"},         // WATER +10/+0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.global);
        freshStore();
        putInCart(c.global, 2);
        auto* home = openKitchen({.food = c.food});
        audio_->clear();
        feed();
        EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), c.fed);
        EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), c.loved);
        EXPECT_EQ(stored("ZUB_1_ENERGY_PROGRESS"), 80);
        EXPECT_EQ(home->Meter_Percentage(ZubPlayarea::Meter::Food), float(c.fed));
        EXPECT_EQ(stored("ZUB_1_STAR_PROGRESS"), c.star);
        EXPECT_EQ(stored("ZUB_1_FOOD_CART_" + std::to_string(c.global)), 1);
        EXPECT_TRUE(played(c.sound));
        EXPECT_TRUE(home->Eat_Particles->isActive());
        // Back on the plate, in the kitchen, with the count one less.
        EXPECT_EQ(home->Food_Plate_Sprite->parent(), home->Kitchen_View);
        EXPECT_EQ(home->Food_Plate_Sprite->position(), home->Food_Plate_Home);
        EXPECT_NE(text(home->Food_Plate_Label).find("(1)"), std::string::npos);
    }
}

TEST_F(ZubKitchenTest, EatingTheLastUnitsMovesThePlateOnAndThenEmptiesIt) {
    putInCart(0, 1);
    putInCart(22, 1);
    auto* home = openKitchen({.food = 10});
    useRandom(0);   // at 60 % food and below, a draw of 0 eats
    ASSERT_TRUE(home->Food_Next_Menu->isVisible());
    feed();
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_0"), 0);
    EXPECT_EQ(home->Visible_Food_Item, 22);
    EXPECT_EQ(text(home->Food_Plate_Label), "COOKIE (1)");
    EXPECT_FALSE(home->Food_Next_Menu->isVisible());
    EXPECT_FALSE(home->Food_Prev_Menu->isVisible());
    rig_.advance(1);
    feed();
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_22"), 0);
    EXPECT_EQ(home->Visible_Food_Item, -1);
    EXPECT_FALSE(home->Food_Plate_Sprite->isVisible());
    EXPECT_TRUE(home->Food_Empty_Sprite->isVisible());
    EXPECT_EQ(text(home->Food_Plate_Label), " ");
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 10 + 16 + 6);
}

TEST_F(ZubKitchenTest, AHungryPetRefusesOnADrawOfOneAndRestsAgainLater) {
    putInCart(0, 3);
    auto* home = openKitchen({.food = 60});
    useRandom(1);
    feed();
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_0"), 3);
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 60);
    EXPECT_TRUE(played("When removes tongue.ogg"));
    EXPECT_FALSE(home->Is_Mouth_Open);
    EXPECT_EQ(home->Food_Drag_State, 0);
    rig_.advance(1.3);
    EXPECT_FALSE(home->Idle_Animation_On);   // the refusal's 1.5 s, not the 1.0 s asked after it
    rig_.advance(0.3);
    EXPECT_TRUE(home->Idle_Animation_On);
}

TEST_F(ZubKitchenTest, AFoodDroppedBesideThePetGoesBackAndThePetIsIdleAgain) {
    putInCart(0, 1);
    auto* home = openKitchen({});
    dragFoodTo(120, 700);
    EXPECT_EQ(stored("ZUB_1_FOOD_CART_0"), 1);
    EXPECT_EQ(home->Food_Plate_Sprite->parent(), home->Kitchen_View);
    EXPECT_EQ(home->Food_Plate_Sprite->position(), home->Food_Plate_Home);
    EXPECT_TRUE(home->Idle_Animation_On);
    EXPECT_FALSE(home->Is_Mouth_Open);
}

TEST_F(ZubKitchenTest, ThePlateCannotBePickedUpUnderTheFoodMenu) {
    putInCart(0, 1);
    auto* home = openKitchen({});
    tapOn(home->Kitchen_Food_Button);
    rig_.step();
    ASSERT_EQ(home->Food_Menu_Panel->position().y, 0);
    const auto plate = home->Food_Plate_Home;
    rig_.touchDown(0, plate.x, plate.y);
    rig_.step();
    EXPECT_EQ(home->Food_Drag_State, 0);
    EXPECT_TRUE(home->Idle_Animation_On);
    rig_.touchUp(0, plate.x, plate.y);
    rig_.step();
    EXPECT_EQ(home->Food_Plate_Sprite->parent(), home->Kitchen_View);
}

} // namespace

// A locked food's tag is tag-sized: a tap on its row beside it buys nothing, and a drag that
// starts on the row, right of the middle, scrolls the page.
TEST_F(ZubKitchenTest, ALockedFoodsTagTakesOnlyTapsOnItselfAndTheSweetsPageStillScrolls) {
    auto* home = openKitchen({});
    openPage(5);
    auto sweets = home->Food_Page_Of(5);
    ASSERT_FALSE(store_->getBool("IS_SWEETS_1_UNLOCKED"));
    const engine::Vec2 tag = GameRig::centreOnCanvas(sweets.Buy_Buttons[1]);
    // Beside the tag, on the row, where the gains are written.
    rig_.tap(tag.x - 180, tag.y);
    rig_.step();
    EXPECT_EQ(stored("Coins"), 3000);
    EXPECT_FALSE(store_->getBool("IS_SWEETS_1_UNLOCKED"));

    const float before = sweets.Panel->position().y;
    rig_.touchDown(0, 420, 300);
    rig_.step();
    for (int y = 320; y <= 500; y += 20) {
        rig_.touchMove(0, 420, float(y));
        rig_.step();
    }
    rig_.touchUp(0, 420, 500);
    rig_.step();
    EXPECT_GT(sweets.Panel->position().y, before + 100);
    EXPECT_EQ(stored("Coins"), 3000);

    // The tag itself still unlocks.
    rig_.tap(GameRig::centreOnCanvas(sweets.Buy_Buttons[1]).x, GameRig::centreOnCanvas(sweets.Buy_Buttons[1]).y);
    rig_.step();
    EXPECT_TRUE(store_->getBool("IS_SWEETS_1_UNLOCKED"));
    EXPECT_LT(stored("Coins"), 3000);
}

// The sparkles of a bite are a burst: they end while the pet stays in the kitchen.
TEST_F(ZubKitchenTest, TheSparklesOfABiteEndSoonAfterIt) {
    putInCart(3, 2);
    auto* home = openKitchen({.food = 40});
    feed();
    ASSERT_TRUE(home->Eat_Particles->isActive());
    rig_.advance(4);
    EXPECT_FALSE(home->Eat_Particles->isActive());
    EXPECT_EQ(home->Eat_Particles->particleCount(), 0u);
}

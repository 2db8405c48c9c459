// Potions: the arrows' search and the size steps as pure rules; the shop, the bathroom display
// and the drop on the face as the player meets them.
#include "PlayFixture.h"

#include "home/PotionRules.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/ProgressTimer.h>

namespace {

using potionrules::Counts;

TEST(PotionRules, ArrowsFindTheNextHeldKindBothWaysAndWrap) {
    struct Case {
        Counts counts;
        int from, next, prev;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 3, -1, -1},
        {{0, 0, 0, 1, 0, 0, 0, 0}, 3, -1, -1},   // only the shown kind: nothing changes
        {{1, 0, 0, 1, 0, 0, 0, 2}, 3, 7, 0},
        {{1, 0, 0, 1, 0, 0, 0, 2}, 7, 0, 3},     // past 7 to 0, and down from 7
        {{1, 0, 0, 1, 0, 0, 0, 2}, 0, 3, 7},     // down from 0 wraps to 7
        {{0, 5, 0, 0, 0, 0, 0, 0}, -1, 1, 1},    // nothing shown yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(potionrules::Next_Held(c.counts, c.from), c.next);
        EXPECT_EQ(potionrules::Prev_Held(c.counts, c.from), c.prev);
    }
    EXPECT_EQ(potionrules::Held_Kinds({0, 0, 0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(potionrules::Held_Kinds({0, 0, 9, 0, 0, 0, 0, 0}), 1);
    EXPECT_EQ(potionrules::Held_Kinds({1, 0, 9, 0, 0, 0, 3, 0}), 2);
}

// Three steps at most, none below 0: a shrink and then three growth cakes leave growth 0.6 and no
// negative shrink; values stored off the grid by older runs come back onto it.
TEST(PotionRules, SizeStepsStayOnTheGridBetweenZeroAndThreeSteps) {
    float shrink = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(potionrules::Can_Grow(shrink)) << i;
        shrink = potionrules::Step_Up(shrink);
    }
    EXPECT_FLOAT_EQ(shrink, 0.6f);
    EXPECT_FALSE(potionrules::Can_Grow(shrink));
    EXPECT_FLOAT_EQ(potionrules::Step_Up(shrink), 0.6f);

    float growth = 0;
    shrink = potionrules::Step_Up(0);
    for (int i = 0; i < 3; ++i) {
        shrink = potionrules::Step_Down(shrink);
        growth = potionrules::Step_Up(growth);
    }
    EXPECT_FLOAT_EQ(growth, 0.6f);
    EXPECT_FLOAT_EQ(shrink, 0.0f);
    EXPECT_FLOAT_EQ(potionrules::Step_Down(-0.2f), 0.0f);
    EXPECT_FLOAT_EQ(potionrules::Step_Up(0.39999f), 0.6f);
}

class ZubPotionsTest : public PlayFixture {
protected:
    void SetUp() override {
        openPet();
        showRoom(5);
    }
    void hold(int kind, int count) {
        store_->setInt("Zub_1_POTION_CART_" + std::to_string(kind), count);
        home()->Reload_Potion_Data();
    }
    void setMeters(float love, float food, float energy) {
        auto* home = this->home();
        for (auto [meter, value, key] : {std::tuple{ZubPlayarea::Meter::Love, love, "ZUB_1_LOVE_PROGRESS"},
                                         std::tuple{ZubPlayarea::Meter::Food, food, "ZUB_1_FOOD_PROGRESS"},
                                         std::tuple{ZubPlayarea::Meter::Energy, energy, "ZUB_1_ENERGY_PROGRESS"}}) {
            home->Set_Meter_Percentage(meter, value);
            store_->setInt(key, int(value));
        }
    }
    engine::Vec2 potion() const { return centreOf(home()->Potion_Sprite); }
    engine::Vec2 face() const { return home()->Zub_Part_Sprites[0]->position() + engine::Vec2{100, 100}; }
    // The BUY button of shop page k while the list is not scrolled.
    engine::Vec2 buy(int k) const { return {550, 500 - 237.0f * float(k) + 130}; }
    float meter(ZubPlayarea::Meter m) const { return home()->Meter_Percentage(m); }
};

TEST_F(ZubPotionsTest, BuyingShowsTheNewKindAndBothArrowsOnceTwoKindsAreHeld) {
    auto* home = this->home();
    EXPECT_EQ(home->Visible_Potion, -1);
    EXPECT_FALSE(home->Potion_Next_Menu->isVisible());
    tapOn(home->Potion_Shop_Open_Button);
    EXPECT_EQ(home->Potion_Panel->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(title(), "POTION");
    EXPECT_FALSE(home->Save_Photo_Menu->isVisible());

    rig_.tap(buy(0).x, buy(0).y);
    rig_.step();
    EXPECT_EQ(stored("Coins"), 450);
    EXPECT_EQ(home->Coin_Label->string(), "450");
    EXPECT_EQ(stored("Zub_1_POTION_CART_0"), 1);
    EXPECT_EQ(home->Potion_Count_Labels[0]->string(), "1");
    EXPECT_EQ(home->Potion_Label->string(), "MEDICINE (1)");
    EXPECT_EQ(pictureOf(home->Potion_Sprite), "Zub_Potion_1.png");
    EXPECT_FALSE(home->Potion_Next_Menu->isVisible());

    rig_.tap(buy(1).x, buy(1).y);
    rig_.step();
    EXPECT_EQ(stored("Coins"), 150);
    EXPECT_EQ(home->Visible_Potion, 1);
    EXPECT_EQ(home->Potion_Label->string(), "ENERGY DRINK (1)");
    EXPECT_TRUE(home->Potion_Next_Menu->isVisible());
    EXPECT_TRUE(home->Potion_Prev_Menu->isVisible());

    // 300 coins with 150 left: nothing bought; the not-enough-coins popup opens over the shop.
    rig_.tap(buy(2).x, buy(2).y);
    rig_.step();
    EXPECT_EQ(stored("Coins"), 150);
    EXPECT_EQ(stored("Zub_1_POTION_CART_2"), 0);
    EXPECT_EQ(home->Visible_Potion, 1);
    ASSERT_TRUE(ZubPlayarea::Is_Panel_Open(home->Not_Enough_Coins_Popup));
    tapOn(home->Nec_Close_Button);
    rig_.step();
    EXPECT_FALSE(ZubPlayarea::Is_Panel_Open(home->Not_Enough_Coins_Popup));

    tapOn(home->Potion_Close_Button);
    rig_.step();
    EXPECT_EQ(home->Potion_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_TRUE(home->Save_Photo_Menu->isVisible());
    EXPECT_TRUE(home->Is_Room_Touch_On);
    EXPECT_EQ(title(), "BATHROOM");
    // The arrows page between the two kinds held.
    tapOn(home->Potion_Next_Button);
    EXPECT_EQ(home->Potion_Label->string(), "MEDICINE (1)");
    tapOn(home->Potion_Prev_Button);
    EXPECT_EQ(home->Potion_Label->string(), "ENERGY DRINK (1)");
}

TEST_F(ZubPotionsTest, ABuyWhileTheNotEnoughCoinsPopupIsUpDoesNothing) {
    auto* home = this->home();
    standInPanel(home->Not_Enough_Coins_Popup)->setPosition(0, 0);
    home->Potion_Button_Action_Bathroom(nullptr);
    const std::size_t before = played("borrowing any material.ogg");
    home->Buy_Potions_Action(home->Potion_Buy_Buttons[0]);
    EXPECT_EQ(stored("Coins"), 500);
    EXPECT_EQ(home->Potion_Counts[0], 0);
    EXPECT_EQ(played("borrowing any material.ogg"), before);
}

// Each kind on an accepting pet: the meters it sets on the bars and in the store, and whether it
// is used up. The medicine only works while all three meters are below 15.
TEST_F(ZubPotionsTest, EachPotionTakenChangesItsMetersAndIsUsedUpUnlessRefused) {
    struct Case {
        const char* name;
        int kind;
        float love, food, energy;        // before
        float loveTo, foodTo, energyTo;  // after
        bool used;
    };
    const Case cases[] = {
        {"medicine, all low", 0, 10, 12, 5, 11, 11, 11, true},
        {"medicine, energy 15", 0, 10, 12, 15, 10, 12, 15, false},
        {"energy drink", 1, 40, 40, 40, 40, 40, 100, true},
        {"protein potion", 2, 40, 40, 40, 40, 100, 40, true},
        {"love potion", 3, 40, 40, 40, 100, 40, 40, true},
        {"master pill", 4, 40, 40, 40, 100, 100, 100, true},
    };
    pinRandom(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMeters(c.love, c.food, c.energy);
        hold(c.kind, 2);
        const std::size_t bites = played("Food bite.ogg");
        drag(potion(), face());
        // The bars rise in 0.3 s; the frame update then reads love and energy back from the store.
        rig_.advance(1.0);
        EXPECT_FLOAT_EQ(meter(ZubPlayarea::Meter::Love), c.loveTo);
        EXPECT_FLOAT_EQ(meter(ZubPlayarea::Meter::Food), c.foodTo);
        EXPECT_FLOAT_EQ(meter(ZubPlayarea::Meter::Energy), c.energyTo);
        EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), int(c.loveTo));
        EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), int(c.foodTo));
        EXPECT_EQ(stored("ZUB_1_ENERGY_PROGRESS"), int(c.energyTo));
        EXPECT_EQ(stored("Zub_1_POTION_CART_" + std::to_string(c.kind)), c.used ? 1 : 2);
        EXPECT_EQ(played("Food bite.ogg"), bites + (c.used ? 1 : 0));
        hold(c.kind, 0);
    }
}

TEST_F(ZubPotionsTest, ThePetRefusesTwoTimesInThreeAndADropBesideTheFaceDoesNothing) {
    auto* home = this->home();
    hold(3, 1);
    setMeters(40, 40, 40);
    pinRandom(0);   // draws 1: refused
    drag(potion(), face());
    EXPECT_EQ(home->Potion_Counts[3], 1);
    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 40);
    // The potion went back to its place in the bathroom and can be picked up again.
    EXPECT_EQ(home->Potion_Sprite->parent(), home->Bathroom_View);
    EXPECT_EQ(home->Potion_Sprite->position(), home->Potion_Home);
    EXPECT_EQ(home->Potion_Drag_State, 0);

    pinRandom(1);
    drag(potion(), {650, 500});
    rig_.advance(0.5);
    EXPECT_EQ(home->Potion_Counts[3], 1);
    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 40);
    EXPECT_EQ(played("Food bite.ogg"), 0u);

    drag(potion(), face());
    EXPECT_EQ(home->Potion_Counts[3], 0);
    // The last potion of the last kind: nothing left to drag.
    EXPECT_EQ(pictureOf(home->Potion_Sprite), "Zub_Potion_0.png");
    EXPECT_EQ(home->Potion_Label->string(), " ");
    EXPECT_EQ(home->Visible_Potion, -1);
    drag(potion(), face());
    EXPECT_EQ(home->Potion_Drag_State, 0);
}

TEST_F(ZubPotionsTest, UsingUpOneOfTwoKindsShowsTheOtherWithoutArrows) {
    auto* home = this->home();
    hold(1, 1);
    hold(5, 3);
    home->Show_Potion(1);
    ASSERT_TRUE(home->Potion_Next_Menu->isVisible());
    pinRandom(1);
    drag(potion(), face());
    EXPECT_EQ(home->Visible_Potion, 5);
    EXPECT_EQ(home->Potion_Label->string(), "MAGIC MUSHROOM (3)");
    EXPECT_FALSE(home->Potion_Next_Menu->isVisible());
    EXPECT_FALSE(home->Potion_Prev_Menu->isVisible());
}

// Three shrink potions: 0.6 smaller; a fourth is kept and changes nothing. A growth cake then takes
// one shrink step back and adds one of growth. The sizes are stored and a new home starts at them.
TEST_F(ZubPotionsTest, SizePotionsStepThePetsSizeWithinItsLimitsAndTheSizeIsStored) {
    auto* home = this->home();
    hold(6, 4);
    pinRandom(1);
    for (int i = 0; i < 4; ++i) {
        drag(potion(), face());
        rig_.advance(0.6);
    }
    EXPECT_EQ(home->Potion_Counts[6], 1);
    EXPECT_FLOAT_EQ(home->Shrink_Potion_Value, 0.6f);
    auto* body = home->Zub_Part_Sprites[0];
    EXPECT_NEAR(body->scaleX(), 0.4f, 1e-5);
    EXPECT_NEAR(body->scaleY(), 0.3f, 1e-5);
    EXPECT_NEAR(store_->getFloat("SHRINK_POTION_VALUE_ZUB_1"), 0.6f, 1e-6);

    hold(6, 0);
    hold(7, 1);
    drag(potion(), face());
    rig_.advance(0.6);
    EXPECT_NEAR(body->scaleX(), 0.8f, 1e-5);
    EXPECT_NEAR(store_->getFloat("SHRINK_POTION_VALUE_ZUB_1"), 0.4f, 1e-6);
    EXPECT_NEAR(store_->getFloat("GROTH_POTION_VALUE_ZUB_1"), 0.2f, 1e-6);
    EXPECT_EQ(store_->getFloat("SHRINK_POTION_VALUE_ZUB_2"), 0.0f);

    auto* next = openHome();
    EXPECT_NEAR(next->Zub_Part_Sprites[0]->scaleX(), 0.8f, 1e-5);
    EXPECT_NEAR(next->Zub_Part_Sprites[0]->scaleY(), 0.7f, 1e-5);
}

// The dragged potion is held while it changes parent, so the sprite is the same live node on its
// way to the home layer and back.
TEST_F(ZubPotionsTest, TheDraggedPotionIsDrawnOverThePetAndComesBackToTheBathroom) {
    auto* home = this->home();
    hold(2, 1);
    auto* sprite = home->Potion_Sprite;
    const auto from = potion();
    rig_.touchDown(0, from.x, from.y);
    rig_.step();
    EXPECT_EQ(sprite->parent(), home);
    EXPECT_GT(sprite->zOrder(), home->Zub_Part_Sprites[0]->zOrder());
    rig_.touchMove(0, 600, 600);
    rig_.step();
    EXPECT_EQ(sprite->position(), (engine::Vec2{600, 600}));
    rig_.touchUp(0, 600, 600);
    rig_.step();
    EXPECT_EQ(home->Potion_Sprite, sprite);
    EXPECT_EQ(sprite->parent(), home->Bathroom_View);
    EXPECT_EQ(sprite->refCount(), 1u);
}

} // namespace

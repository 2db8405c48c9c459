#include "RoomsFixture.h"

#include "home/SwellingLayer.h"
#include "shell/MainScreen.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MoveActions.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

class ZubBackKeyTest : public RoomsFixture {
protected:
    // The running scene is tested for null before it is searched.
    bool onTitle() const { return rig_.runningScene() && rig_.findByClass(rig_.runningScene(), "MainScreen"); }
    // Counts the log entries with exactly this method name, so repeated calls show up as a higher
    // number.
    long hostCalls(const std::string& method) const {
        auto names = host_->methods();
        return std::count(names.begin(), names.end(), method);
    }
};

TEST_F(ZubBackKeyTest, WithNothingOpenItReturnsToTheTitleOnce) {
    // Host calls of one press, the title's own included.
    auto callsOfPresses = [&](int presses) {
        // Each run gets a fresh home, and the log is cleared after opening it so that calls made
        // while loading do not enter the count.
        auto* home = openPlayedHome();
        host_->clear();
        for (int i = 0; i < presses; ++i) rig_.back();   // all before the title has replaced the home
        EXPECT_TRUE(home->Is_Leaving_Scene);
        rig_.step();
        EXPECT_TRUE(onTitle());
        return hostCalls("mainScreenTrue");
    };
    // One press sets the baseline because the title makes the same host call itself; three presses
    // must give the same count, not three times the leaving call.
    const long once = callsOfPresses(1);
    EXPECT_GE(once, 1);
    EXPECT_EQ(callsOfPresses(3), once);
}

TEST_F(ZubBackKeyTest, LeavingSwitchesOffEveryTouchSwallowingLayer) {
    // This home has not been advanced past its loading, so the cover still swallows touches. The
    // keypad is switched on by hand to let the back press reach the home in that state.
    auto* home = openHome();
    home->setKeypadEnabled(true);
    ASSERT_TRUE(home->Loading_Overlay->isSwallowing());
    rig_.back();
    // Checked with no frame step in between: the cover must be off as soon as the press has been
    // handled.
    EXPECT_FALSE(home->Loading_Overlay->isSwallowing());
}

// Any panel that is not parked away keeps the player in the home: at its place, or scrolled down as
// far as its list goes (the food pages and the potion shop to above -10, the mini-game list to
// above -30), wherever it rests. Parked ones do not count, nor one sliding out (the next test).
TEST_F(ZubBackKeyTest, AnOpenPanelKeepsThePlayerInTheHome) {
    struct Case {
        const char* panel;
        engine::Layer* ZubPlayarea::*field;
        float lowest;   // the lowest y its list scrolls to
    };
    const Case cases[] = {
        {"food menu", &ZubPlayarea::Food_Menu_Panel, 0},       {"meals", &ZubPlayarea::Meals_Panel, -9.5f},
        {"drinks", &ZubPlayarea::Drinks_Panel, -9.5f},         {"veggies", &ZubPlayarea::Veggies_Panel, -9.5f},
        {"sweets", &ZubPlayarea::Sweets_Panel, -9.5f},         {"fruits", &ZubPlayarea::Fruits_Panel, -9.5f},
        {"identity card", &ZubPlayarea::Zub_Id_Panel, 0},      {"photo", &ZubPlayarea::Photo_Panel, 0},
        {"potion shop", &ZubPlayarea::Potion_Panel, -9.5f},    {"settings", &ZubPlayarea::Settings_Panel, 0},
        {"bedroom menu", &ZubPlayarea::Bedroom_Menu_Panel, 0}, {"mini-game list", &ZubPlayarea::Minigame_Panel, -29.5f},
    };
    for (const Case& c : cases)
        for (const float y : {0.0f, c.lowest}) {
            SCOPED_TRACE(testing::Message() << c.panel << " at y " << y);
            auto* home = openPlayedHome();
            standInPanel(home->*c.field)->setPosition(0, y);
            if (c.field != &ZubPlayarea::Food_Menu_Panel) standInPanel(home->Food_Menu_Panel);   // parked: not open
            rig_.back();
            rig_.step();
            EXPECT_FALSE(home->Is_Leaving_Scene);
            EXPECT_EQ(this->home(), home);
        }
}

// A panel closed by a slide is on its way out: a back key pressed before it is parked leaves.
TEST_F(ZubBackKeyTest, APanelSlidingOutNoLongerKeepsThePlayerInTheHome) {
    auto* home = openPlayedHome();
    auto* panel = standInPanel(home->Settings_Panel);
    panel->setPosition(0, 0);
    panel->runAction(engine::MoveTo::create(0.2f, {0, -1024}));
    rig_.advance(0.1);
    ASSERT_LT(panel->positionY(), 0);
    ASSERT_GT(panel->positionY(), -1024);
    rig_.back();
    rig_.step();
    EXPECT_TRUE(onTitle());
}

TEST_F(ZubBackKeyTest, ClosetAndDecorationPagesKeepThePlayerInTheHome) {
    for (int page = 1; page <= 3; ++page) {
        auto* home = openPlayedHome();
        home->Closet_State = page;
        rig_.back();
        rig_.step();
        EXPECT_EQ(this->home(), home) << "closet page " << page;
        // The closet goes back to 0 first, so the second press is held back by the decoration page
        // alone.
        home->Closet_State = 0;
        home->Decor_Panel_Level = page;
        rig_.back();
        rig_.step();
        EXPECT_EQ(this->home(), home) << "decoration page " << page;
    }
}

// The popup's cancel button is pressed as the home leaves; a stand-in button records the press.
TEST_F(ZubBackKeyTest, OnlyTheNotEnoughCoinsPopupOpenStillLeaves) {
    auto* home = openPlayedHome();
    standInPanel(home->Not_Enough_Coins_Popup)->setPosition(0, 0);
    home->Not_Enough_Coins_Popup->Switch_On_Touch();
    // Senders are recorded rather than counted, which proves that the button was pressed once and
    // passed itself as the sender.
    std::vector<engine::Ref*> pressed;
    home->Nec_Close_Button = engine::MenuItem::create([&](engine::Ref* sender) { pressed.push_back(sender); });
    home->Not_Enough_Coins_Popup->addChild(home->Nec_Close_Button);
    rig_.back();
    EXPECT_FALSE(home->Not_Enough_Coins_Popup->isSwallowing());
    EXPECT_EQ(pressed, (std::vector<engine::Ref*>{home->Nec_Close_Button}));
    rig_.step();
    EXPECT_TRUE(onTitle());
}

class ZubTouchTest : public RoomsFixture {
protected:
    int coinsStored() const { return store_->getInt("Coins"); }
};

// The played home starts with 500 coins. The pee pays 20, giving 520, and the poo 30, giving 550.
TEST_F(ZubTouchTest, MessTapsPayOnceEachAndOverlappingMarksPayThePeeFirst) {
    auto* home = openPlayedHome();
    home->Pee_Sprite->setVisible(true);
    home->Poo_Sprite->setVisible(true);
    // With both marks on one spot a single tap hits both, so the handler's order decides which one
    // is paid.
    home->Poo_Sprite->setPosition(home->Pee_Sprite->position());
    auto at = centreOf(home->Pee_Sprite);
    rig_.tap(at.x, at.y);
    rig_.step();
    EXPECT_FALSE(home->Pee_Sprite->isVisible());
    EXPECT_TRUE(home->Poo_Sprite->isVisible());
    EXPECT_EQ(coinsStored(), 520);
    EXPECT_EQ(home->Coin_Label->string(), "520");
    rig_.tap(at.x, at.y);
    rig_.step();
    EXPECT_FALSE(home->Poo_Sprite->isVisible());
    EXPECT_EQ(coinsStored(), 550);
    rig_.tap(at.x, at.y);   // nothing left to pay for
    rig_.advance(1);
    EXPECT_EQ(coinsStored(), 550);
}

// Pet 1 is current while the chooser shows pet 2. The choice is stored and input switched off at
// the tap itself; the home is replaced later.
TEST_F(ZubTouchTest, TappingTheOtherPetInTheChooserRebuildsTheHomeForIt) {
    auto* home = openPlayedHome(1, 2);
    tapOn(home->Zub_Chooser_Preview);
    EXPECT_EQ(store_->getInt("CURRENT_ZUB_NUMBER"), 2);
    EXPECT_FALSE(home->isTouchEnabled());
    EXPECT_FALSE(home->isKeypadEnabled());
    // At 0.4 s the old home must still run; the next 0.2 s carry the clock past the 0.5 s change.
    rig_.advance(0.4);
    EXPECT_EQ(this->home(), home);
    rig_.advance(0.2);
    auto* next = this->home();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, home);
    EXPECT_EQ(next->Zub_Number, 2);
    EXPECT_EQ(next->Lab_Shown_Zub, 2);
}

// In the 0.5 s before the new home no menu of the old one answers: neither the status-bar
// shortcuts nor the room arrows change the room, nor do the room menus act.
TEST_F(ZubTouchTest, NoMenuOfTheOldHomeAnswersWhileThePetSwitches) {
    // View 1 is the laboratory, so an unchanged view and title show that none of the four buttons
    // paged.
    auto* home = openPlayedHome(1, 2);
    tapOn(home->Zub_Chooser_Preview);
    for (engine::Node* button : std::initializer_list<engine::Node*>{home->Food_Button, home->Love_Button,
                                                                     home->Energy_Button, home->Next_View_Button}) {
        tapOn(button);
        rig_.step();
        EXPECT_EQ(home->Current_View, 1);
        EXPECT_EQ(title(), "LABORATORY");
    }
    for (engine::Menu* menu : {home->Zub_Id_Menu, home->Food_Bar_Menu, home->Star_Bar_Menu, home->Prev_View_Menu})
        EXPECT_FALSE(menu->isTouchEnabled());
    rig_.advance(0.5);
    ASSERT_NE(this->home(), home);
    EXPECT_EQ(this->home()->Zub_Number, 2);
}

// The box pays and takes the room away only when there is a gift popup to show and close.
TEST_F(ZubTouchTest, DailyGiftTapWaitsForTheGiftPopup) {
    // The two runs differ only in whether a popup exists. With one, the gift raises 500 coins to
    // 1500, the box moves off and the arrow menu slides from x 718 to 968; without one, each of
    // these stays as it was.
    for (bool popup : {false, true}) {
        SCOPED_TRACE(popup ? "with the popup" : "without the popup");
        auto* home = openPlayedHome();
        // The home builds its gift popup at 1.0 s; a home without one stands for a popup missing.
        if (popup)
            standInPanel(home->Gift_Panel);
        else
            home->Gift_Panel = nullptr;
        home->Give_Daily_Gift();
        rig_.advance(2);   // the box has landed
        // The landing place is noted before the tap, as the tap may send the box away.
        const engine::Vec2 landed = home->Daily_Gift_Sprite->position();
        tapOn(home->Daily_Gift_Sprite);
        rig_.advance(0.6);
        if (popup) {
            EXPECT_EQ(coinsStored(), 1500);
            EXPECT_EQ(home->Gift_Panel->position(), (engine::Vec2{0, 0}));
            EXPECT_NE(home->Daily_Gift_Sprite->position(), landed);
            EXPECT_FLOAT_EQ(home->Next_View_Menu->positionX(), 968);
            EXPECT_FALSE(home->Zub_Id_Menu->isTouchEnabled());
        } else {
            EXPECT_EQ(coinsStored(), 500);
            EXPECT_EQ(home->Daily_Gift_Sprite->position(), landed);
            EXPECT_FLOAT_EQ(home->Next_View_Menu->positionX(), 718);
            EXPECT_TRUE(home->Zub_Id_Menu->isTouchEnabled());
        }
    }
}

// Two separate guards are tried: first the shown pet is the current one, then a different pet is
// shown while room touches are off. The second tap would switch pets if the flag were ignored.
TEST_F(ZubTouchTest, TappingTheCurrentPetOrTappingUnderAPanelSwitchesNothing) {
    auto* home = openPlayedHome(1, 1);
    tapOn(home->Zub_Chooser_Preview);
    home->Lab_Shown_Zub = 2;
    home->Is_Room_Touch_On = false;   // a panel owns the screen
    tapOn(home->Zub_Chooser_Preview);
    rig_.advance(1);
    EXPECT_EQ(this->home(), home);
    EXPECT_EQ(store_->getInt("CURRENT_ZUB_NUMBER"), 1);
    EXPECT_TRUE(home->isTouchEnabled());
}

// A list scrolls with the finger between its limits, and its buttons stay at screen height 800.
TEST_F(ZubTouchTest, OpenListScrollsWithinItsLimitsAndKeepsItsButtonsInPlace) {
    auto* home = openPlayedHome();
    auto* list = standInPanel(home->Meals_Panel);
    list->setPosition(0, 0);
    // The close menu is a child of the list and would travel with it, so the scroll code has to
    // shift it the opposite way.
    auto* close = engine::Menu::create();
    list->addChild(close);
    home->Meals_Close_Menu = close;
    struct Drag {
        float from, to, wantY;
    };
    // The rows run on one list, each starting where the last ended: 0 + 200 = 200, then 200 - 200
    // = 0. A move past a limit is refused whole, not clamped: the third row leaves 0, not -10.
    const Drag drags[] = {{300, 500, 200}, {500, 300, 0}, {300, 200, 0} /* would pass -10 */, {20, 1000, 0} /* would pass 960 */};
    for (const Drag& drag : drags) {
        rig_.touchDown(0, 600, drag.from);
        rig_.touchMove(0, 600, drag.to);
        rig_.touchUp(0, 600, drag.to);
        rig_.step();
        EXPECT_FLOAT_EQ(list->positionY(), drag.wantY) << drag.from << " -> " << drag.to;
        // The list's height plus the menu's height inside it stays 800: with the list at 200 the
        // menu sits at 600.
        EXPECT_FLOAT_EQ(close->positionY(), 800 - drag.wantY);
    }
}

} // namespace

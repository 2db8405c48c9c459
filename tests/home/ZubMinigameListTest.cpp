// The game room's mini-game list: fourteen entries in two columns, the energy gate at 15, the
// interstitial request, the chosen game pushed over the home, an entry whose game is missing, the
// close button, and the not-enough-coins popup's CANCEL and GET IT.
#include "RoomsFixture.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Menu.h>

namespace {

class ZubMinigameListTest : public RoomsFixture {
protected:
    ZubPlayarea* openGameroom(float energy) {
        auto* home = openPlayedHome();
        home->Jump_To_View(2);
        rig_.advance(0.5);
        // Set last, once the half second after the jump has run, so the frames in between cannot
        // change the energy the test asked for.
        setEnergy(energy);
        return home;
    }
    // The bar the gate reads; the home reads the stored whole number back each frame.
    void setEnergy(float energy) {
        // The cast cuts the fraction off: 14.9 is stored as 14 while the meter gets 14.9, and both
        // lie below the gate of 15.
        store_->setInt("ZUB_1_ENERGY_PROGRESS", int(energy));
        home()->Set_Meter_Percentage(ZubPlayarea::Meter::Energy, energy);
    }
    bool listOpen() const { return ZubPlayarea::Is_Panel_Open(home()->Minigame_Panel); }
    // Looks through all calls recorded since the last clear, so it tells that the effect was
    // played, not when or how often.
    bool played(const std::string& effect) const {
        for (const auto& call : audio_->calls())
            if (call.op == "playEffect" && call.file == effect) return true;
        return false;
    }
    // A stand-in for the not-enough-coins popup with its two buttons, shown.
    void openNotEnoughCoins() {
        auto* home = this->home();
        auto* popup = standInPanel(home->Not_Enough_Coins_Popup);
        popup->setPosition(0, 0);
        // Touch is switched on so that the later isSwallowing check can see the action switch it
        // off.
        popup->Switch_On_Touch();
        home->Nec_Play_Button = engine::MenuItem::create();
        home->Nec_Close_Button = engine::MenuItem::create();
        popup->addChild(engine::Menu::create(home->Nec_Play_Button, home->Nec_Close_Button));
    }
};

} // namespace

TEST_F(ZubMinigameListTest, FourteenEntriesInTwoColumnsWaitBelowTheScreen) {
    auto* home = openPlayedHome();
    ASSERT_NE(home->Minigame_Panel, nullptr);
    EXPECT_EQ(home->Minigame_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_EQ(home->Minigame_Panel->zOrder(), 12);
    EXPECT_NE(home->Minigame_Batch_Node, nullptr);
    EXPECT_EQ(home->Minigame_Batch_Node->childrenCount(), 0u);
    // Entries count from 0 and fill row by row: x is 220 for even and 540 for odd numbers, and
    // each row lies 260 lower. Entry 5 is in row 2, so its y is 640 - 2 * 260 = 120; entry 12 is
    // in row 6, at 640 - 1560 = -920.
    const std::tuple<int, float, float> placed[] = {{0, 220, 640}, {1, 540, 640}, {5, 540, 120}, {12, 220, -920}, {13, 540, -920}};
    for (auto [i, x, y] : placed) EXPECT_EQ(home->Minigame_Menus[i]->position(), (engine::Vec2{x, y})) << i;
    EXPECT_EQ(home->Minigame_Close_Menu->position(), (engine::Vec2{700, 800}));
}

TEST_F(ZubMinigameListTest, TheListOpensFromFifteenEnergyAndIsRefusedBelow) {
    // 15 itself must open the list. The refused case runs first, so no request made by an opened
    // list can be mistaken for its own.
    const std::pair<float, bool> cases[] = {{14.9f, false}, {15, true}, {80, true}};
    for (auto [energy, opens] : cases) {
        SCOPED_TRACE(energy);
        auto* home = openGameroom(energy);
        audio_->clear();
        tapOn(home->Minigame_Open_Button);
        EXPECT_EQ(listOpen(), opens);
        // If the home has no Dim_Overlay the expected value is false even when the list opens.
        EXPECT_EQ(ZubPlayarea::Is_Panel_Open(home->Dim_Overlay), opens && home->Dim_Overlay);
        EXPECT_EQ(played("When removes tongue.ogg"), !opens);
        EXPECT_EQ(played("MINI GAME LEVEL.ogg"), opens);
        EXPECT_EQ(title(), opens ? "MINI GAMES" : "GAME ROOM");
        EXPECT_EQ(home->Is_Room_Touch_On, !opens);
        EXPECT_EQ(home->Gameroom_Next_Menu->isTouchEnabled(), !opens);
        const bool asked = !device_.openedURLs().empty() && device_.openedURLs().back().rfind("admob", 0) == 0;
        EXPECT_EQ(asked, opens);
    }
}

TEST_F(ZubMinigameListTest, ARunningActivityKeepsTheListShutWithoutASound) {
    auto* home = openGameroom(80);
    home->Is_Rope_Game_On = true;
    audio_->clear();
    // Called directly with plenty of energy, so only the running activity can be the reason for
    // the refusal. Unlike the energy refusal, it plays no effect.
    home->MiniGame_Button_Action_Gameroom(home->Minigame_Open_Button);
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(audio_->count("playEffect"), 0u);
}

TEST_F(ZubMinigameListTest, CloseButtonParksTheListAndGivesTheRoomBack) {
    auto* home = openGameroom(80);
    tapOn(home->Minigame_Open_Button);
    ASSERT_TRUE(listOpen());
    tapOn(home->Minigame_Close_Button);
    EXPECT_FALSE(listOpen());
    EXPECT_TRUE(played("close button.ogg"));
    EXPECT_EQ(title(), "GAME ROOM");
    EXPECT_TRUE(home->Is_Room_Touch_On);
    EXPECT_TRUE(home->Gameroom_Next_Menu->isTouchEnabled());
    EXPECT_TRUE(home->Minigame_Open_Menu->isTouchEnabled());
}

TEST_F(ZubMinigameListTest, AnEntryPushesItsGameOverTheHome) {
    auto* home = openGameroom(80);
    tapOn(home->Minigame_Open_Button);
    tapOn(home->Minigame_Buttons[5]);
    rig_.step();
    EXPECT_EQ(rig_.director().sceneCount(), 2u);
    EXPECT_EQ(engine::className(*rig_.runningScene()->children().front()), "Teddy_Attack");
    EXPECT_EQ(store_->getInt("ZUB_1_ENERGY_PROGRESS"), 80);  // entering costs nothing
    rig_.back();
    rig_.step();
    // The same pointer shows that the home was kept under the game and not built again.
    EXPECT_EQ(this->home(), home);
    EXPECT_TRUE(listOpen());  // the list stayed open underneath
}

TEST_F(ZubMinigameListTest, AnEntryWithoutItsGameLogsOneLineAndTheListStaysOpen) {
    const auto registered = minigame::Find_Scene_Factory(2);
    minigame::Register_Scene_Factory(2, nullptr);
    auto* home = openGameroom(80);
    tapOn(home->Minigame_Open_Button);
    // Counted after the list is open, so only lines logged by choosing the entry are compared.
    const auto lines = rig_.logLines().size();
    tapOn(home->Minigame_Buttons[2]);
    rig_.step();
    // Put back before the checks, because a failing ASSERT leaves the test at once and the empty
    // entry would stay registered for later tests.
    minigame::Register_Scene_Factory(2, registered);
    EXPECT_EQ(rig_.director().sceneCount(), 1u);
    EXPECT_TRUE(listOpen());
    ASSERT_EQ(rig_.logLines().size(), lines + 1);
    // The log counts games from 1, so entry 2 is reported as 3.
    EXPECT_NE(rig_.logLines().back().find("Mini-game 3 is not built yet"), std::string::npos);
}

TEST_F(ZubMinigameListTest, ChoosingWithLowEnergyRefusesAndClosesTheList) {
    auto* home = openGameroom(80);
    tapOn(home->Minigame_Open_Button);
    // Lowered only after the list has opened, which shows that the gate is checked again when a
    // game is chosen.
    setEnergy(10);
    tapOn(home->Minigame_Buttons[5]);
    rig_.step();
    EXPECT_EQ(rig_.director().sceneCount(), 1u);
    EXPECT_FALSE(listOpen());
    EXPECT_TRUE(played("When removes tongue.ogg"));
}

TEST_F(ZubMinigameListTest, NotEnoughCoinsCancelOnlyClosesThePopup) {
    // With 80 energy the list could open, so finding it shut at the end is due to CANCEL and not
    // to the gate.
    auto* home = openGameroom(80);
    openNotEnoughCoins();
    home->Not_Enough_Coins_Popup_Action(home->Nec_Close_Button);
    EXPECT_FALSE(ZubPlayarea::Is_Panel_Open(home->Not_Enough_Coins_Popup));
    EXPECT_FALSE(home->Not_Enough_Coins_Popup->isSwallowing());
    EXPECT_TRUE(played("menu box button.ogg"));
    EXPECT_FALSE(listOpen());
}

TEST_F(ZubMinigameListTest, GetItClosesTheKitchenPagesAndOpensTheListWhenThePetHasTheEnergy) {
    // The kitchen pages close in both cases; only the list depends on the energy. The 80 case
    // comes first, so the refusal sound of the 10 case cannot be among the calls it checks.
    for (float energy : {80.0f, 10.0f}) {
        SCOPED_TRACE(energy);
        auto* home = openPlayedHome();
        home->Jump_To_View(4);
        rig_.advance(0.5);
        setEnergy(energy);
        auto* menu = standInPanel(home->Food_Menu_Panel);
        auto* meals = standInPanel(home->Meals_Panel);
        meals->setPosition(0, 0);
        openNotEnoughCoins();
        home->Not_Enough_Coins_Popup_Action(home->Nec_Play_Button);
        EXPECT_FALSE(ZubPlayarea::Is_Panel_Open(home->Not_Enough_Coins_Popup));
        EXPECT_FALSE(ZubPlayarea::Is_Panel_Open(meals));
        EXPECT_FALSE(ZubPlayarea::Is_Panel_Open(menu));
        EXPECT_EQ(listOpen(), energy >= 15);
        EXPECT_EQ(played("When removes tongue.ogg"), energy < 15);
    }
}

TEST_F(ZubMinigameListTest, GetItFromTheClosetClosesItAndOpensTheList) {
    auto* home = openPlayedHome();
    home->Jump_To_View(3);
    rig_.advance(0.5);
    setEnergy(80);
    tapOn(home->Closet_Open_Button);
    rig_.advance(0.3);
    ASSERT_GT(home->Closet_State, 0);
    ASSERT_TRUE(ZubPlayarea::Is_Panel_Open(home->Closet_Panel));
    openNotEnoughCoins();
    home->Not_Enough_Coins_Popup_Action(home->Nec_Play_Button);
    // Gives the closet time to finish closing before its state is read.
    rig_.advance(0.3);
    EXPECT_EQ(home->Closet_State, 0);
    EXPECT_FALSE(ZubPlayarea::Is_Panel_Open(home->Closet_Panel));
    EXPECT_TRUE(listOpen());
    // The list's title must be the one left standing, not one set by closing the closet.
    EXPECT_EQ(title(), "MINI GAMES");
}

// The bedroom: sleep with the lamp, the menu with its settings and tutorial, and the gift's buttons.
#include "PlayFixture.h"

#include "home/SoundSwitches.h"

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/ProgressTimer.h>
#include <engine/ScaleActions.h>

namespace {

class ZubBedroomTest : public PlayFixture {
protected:
    void SetUp() override {
        openPet();
        showRoom(3);
    }
    // The switches live for the process: every test starts with both on.
    void TearDown() override { isMusicOn = isSoundOn = true; }
    float energy() const { return home()->Meter_Percentage(ZubPlayarea::Meter::Energy); }
    void setEnergy(float value) {
        home()->Set_Meter_Percentage(ZubPlayarea::Meter::Energy, value);
        store_->setInt("ZUB_1_ENERGY_PROGRESS", int(value));
    }
    engine::Node* eyelid() const { return home()->Zub_Part_Sprites[14]; }
    std::string eyelidFrame() const {
        auto* frame = static_cast<engine::Sprite*>(eyelid())->displayFrame();
        return frame ? frame->name() : "";
    }
};

// Half a percent a second: from 0 the bar is full after 200 s; from 99.6 it stays, as one more
// step would pass 100. Only the bar fills while asleep; waking stores what it reached.
TEST_F(ZubBedroomTest, SleepRefillsTheEnergyBarHalfAPercentASecond) {
    struct Case {
        float from;
        double seconds;
        float to;
    };
    for (const Case c : {Case{0, 200.5, 100}, Case{0, 10.5, 5}, Case{99.6f, 5.5, 99.6f}}) {
        SCOPED_TRACE(c.from);
        setEnergy(c.from);
        tapOn(home()->Lamp_Button);
        ASSERT_TRUE(home()->Is_Sleeping);
        rig_.advance(c.seconds);
        EXPECT_NEAR(energy(), c.to, 1e-3);
        tapOn(home()->Lamp_Button);
        EXPECT_FALSE(home()->Is_Sleeping);
        EXPECT_EQ(stored("ZUB_1_ENERGY_PROGRESS"), int(c.to));
        EXPECT_FLOAT_EQ(home()->Energy_Value, energy());
        rig_.advance(1.5);
        EXPECT_FLOAT_EQ(energy(), float(int(c.to))) << "awake, the bar shows the energy stored";
    }
}

TEST_F(ZubBedroomTest, TheLampDarkensTheRoomClosesTheEyesAndAsksForAnAdvert) {
    auto* home = this->home();
    tapOn(home->Lamp_Button);
    EXPECT_EQ(home->Night_Overlay->opacity(), 127);
    ASSERT_EQ(device_.openedURLs().size(), 1u);
    EXPECT_EQ(device_.openedURLs()[0].rfind("admob", 0), 0u);
    rig_.advance(1);
    EXPECT_EQ(eyelidFrame(), "Zub_EyeAnim_5.png");
    // Breathing slowly, forever: still scaling long after a breath of 4 s.
    rig_.advance(9.1);
    EXPECT_GT(home->Zub_Part_Sprites[0]->numberOfRunningActions(), 0u);
    EXPECT_EQ(eyelidFrame(), "Zub_EyeAnim_5.png") << "no blinking while asleep";

    // Paging away wakes the pet: eyes open, the room light again, the energy stored.
    tapNext();
    rig_.advance(1);
    EXPECT_FALSE(home->Is_Sleeping);
    EXPECT_EQ(home->Night_Overlay->opacity(), 0);
    EXPECT_EQ(eyelidFrame(), "Zub_EyeAnim_0.png");
    EXPECT_EQ(stored("ZUB_1_ENERGY_PROGRESS"), 65);
}

TEST_F(ZubBedroomTest, TheLampDoesNothingWhileTheClosetOrTheDecorationPanelIsOpen) {
    auto* home = this->home();
    for (int* state : {&home->Closet_State, &home->Decor_Panel_Level}) {
        *state = 1;
        home->Night_Lamp_Button_Action_Bedroom(nullptr);
        EXPECT_FALSE(home->Is_Sleeping);
        *state = 0;
    }
}

// The 7 s pulse starts the lamp pulsing with the energy icons; the frame update, which stops the
// icons once energy is above 15, calms the lamp too.
TEST_F(ZubBedroomTest, TheLampStopsPulsingOnceEnergyIsAbove15) {
    auto* home = this->home();
    setEnergy(10);
    home->Apply_Scale_Effect();
    ASSERT_GT(home->Lamp_Button->numberOfRunningActions(), 0u);
    rig_.advance(0.2);
    setEnergy(40);
    rig_.step();
    EXPECT_EQ(home->Lamp_Button->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(home->Lamp_Button->scaleX(), 1);
    rig_.advance(7.1);
    EXPECT_EQ(home->Lamp_Button->numberOfRunningActions(), 0u);
}

TEST_F(ZubBedroomTest, TheMenuWakesThePetAndStaysShutWhileTheClosetIsOpen) {
    auto* home = this->home();
    tapOn(home->Lamp_Button);
    tapOn(home->Bedroom_Menu_Open_Button);
    rig_.advance(0.2);
    EXPECT_FALSE(home->Is_Sleeping);
    EXPECT_EQ(home->Bedroom_Menu_Panel->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(title(), "MENU");
    EXPECT_FALSE(home->Is_Room_Touch_On);
    tapOn(home->Bedroom_Menu_Close_Button);
    EXPECT_EQ(home->Bedroom_Menu_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_TRUE(home->Is_Room_Touch_On);
    EXPECT_EQ(title(), "BEDROOM");

    home->Closet_State = 1;
    tapOn(home->Bedroom_Menu_Open_Button);
    rig_.advance(0.2);
    EXPECT_EQ(home->Bedroom_Menu_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_FALSE(home->Lamp_Menu->isTouchEnabled());
}

// Eight pages, forward only; NEXT goes on page 8 and is back at the next opening. While the
// tutorial is open only its own buttons respond.
TEST_F(ZubBedroomTest, TheTutorialPagesToEightAndHoldsTheRoomUntilClosed) {
    auto* home = this->home();
    tapOn(home->Bedroom_Menu_Open_Button);
    rig_.advance(0.2);
    tapOn(home->Tutorial_Open_Button);
    rig_.advance(0.25);
    EXPECT_EQ(home->Tutorial_Panel->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(home->Tutorial_Page, 1);
    for (int page = 2; page <= 8; ++page) {
        tapOn(home->Tutorial_Next_Button);
        EXPECT_EQ(home->Tutorial_Page, page);
        EXPECT_EQ(pictureOf(home->Tutorial_Picture_Sprite), "Zub_tuts0" + std::to_string(page) + ".png");
        // English texts are bitmap-font labels; only that label exists.
        ASSERT_EQ(home->Tutorial_Text_Label_TTF, nullptr);
        EXPECT_EQ(home->Tutorial_Text_Label_BMF->string(), home->Get_Tutorial_Text(page));
    }
    EXPECT_FALSE(home->Tutorial_Next_Menu->isVisible());
    // Nothing under it can be used: not even the status bar's shortcut to the game room.
    tapOn(home->Love_Button);
    rig_.step();
    EXPECT_EQ(home->Current_View, 3);
    EXPECT_EQ(home->Tutorial_Panel->position(), (engine::Vec2{0, 0}));

    tapOn(home->Tutorial_Prev_Button);
    rig_.advance(0.25);
    EXPECT_EQ(home->Tutorial_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_EQ(home->Bedroom_Menu_Panel->position(), (engine::Vec2{0, 0}));
    tapOn(home->Tutorial_Open_Button);
    rig_.advance(0.25);
    EXPECT_EQ(home->Tutorial_Page, 1);
    EXPECT_TRUE(home->Tutorial_Next_Menu->isVisible());

    tapOn(home->Tutorial_Close_Button);
    rig_.advance(0.25);
    EXPECT_EQ(home->Tutorial_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_TRUE(home->Is_Room_Touch_On);
    EXPECT_EQ(title(), "BEDROOM");
    tapOn(home->Lamp_Button);
    EXPECT_TRUE(home->Is_Sleeping);
}

TEST_F(ZubBedroomTest, TheSwitchesTurnMusicAndSoundOffAndOnAgain) {
    auto* home = this->home();
    tapOn(home->Bedroom_Menu_Open_Button);
    rig_.advance(0.2);
    tapOn(home->Setting_Open_Button);
    EXPECT_EQ(home->Settings_Panel->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(title(), "SETTINGS");
    auto picture = [](engine::MenuItem* item) {
        return pictureOf(static_cast<engine::Sprite*>(static_cast<engine::MenuItemSprite*>(item)->normalImage()));
    };
    EXPECT_EQ(picture(home->Music_Toggle_Button), "Zub_Empty_btn_Setting_On .png");

    tapOn(home->Music_Toggle_Button);
    EXPECT_FALSE(isMusicOn);
    EXPECT_FLOAT_EQ(audio_->musicVolume(), 0);
    EXPECT_EQ(picture(home->Music_Toggle_Button), "Zub_Empty_btn_Setting_Off.png");
    tapOn(home->Sound_Toggle_Button);
    EXPECT_FALSE(isSoundOn);
    EXPECT_FLOAT_EQ(audio_->effectsVolume(), 0);

    // A home built now shows the switches as they are.
    auto* next = openHome();
    rig_.advance(1.1);
    EXPECT_EQ(picture(next->Music_Toggle_Button), "Zub_Empty_btn_Setting_Off.png");
    EXPECT_EQ(picture(next->Sound_Toggle_Button), "Zub_Empty_btn_Setting_Off.png");
    next->Menu_Setting_Action(next->Music_Toggle_Button);
    next->Menu_Setting_Action(next->Sound_Toggle_Button);
    EXPECT_TRUE(isMusicOn && isSoundOn);
    EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio_->effectsVolume(), 1);
    EXPECT_EQ(picture(next->Music_Toggle_Button), "Zub_Empty_btn_Setting_On .png");
}

TEST_F(ZubBedroomTest, SettingsBackLeadsToTheMenuAndCloseToTheRoom) {
    auto* home = this->home();
    home->Menu_Button_Action_Bedroom(nullptr);
    home->Setting_Open_Action(nullptr);
    tapOn(home->Setting_Back_Button);
    rig_.advance(0.25);
    EXPECT_EQ(home->Settings_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_EQ(home->Bedroom_Menu_Panel->position(), (engine::Vec2{0, 0}));
    tapOn(home->Setting_Open_Button);
    tapOn(home->Setting_Close_Button);
    EXPECT_EQ(home->Settings_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_TRUE(home->Is_Room_Touch_On);
    EXPECT_TRUE(home->Lamp_Menu->isTouchEnabled());
}

// USE IT celebrates the coins already added with three coin rewards; LATER only closes.
TEST_F(ZubBedroomTest, TheGiftButtonsCloseThePopupOnlyUseItWithCoins) {
    auto* home = this->home();
    standInPanel(home->Gift_Panel)->setPosition(0, 0);
    home->Use_Gift_Later_Action(nullptr);
    EXPECT_EQ(home->Gift_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_EQ(played("borrowing any material.ogg"), 0u);
    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 60);

    home->Gift_Panel->setPosition(0, 0);
    home->Use_Gift_Action(nullptr);
    EXPECT_EQ(home->Gift_Panel->position(), (engine::Vec2{0, -1024}));
    EXPECT_EQ(played("borrowing any material.ogg"), 3u);
    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), 63);
    EXPECT_EQ(stored("ZUB_1_FOOD_PROGRESS"), 54);
    EXPECT_EQ(home->Next_View_Menu->position(), (engine::Vec2{718, 512}));
}

} // namespace

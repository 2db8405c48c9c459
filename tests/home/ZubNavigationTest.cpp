/*
 * Moves between the home's five rooms by tapping the arrows and the meter shortcuts, then compares
 * the room number the home keeps, the room seen on the canvas and the title. Each test starts from
 * a home that SetUp has opened in the laboratory, room 1, and drives game time by hand through
 * rig_. An arrow starts a timed slide that ignores further arrow taps, so time must pass before
 * the next one; a shortcut jumps within a frame. The later tests open panels first, because
 * paging, shortcuts and panels all switch the same menus and room touches.
 */
#include "RoomsFixture.h"

#include "home/SwellingLayer.h"

#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>

namespace {

class ZubNavigationTest : public RoomsFixture {
protected:
    void SetUp() override { openPlayedHome(); }
    // Lets a slide of 0.2 s finish.
    void settle() { rig_.advance(0.25); }
};

// Indexed by room number. Rooms count from 1, so entry 0 only fills the place and is not looked
// up.
const char* const kTitles[] = {"", "LABORATORY", "GAME ROOM", "BEDROOM", "KITCHEN", "BATHROOM"};

TEST_F(ZubNavigationTest, ArrowsPageThroughAllRoomsBothWaysAndWrapAround) {
    struct Step {
        bool next;
        int room;
    };
    // From room 1, five taps forward end at 1 again, and six taps back pass the wrap from 1 to 5
    // twice, at the start and at the end.
    const Step steps[] = {{true, 2},  {true, 3},  {true, 4},  {true, 5},  {true, 1},  // bathroom -> laboratory
                          {false, 5}, {false, 4}, {false, 3}, {false, 2}, {false, 1}, {false, 5}};
    for (const Step& step : steps) {
        step.next ? tapNext() : tapPrev();
        // Without this wait the next tap would fall inside the slide and be ignored, leaving every
        // later step one room behind.
        settle();
        SCOPED_TRACE(std::string(step.next ? "next to " : "previous to ") + kTitles[step.room]);
        EXPECT_EQ(home()->Current_View, step.room);
        EXPECT_EQ(roomOnScreen(), step.room);
        EXPECT_EQ(title(), kTitles[step.room]);
    }
}

TEST_F(ZubNavigationTest, SecondTapDuringASlideDoesNothing) {
    tapNext();
    // Half of the 0.2 s slide, so both taps below arrive while the first one is still moving the
    // rooms.
    rig_.advance(0.1);
    tapNext();
    tapPrev();
    settle();
    EXPECT_EQ(home()->Current_View, 2);
    EXPECT_EQ(roomOnScreen(), 2);
    tapNext();   // the slide is over: paging works again
    settle();
    EXPECT_EQ(roomOnScreen(), 3);
}

TEST_F(ZubNavigationTest, PagingAwayFromTheGameRoomStopsItsActivities) {
    tapNext();
    settle();
    // The local variable hides the fixture's method of the same name, so the call needs this-> to
    // compile.
    auto* home = this->home();
    // As the activities leave them while they run.
    home->Is_Ball_Game_On = home->Is_Rope_Game_On = home->Is_Jump_Game_On = true;
    home->Rope_Sprite->setVisible(true);
    // The move lasts 5 s, far longer than settle() waits. A count of zero running actions below
    // therefore means it was stopped, not that it ran out.
    home->Rope_Sprite->runAction(engine::MoveBy::create(5, {0, 300}));
    home->Trampoline_Sprite->setVisible(true);
    auto* ball = engine::Sprite::create();
    home->addChild(ball, 3, 20);
    tapNext();
    settle();
    EXPECT_FALSE(home->Is_Ball_Game_On || home->Is_Rope_Game_On || home->Is_Jump_Game_On);
    EXPECT_FALSE(ball->isVisible());
    EXPECT_FALSE(home->Rope_Sprite->isVisible());
    EXPECT_EQ(home->Rope_Sprite->numberOfRunningActions(), 0u);
    EXPECT_FALSE(home->Trampoline_Sprite->isVisible());
}

TEST_F(ZubNavigationTest, PagingFadesVisibleSoapBubblesAndBringsTheRoomButtonsBack) {
    auto* home = this->home();
    // The two opacities lie on either side of what paging treats as visible: 200 fades to 0, while
    // 4 is left as it is.
    home->Soap_Bubbles[0]->setOpacity(200);
    home->Soap_Bubbles[1]->setOpacity(4);
    home->Hide_Buttons();
    tapPrev();
    rig_.advance(0.6);
    EXPECT_EQ(home->Soap_Bubbles[0]->opacity(), 0);
    EXPECT_EQ(home->Soap_Bubbles[1]->opacity(), 4);
    EXPECT_EQ(home->Next_View_Menu->position(), (engine::Vec2{718, 512}));
    EXPECT_EQ(home->Prev_View_Menu->position(), (engine::Vec2{50, 512}));
    EXPECT_EQ(home->Customize_Menu->position(), (engine::Vec2{84.612915f, -65.447449f}));
}

TEST_F(ZubNavigationTest, ShortcutsJumpStraightToTheirRooms) {
    struct Case {
        const char* meter;
        // A pointer to member lets the table name a button before any home is at hand; the loop
        // applies it to the current home.
        engine::MenuItem* ZubPlayarea::*button;
        int room;
    };
    // Starting from room 1, the order 4, 3, 2 makes each tap a real change of room.
    const Case cases[] = {{"food", &ZubPlayarea::Food_Button, 4},
                          {"energy", &ZubPlayarea::Energy_Button, 3},
                          {"love", &ZubPlayarea::Love_Button, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meter);
        tapOn(home()->*c.button);
        rig_.step();
        EXPECT_EQ(home()->Current_View, c.room);
        EXPECT_EQ(roomOnScreen(), c.room);
        EXPECT_EQ(title(), kTitles[c.room]);
        for (int view = 1; view <= 5; ++view) {
            if (view == c.room) continue;
            // Rooms not shown wait one canvas width, 768, to the left, whichever side a slide
            // would have brought them from.
            EXPECT_EQ(home()->Get_View(view)->position().x, -768) << view;
        }
    }
}

TEST_F(ZubNavigationTest, ShortcutToTheRoomShownLeavesOpenPanelsAlone) {
    auto* home = this->home();
    tapOn(home->Love_Button);   // to the game room
    rig_.step();
    auto* panel = standInPanel(home->Minigame_Panel);
    standInPanel(home->Dim_Overlay);
    // With a duration of 0 the panel needs no waiting time before the next tap.
    home->Open_Panel(panel, 0);
    tapOn(home->Love_Button);
    rig_.step();
    EXPECT_EQ(panel->position(), (engine::Vec2{0, 0}));
    // Closing a panel turns room touches back on, so the flag still being off shows that the
    // second tap closed nothing.
    EXPECT_FALSE(home->Is_Room_Touch_On);
}

// A shortcut during a slide must not let the slide carry a room on past the jump, and it must
// leave the room as usable as closing a panel does.
TEST_F(ZubNavigationTest, ShortcutMidSlideLeavesAUsableRoom) {
    auto* home = this->home();
    auto* tutorial = standInPanel(home->Tutorial_Panel);
    standInPanel(home->Dim_Overlay);
    home->Open_Panel(tutorial, 0.2f);
    // No frame has run since Open_Panel, so the swallowing and the disabled menus come from the
    // call itself and not from the end of its 0.2 s move.
    EXPECT_TRUE(tutorial->isSwallowing());
    EXPECT_FALSE(home->Zub_Chooser_Next_Menu->isTouchEnabled());
    // Under the swallowing tutorial only a call can reach the arrows and shortcuts, as the
    // not-enough-coins popup's buttons do.
    home->Next_Button_Action_Playarea(nullptr);
    // A quarter of the way into the slide from the laboratory to the game room.
    rig_.advance(0.05);
    home->Zub_Food_Menu_Action(nullptr);
    // Longer than what remains of both the slide and the panel's opening move. If either were
    // still running, it would have shifted a room or the panel by now.
    rig_.advance(0.5);
    EXPECT_EQ(roomOnScreen(), 4);
    EXPECT_EQ(home->Gameroom_View->position(), (engine::Vec2{-768, 0}));
    // The resting place of a closed panel, the same one Close_Panel leads to in the last test.
    EXPECT_EQ(tutorial->position(), (engine::Vec2{0, -1024}));
    EXPECT_FALSE(tutorial->isSwallowing());
    EXPECT_EQ(home->Dim_Overlay->position(), (engine::Vec2{0, -1024}));
    EXPECT_TRUE(home->Is_Room_Touch_On);
    for (auto* menu : {home->Zub_Chooser_Next_Menu, home->Zub_Chooser_Prev_Menu, home->Kitchen_Food_Menu,
                       home->Lamp_Menu, home->Potion_Shop_Open_Menu})
        EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_EQ(home->Save_Photo_Menu->position(), (engine::Vec2{688.574097f, -65.447449f}));
    EXPECT_EQ(home->View_Title_Panel->position(), (engine::Vec2{383.081482f, -29.618835f}));
    // And the player can page on from there.
    tapNext();
    settle();
    EXPECT_EQ(roomOnScreen(), 5);
}

TEST_F(ZubNavigationTest, PanelsSwitchTheChooserArrowsWithTheOtherRoomMenus) {
    auto* home = this->home();
    auto* card = standInPanel(home->Zub_Id_Panel);
    standInPanel(home->Dim_Overlay);
    home->Open_Panel(card, 0.15f);
    rig_.advance(0.2);
    EXPECT_EQ(card->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(home->Dim_Overlay->position(), (engine::Vec2{0, 0}));
    for (auto* menu : {home->Zub_Id_Menu, home->Zub_Chooser_Next_Menu, home->Zub_Chooser_Prev_Menu,
                       home->Minigame_Open_Menu, home->Food_Next_Menu})
        EXPECT_FALSE(menu->isTouchEnabled());
    // Each arrow leaves by 250 to its own side: the next arrow from 718 to 968, the previous one
    // from 50 to -200.
    EXPECT_EQ(home->Next_View_Menu->positionX(), 968);
    EXPECT_EQ(home->Prev_View_Menu->positionX(), -200);
    EXPECT_EQ(home->Save_Photo_Menu->positionY(), 500);

    home->Close_Panel(card, 0.15f);
    rig_.advance(0.2);
    EXPECT_EQ(card->position(), (engine::Vec2{0, -1024}));
    EXPECT_TRUE(home->Zub_Chooser_Next_Menu->isTouchEnabled());
    EXPECT_TRUE(home->Zub_Chooser_Prev_Menu->isTouchEnabled());
    EXPECT_TRUE(home->Is_Room_Touch_On);
    EXPECT_EQ(title(), "LABORATORY");
}

} // namespace

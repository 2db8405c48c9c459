// What the bedroom's panels do: the menu opens over the room (waking the pet first) and leads to
// the settings or the tutorial; the settings switch music and sound; the tutorial pages forward
// through eight pictures; their back buttons return to the menu, their close buttons to the room.
#include "home/SoundSwitches.h"
#include "home/SwellingLayer.h"
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>

namespace {

// Pages run from 1 to 8, matching the picture names Zub_tuts01.png to Zub_tuts08.png.
constexpr int kLastPage = 8;
constexpr float kMusicVolume = 0.3f;
const engine::Vec2 kShown{0, 0};
// One full screen height separates the two positions, so a parked 1024-unit panel lies wholly
// below the visible area.
const engine::Vec2 kParked{0, -1024};

engine::Audio& audio() { return engine::Director::get().audio(); }
void play(const char* sound) { audio().playEffect(sound); }

} // namespace

namespace {
// Used in pairs: opening the menu turns the room's three buttons off, and the ways back to the
// room turn them on. A menu that does not exist yet is skipped.
void setBedroomMenusTouch(ZubPlayarea& home, bool on) {
    for (auto* menu : {home.Closet_Open_Menu, home.Lamp_Menu, home.Bedroom_Menu_Open_Menu})
        if (menu) menu->setTouchEnabled(on);
}
} // namespace

// --- Bedroom menu ---------------------------------------------------------------------------------

void ZubPlayarea::Menu_Button_Action_Bedroom(engine::Ref*) {
    // Also the way back from the settings and the tutorial, which call it with nullptr; the sender
    // is not used. The pet is woken before the panel slides in, and closing the menu does not put
    // it back to sleep.
    play("menu box button.ogg");
    setBedroomMenusTouch(*this, false);
    if (Is_Sleeping) Wake_Up_Zub();
    if (Closet_State != 0 || !Bedroom_Menu_Panel) return;
    zubnodes::slideTo(Bedroom_Menu_Panel, kShown, 0.15f);
    zubnodes::slideTo(Dim_Overlay, kShown, 0.15f);
    Hide_Buttons();
    Set_View_Title(QuvMultiLanguageString("MENU"));
    Is_Room_Touch_On = false;
}

// Undoes what opening the menu did, and serves both the close button and the back key. The title
// is worked out again from Current_View, since opening the menu replaced it with its own.
void ZubPlayarea::Close_Menu_Action_Bedroom() {
    play("close button.ogg");
    Is_Room_Touch_On = true;
    Enable_Button_Touches();
    Set_View_Title(Get_View_Name(Current_View));
    setBedroomMenusTouch(*this, true);
    zubnodes::placeAt(Bedroom_Menu_Panel, kParked);
    zubnodes::placeAt(Dim_Overlay, kParked);
    Show_Buttons();
    Show_View_Display_Panel();
}

void ZubPlayarea::Share_Open_Action(engine::Ref*) {}

// --- Settings -------------------------------------------------------------------------------------

void ZubPlayarea::Setting_Open_Action(engine::Ref*) {
    // Swaps one panel for the other at once, without sliding. The room's buttons were already
    // hidden when the menu opened, so that is not repeated here.
    play("setting button.ogg");
    Is_Room_Touch_On = false;
    zubnodes::placeAt(Bedroom_Menu_Panel, kParked);
    zubnodes::placeAt(Dim_Overlay, kShown);
    zubnodes::placeAt(Settings_Panel, kShown);
    Set_View_Title(QuvMultiLanguageString("SETTING"));
}

// Leads straight to the room, not through the menu, so it has to restore room touch, the menus,
// the title and the buttons itself.
void ZubPlayarea::Close_Setting_Action(engine::Ref*) {
    play("close button.ogg");
    Is_Room_Touch_On = true;
    setBedroomMenusTouch(*this, true);
    zubnodes::placeAt(Settings_Panel, kParked);
    zubnodes::placeAt(Dim_Overlay, kParked);
    Set_View_Title(Get_View_Name(Current_View));
    Show_Buttons();
}

// The settings slide down in 0.2 s while the menu comes up in 0.15 s. The menu's title, shade and
// touch state are left to Menu_Button_Action_Bedroom.
void ZubPlayarea::Back_Setting_Action() {
    play("NEXT PREV BTW.ogg");
    zubnodes::slideTo(Settings_Panel, kParked, 0.2f);
    Menu_Button_Action_Bedroom(nullptr);
}

// One handler serves both switches and tells them apart by comparing the sender with the stored
// buttons; the null test keeps an empty sender from matching a button that is not built. With
// music on, a tap sets isMusicOn to false, the volume to 0 and the picture to the one for false.
void ZubPlayarea::Menu_Setting_Action(engine::Ref* sender) {
    bool* state = nullptr;
    if (sender && sender == Music_Toggle_Button) {
        state = &isMusicOn;
        isMusicOn = !isMusicOn;
        audio().setMusicVolume(isMusicOn ? kMusicVolume : 0);
    } else if (sender && sender == Sound_Toggle_Button) {
        state = &isSoundOn;
        isSoundOn = !isSoundOn;
        audio().setEffectsVolume(isSoundOn ? 1 : 0);
    }
    if (!state) return;
    // The setting has already changed here; if the new picture cannot be made, just the old
    // picture stays.
    if (auto* button = dynamic_cast<engine::MenuItemSprite*>(sender))
        if (auto* picture = engine::Sprite::create(Setting_Switch_Picture(*state))) button->setNormalImage(picture);
}

// --- Tutorial ---------------------------------------------------------------------------------------

void ZubPlayarea::Show_Tutorial_Page(int page) {
    // Must stay within 1 to 8, as the number goes straight into the picture name: page 3 loads
    // Zub_tuts03.png. The stored page is what Tutorial_Action_Next counts on from.
    Tutorial_Page = page;
    if (Tutorial_Picture_Sprite) Tutorial_Picture_Sprite->setImage(engine::format("Zub_tuts0%d.png", page));
    const std::string text = Get_Tutorial_Text(page);
    // The same test decided which of the two labels was built, so the text goes to the one that
    // exists.
    if (Check_Multi_Lang()) {
        if (Tutorial_Text_Label_TTF) Tutorial_Text_Label_TTF->setString(text);
    } else if (Tutorial_Text_Label_BMF) {
        Tutorial_Text_Label_BMF->setString(text);
    }
}

void ZubPlayarea::Tutorial_Open_Action(engine::Ref*) {
    if (!Tutorial_Panel) return;
    play("menu box button.ogg");
    // An earlier reading may have ended on the last page, which hides this menu.
    if (Tutorial_Next_Menu) Tutorial_Next_Menu->setVisible(true);
    Show_Tutorial_Page(1);
    Hide_Buttons();
    Hide_View_Display_Panel();
    zubnodes::slideTo(Bedroom_Menu_Panel, kParked, 0.2f);
    zubnodes::slideTo(Tutorial_Panel, kShown, 0.2f);
    // Whatever closes the tutorial has to switch this off again, as the back, close and
    // leave-to-title paths do.
    Tutorial_Panel->Switch_On_Touch();
}

void ZubPlayarea::Tutorial_Action_Next(engine::Ref*) {
    play("NEXT PREV BTW.ogg");
    // Page 6 goes on to 7; page 7 shows 8 and hides the next button. A further call on page 8
    // stays on 8, so the count cannot run past the last picture.
    if (Tutorial_Page >= kLastPage - 1) {
        if (Tutorial_Next_Menu) Tutorial_Next_Menu->setVisible(false);
        Show_Tutorial_Page(kLastPage);
    } else {
        Show_Tutorial_Page(Tutorial_Page + 1);
    }
}

// Despite the name it does not turn back a page: from whichever page is showing, it leaves the
// tutorial and reopens the menu. The back key uses it too.
void ZubPlayarea::Tutorial_Action_Prev() {
    play("NEXT PREV BTW.ogg");
    zubnodes::slideTo(Tutorial_Panel, kParked, 0.2f);
    if (Tutorial_Panel) Tutorial_Panel->Switch_Off_Touch();
    Show_View_Display_Panel();
    Menu_Button_Action_Bedroom(nullptr);
}

// Goes to the room instead of the menu. The shade has been up since the menu opened, as
// Tutorial_Open_Action leaves it alone, so it must be parked here along with the panel.
void ZubPlayarea::Close_Tutorial_Action(engine::Ref*) {
    play("close button.ogg");
    Set_View_Title(Get_View_Name(Current_View));
    setBedroomMenusTouch(*this, true);
    zubnodes::slideTo(Dim_Overlay, kParked, 0.2f);
    zubnodes::slideTo(Tutorial_Panel, kParked, 0.2f);
    if (Tutorial_Panel) Tutorial_Panel->Switch_Off_Touch();
    Is_Room_Touch_On = true;
    Show_Buttons();
    Show_View_Display_Panel();
    Enable_Button_Touches();
}

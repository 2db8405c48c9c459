// What every panel of the home shares: opening over the backdrop and closing back to the room, the
// room menus switched off and on together, the room buttons and the room-title panel moved out of
// the way and back, and closing everything at once.
#include "home/SwellingLayer.h"
#include "home/ZubPlayarea.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MoveActions.h>

#include <array>
#include <initializer_list>

namespace {

constexpr engine::Vec2 kParked{0, -1024};
constexpr engine::Vec2 kShown{0, 0};

engine::Audio& audio() { return engine::Director::get().audio(); }

// Places a node at once (seconds 0) or by a move, after stopping what it was doing.
void moveNode(engine::Node* node, engine::Vec2 to, float seconds) {
    if (!node) return;
    node->stopAllActions();
    if (seconds > 0)
        node->runAction(engine::MoveTo::create(seconds, to));
    else
        node->setPosition(to);
}

void park(engine::Node* node) { moveNode(node, kParked, 0); }

} // namespace

// A list scrolled down rests below 0 and is still open; a panel sliding below 0 is on its way in
// or out and counts as it did.
bool ZubPlayarea::Is_Panel_Open(const engine::Node* panel) {
    if (!panel) return false;
    const float y = panel->positionY();
    return y >= 0 || (y > kParked.y && panel->numberOfRunningActions() == 0);
}

void ZubPlayarea::Open_Panel(engine::Node* panel, float seconds, const char* sound) {
    audio().playEffect(sound);
    Is_Room_Touch_On = false;
    moveNode(panel, kShown, seconds);
    moveNode(Dim_Overlay, kShown, seconds);
    Hide_Buttons();
    Disable_Button_Touches();
    if (auto* popup = dynamic_cast<SwellingLayer*>(panel)) popup->Switch_On_Touch();
}

void ZubPlayarea::Close_Panel(engine::Node* panel, float seconds) {
    audio().playEffect("close button.ogg");
    Is_Room_Touch_On = true;
    moveNode(panel, kParked, seconds);
    moveNode(Dim_Overlay, kParked, seconds);
    if (auto* popup = dynamic_cast<SwellingLayer*>(panel)) popup->Switch_Off_Touch();
    Set_View_Title(Get_View_Name(Current_View));
    Show_Buttons();
    Show_View_Display_Panel();
    Enable_Button_Touches();
}

namespace {
// The room menus that a panel switches off while it owns the screen. The chooser's arrows are
// among them, so the other pet cannot be picked from under a panel.
std::array<engine::Menu*, 15> roomMenus(const ZubPlayarea& home) {
    return {
        home.Zub_Id_Menu,        home.Zub_Chooser_Next_Menu, home.Zub_Chooser_Prev_Menu, home.Minigame_Open_Menu,
        home.Gameroom_Next_Menu, home.Gameroom_Prev_Menu,    home.Closet_Open_Menu,      home.Lamp_Menu,
        home.Bedroom_Menu_Open_Menu, home.Kitchen_Food_Menu, home.Food_Next_Menu,        home.Food_Prev_Menu,
        home.Potion_Shop_Open_Menu, home.Potion_Next_Menu,   home.Potion_Prev_Menu};
}
} // namespace

void ZubPlayarea::Enable_Button_Touches() {
    for (auto* menu : roomMenus(*this))
        if (menu) menu->setTouchEnabled(true);
}

void ZubPlayarea::Disable_Button_Touches() {
    for (auto* menu : roomMenus(*this))
        if (menu) menu->setTouchEnabled(false);
}

void ZubPlayarea::Hide_Buttons() {
    for (engine::Node* button : {static_cast<engine::Node*>(Save_Photo_Menu), static_cast<engine::Node*>(Customize_Menu),
                                 static_cast<engine::Node*>(Next_View_Menu), static_cast<engine::Node*>(Prev_View_Menu)})
        if (button) button->stopAllActions();
    if (Save_Photo_Menu) Save_Photo_Menu->setPositionY(500);
    if (Customize_Menu) Customize_Menu->setPositionY(500);
    if (Next_View_Menu) Next_View_Menu->setPositionX(968);
    if (Prev_View_Menu) Prev_View_Menu->setPositionX(-200);
}

void ZubPlayarea::Show_Buttons() {
    moveNode(Save_Photo_Menu, {688.574097f, -65.447449f}, 0);
    moveNode(Customize_Menu, {84.612915f, -65.447449f}, 0);
    moveNode(Next_View_Menu, {718, 512}, 0);
    moveNode(Prev_View_Menu, {50, 512}, 0);
}

namespace {
engine::Node* titleLabel(const ZubPlayarea& home) {
    return home.Check_Multi_Lang() ? home.View_Title_Labels[0] : home.View_Title_Labels[1];
}
} // namespace

void ZubPlayarea::Show_View_Display_Panel() {
    moveNode(View_Title_Panel, {383.081482f, -29.618835f}, 0.1f);
    moveNode(titleLabel(*this), {385, -55}, 0.1f);
}

void ZubPlayarea::Hide_View_Display_Panel() {
    if (!View_Title_Panel) return;
    moveNode(View_Title_Panel, {View_Title_Panel->positionX(), 150}, 0.1f);
    moveNode(titleLabel(*this), {View_Title_Panel->positionX(), 150}, 0.1f);
}

void ZubPlayarea::Close_All_Popup() {
    Close_Action_Closet();
    Close_Customization_Action();
    Close_Potion_Action();
    park(Dim_Overlay);
    for (engine::Node* panel : std::initializer_list<engine::Node*>{
             Meals_Panel, Drinks_Panel, Fruits_Panel, Veggies_Panel, Sweets_Panel, Tutorial_Panel, Settings_Panel,
             Zub_Id_Panel, Minigame_Panel, Bedroom_Menu_Panel, Closet_Panel, Food_Menu_Panel, Photo_Panel})
        park(panel);
    // A parked tutorial that still swallowed touches would leave the whole home dead.
    if (Tutorial_Panel) Tutorial_Panel->Switch_Off_Touch();
    audio().stopAllEffects();

    // Leave the room as a panel's close leaves it.
    Is_Room_Touch_On = true;
    Set_View_Title(Get_View_Name(Current_View));
    Show_Buttons();
    Show_View_Display_Panel();
    Enable_Button_Touches();
}

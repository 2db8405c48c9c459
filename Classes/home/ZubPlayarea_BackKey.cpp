// The back key in the home: it closes the first open panel in a fixed order (the closet and the
// decoration panel a page at a time), and with nothing open it returns to the title. Pressed again
// once the return has started, it does nothing.
#include "home/SwellingLayer.h"
#include "home/ZubPlayarea.h"

#include "shell/MainScreen.h"
#include "shell/demoClass.h"

#include <engine/Director.h>
#include <engine/MenuItem.h>

#include <initializer_list>

void ZubPlayarea::onBackKey() {
    if (Is_Leaving_Scene) return;

    if (Closet_State == 1)
        Close_Action_Closet();
    else if (Closet_State == 2 || Closet_State == 3)
        Back_Action_Closet();
    else if (Decor_Panel_Level == 1)
        Close_Customization_Action();
    else if (Decor_Panel_Level == 2 || Decor_Panel_Level == 3)
        Back_Customization_Action();
    else if (!Close_First_Open_Panel())
        Leave_To_Title();

    // Closed as its cancel button closes it: the button is pressed.
    if (Not_Enough_Coins_Popup && Is_Panel_Open(Not_Enough_Coins_Popup)) {
        if (Nec_Close_Button) Nec_Close_Button->activate();
        else Not_Enough_Coins_Popup_Action(nullptr);
    }
}

bool ZubPlayarea::Close_First_Open_Panel() {
    struct Entry {
        engine::Node* panel;
        void (*close)(ZubPlayarea&);
    };
    // The pages go back to the food menu, as their back buttons do.
    const Entry order[] = {
        {Food_Menu_Panel, [](ZubPlayarea& h) { h.Close_Food_Menu_Action(h.Food_Menu_Close_Button); }},
        {Meals_Panel, [](ZubPlayarea& h) { h.Back_Food_Menu_Action(h.Meals_Back_Button); }},
        {Drinks_Panel, [](ZubPlayarea& h) { h.Back_Food_Menu_Action(h.Drinks_Back_Button); }},
        {Veggies_Panel, [](ZubPlayarea& h) { h.Back_Food_Menu_Action(h.Veggies_Back_Button); }},
        {Sweets_Panel, [](ZubPlayarea& h) { h.Back_Food_Menu_Action(h.Sweets_Back_Button); }},
        {Fruits_Panel, [](ZubPlayarea& h) { h.Back_Food_Menu_Action(h.Fruits_Back_Button); }},
        {Zub_Id_Panel, [](ZubPlayarea& h) { h.Close_Zub_Id_Popup(); }},
        {Photo_Panel, [](ZubPlayarea& h) { h.Close_Photosave_Action(); }},
        {Potion_Panel, [](ZubPlayarea& h) { h.Close_Potion_Action(); }},
        {Tutorial_Panel, [](ZubPlayarea& h) { h.Tutorial_Action_Prev(); }},
        {Settings_Panel, [](ZubPlayarea& h) { h.Back_Setting_Action(); }},
        {Bedroom_Menu_Panel, [](ZubPlayarea& h) { h.Close_Menu_Action_Bedroom(); }},
        {Minigame_Panel, [](ZubPlayarea& h) { h.Close_Minigames_Level_Action(); }},
    };
    for (const Entry& entry : order)
        if (Is_Panel_Open(entry.panel)) {
            entry.close(*this);
            return true;
        }
    return false;
}

void ZubPlayarea::Leave_To_Title() {
    for (SwellingLayer* popup : {Loading_Overlay, Tutorial_Panel, Level_Up_Panel, Not_Enough_Coins_Popup})
        if (popup) popup->Switch_Off_Touch();
    demoClass::setMainScreen(true);
    Is_Leaving_Scene = true;
    engine::Director::get().replaceScene(MainScreen::scene());
}

// The game room's mini-game list: the popup of fourteen entries in two columns, opening it behind
// the energy gate, pushing the chosen game's scene over the home, closing it, and the
// not-enough-coins popup's two buttons, whose GET IT leads here.
#include "home/SwellingLayer.h"
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"
#include "minigames/common/MiniGameRegistry.h"
#include "shell/QuvMultiLanguageString.h"
#include "shell/demoClass.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>

#include <initializer_list>
#include <string>

namespace {

// Keeps the mini-game list as one panel that is built once, off screen, and then shown or hidden
// by moving it between two positions. Opening and closing mirror each other: the backdrop, room
// touch, three game-room menus, room buttons and title change on the way in and are put back on
// the way out. A tap on an entry is matched to its slot, and that index picks the scene factory.
// Energy is checked both on opening and on choosing.
constexpr engine::Vec2 kParked{0, -1024};
constexpr engine::Vec2 kShown{0, 0};
constexpr float kMinimumEnergy = 15;
// One above the backdrop's 11, so the list draws over Dim_Overlay.
constexpr int kPopupZ = 12;

engine::Audio& audio() { return engine::Director::get().audio(); }

// Stops running actions first, since a move still under way would carry the node off the position
// set here.
void placeAtOnce(engine::Node* node, engine::Vec2 at) {
    if (!node) return;
    node->stopAllActions();
    node->setPosition(at);
}

void setMenusTouch(std::initializer_list<engine::Menu*> menus, bool on) {
    for (auto* menu : menus)
        if (menu) menu->setTouchEnabled(on);
}

} // namespace

void ZubPlayarea::Create_Minigame_List() {
    Minigame_Panel = engine::Layer::create();
    Minigame_Panel->setContentSize({768, 1024});
    Minigame_Panel->setPosition(kParked);
    addChild(Minigame_Panel, kPopupZ);

    Minigame_Batch_Node = engine::SpriteBatchNode::create("MinigameLevelThumbSheet.pvr.ccz");
    if (Minigame_Batch_Node) addChild(Minigame_Batch_Node);
    Minigame_Frame_Cache = &engine::Director::get().spriteFrames();
    Minigame_Frame_Cache->addFramesFromFile("MinigameLevelThumbSheet.plist");

    for (int i = 0; i < minigame::kGameCount; ++i) {
        const std::string frame = "Zub_Minigame_" + std::to_string(i + 1) + ".png";
        auto* item = engine::MenuItemSprite::create(zubnodes::frame(frame), zubnodes::frame(frame), this,
                                                    engine::menuFn(&ZubPlayarea::Minigame_Select_Action));
        Minigame_Buttons[i] = item;
        // Even indices go left, odd ones right, and each pair drops 260: entry 0 sits at (220,
        // 640), entry 3 at (540, 380), entry 13 at (540, -920), far below the panel's lower edge.
        Minigame_Menus[i] = zubnodes::menuWith(item, {i % 2 == 0 ? 220.0f : 540.0f, 640.0f - 260.0f * float(i / 2)});
        Minigame_Panel->addChild(Minigame_Menus[i]);
    }

    Minigame_Close_Button = zubnodes::imageItem("Zub_Close_button.png", this, nullptr);
    Minigame_Close_Button->setCallback([this](engine::Ref*) { Close_Minigames_Level_Action(); });
    Minigame_Close_Button->setScale(1, 0.8f);
    Minigame_Close_Menu = zubnodes::menuWith(Minigame_Close_Button, {700, 800});
    Minigame_Panel->addChild(Minigame_Close_Menu, 2);
}

void ZubPlayarea::MiniGame_Button_Action_Gameroom(engine::Ref*) {
    // Exactly 15 passes. This comes before the running-toy check, so low energy closes all popups
    // even during a ball, rope or jump game.
    if (Meter_Percentage(Meter::Energy) < kMinimumEnergy) {
        Lip_Out_Expression();
        Close_All_Popup();
        Show_View_Display_Panel();
        Show_Buttons();
        return;
    }
    if (Is_Ball_Game_On || Is_Rope_Game_On || Is_Jump_Game_On) return;

    demoClass::requestInterstitial();
    Is_Room_Touch_On = false;
    audio().playEffect("MINI GAME LEVEL.ogg");
    if (Minigame_Close_Menu) Minigame_Close_Menu->setPosition(700, 800);
    placeAtOnce(Dim_Overlay, kShown);
    placeAtOnce(Minigame_Panel, kShown);
    // Close_Minigames_Level_Action switches the same three back on; keep both lists equal or a
    // menu stays dead after closing.
    setMenusTouch({Gameroom_Next_Menu, Gameroom_Prev_Menu, Minigame_Open_Menu}, false);
    Hide_Buttons();
    const std::string title = QuvMultiLanguageString("MINI GAMES");
    auto* label = Check_Multi_Lang() ? View_Title_Labels[0] : View_Title_Labels[1];
    if (label) label->setString(title);
}

void ZubPlayarea::Minigame_Select_Action(engine::Ref* item) {
    // Checked again because energy may have changed since the list was opened.
    if (Meter_Percentage(Meter::Energy) < kMinimumEnergy) {
        Lip_Out_Expression();
        Close_Minigames_Level_Action();
        return;
    }
    // Entries are told apart by pointer, and the index is zero-based while frame names count from
    // 1: index 4 is "Zub_Minigame_5.png". A null or unknown item leaves -1 and does nothing.
    int index = -1;
    for (int i = 0; i < minigame::kGameCount; ++i)
        if (item && Minigame_Buttons[i] == item) index = i;
    if (index < 0) return;

    audio().playEffect("MINI GAME LEVEL.ogg");
    auto factory = minigame::Find_Scene_Factory(index);
    if (!factory) {
        engine::log("Mini-game %d is not built yet; the list stays open", index + 1);
        return;
    }
    // The list is not closed first, so it is still in place when the home returns.
    if (auto* scene = factory()) engine::Director::get().pushScene(scene);
}

void ZubPlayarea::Close_Minigames_Level_Action() {
    audio().playEffect("close button.ogg");
    Is_Room_Touch_On = true;
    placeAtOnce(Dim_Overlay, kParked);
    placeAtOnce(Minigame_Panel, kParked);
    setMenusTouch({Gameroom_Next_Menu, Gameroom_Prev_Menu, Minigame_Open_Menu}, true);
    Show_Buttons();
    const std::string name = Get_View_Name(Current_View);
    auto* label = Check_Multi_Lang() ? View_Title_Labels[0] : View_Title_Labels[1];
    if (label) label->setString(name);
}

// The popup is parked and its touch switched off before the sender is looked at, so this happens
// for every button.
void ZubPlayarea::Not_Enough_Coins_Popup_Action(engine::Ref* sender) {
    audio().playEffect("menu box button.ogg");
    placeAtOnce(Not_Enough_Coins_Popup, kParked);
    if (Not_Enough_Coins_Popup) Not_Enough_Coins_Popup->Switch_Off_Touch();
    // CANCEL (and the back key) only close the popup.
    if (!sender || sender != Nec_Play_Button) return;

    if (Closet_State > 0) Close_Action_Closet();
    if (Decor_Panel_Level > 0) Close_Customization_Action();
    if (Current_View == 5) Close_Potion_Action();
    if (Current_View == 4) {
        for (engine::Node* page : {static_cast<engine::Node*>(Meals_Panel), static_cast<engine::Node*>(Drinks_Panel),
                                   static_cast<engine::Node*>(Fruits_Panel), static_cast<engine::Node*>(Veggies_Panel),
                                   static_cast<engine::Node*>(Sweets_Panel), static_cast<engine::Node*>(Food_Menu_Panel)})
            placeAtOnce(page, kParked);
    }
    // Must come before the list opens: it enables all room menus, including the three the list
    // then switches off. The other way round, they would respond underneath it.
    Enable_Button_Touches();
    // The energy gate still applies, so below 15 this ends with everything closed instead of the
    // list.
    MiniGame_Button_Action_Gameroom(nullptr);
}

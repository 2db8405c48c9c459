// Steps of the home that the start-up sequence already schedules but whose work belongs to other
// concerns of the home (rooms and panels, catalogues, loading, expressions, meters). Each is empty
// until its concern lands, and each must cope with nodes built at 1.0 s not existing yet.
#include "home/SwellingLayer.h"
#include "home/ZubPlayarea.h"

#include <engine/ScaleActions.h>

// Clothes tables and seeding. Filled by the catalogue records.
void ZubPlayarea::Insert_Closet_Data(float) {}

// Decoration tables and seeding. Filled by the catalogue records.
void ZubPlayarea::Insert_Customization_Data(float) {}

// The stored potion counts. Filled by the potions.
void ZubPlayarea::Reload_Potion_Data(float) {}

// The stored clothes flags and wear records. Filled by the catalogue records.
void ZubPlayarea::Reload_Closet_Data(float) {}

// The stored decoration flags and placed decorations. Filled by the catalogue records.
void ZubPlayarea::Reload_Customization_Data(float) {}

// The game room's ball world. Filled by the game room activities.
void ZubPlayarea::Create_Physics() {}

// The catch-up of clothes and decorations after the level-up's OK. Filled by the catalogue
// records; until then the decoration step only takes the loading cover away again, so the home
// does not stay covered after a level-up.
void ZubPlayarea::Check_Unlock_1(float) {}
void ZubPlayarea::Check_Unlock_3(float) {
    if (!Loading_Overlay) return;
    Loading_Overlay->Switch_Off_Touch();
    Loading_Overlay->runAction(engine::ScaleTo::create(0.3f, 0));
}

// The gift popup's buttons. Filled by the gift.
void ZubPlayarea::Use_Gift_Action(engine::Ref*) {}
void ZubPlayarea::Use_Gift_Later_Action(engine::Ref*) {}
void ZubPlayarea::Facebook_Share_Gift_Action(engine::Ref*) {}

// The two buttons under the status bar. Filled by the photo panel and the room decoration.
void ZubPlayarea::Save_Photo_Action(engine::Ref*) {}
void ZubPlayarea::Customization_Action(engine::Ref*) {}

// Panels the second builder makes after the kitchen and the bedroom. Filled by the food menu, the
// closet, the bedroom menu with settings and tutorial, the decoration panel and the level-up, gift
// and not-enough-coins popups. Each is null until then, and everything that closes panels skips it.
void ZubPlayarea::Create_Closet_Panel() {}
void ZubPlayarea::Create_Bedroom_Menu_Panels() {}
void ZubPlayarea::Create_Decor_Panel() {}

// The rooms' own buttons. Filled by the potions, the identity card and pet chooser, the mini-game
// list, the game room activities, feeding, the closet, the bedroom menu and sleeping.
void ZubPlayarea::Potion_Button_Action_Bathroom(engine::Ref*) {}
void ZubPlayarea::Next_Button_Action_Bathroom(engine::Ref*) {}
void ZubPlayarea::Prev_Button_Action_Bathroom(engine::Ref*) {}
void ZubPlayarea::Zub_Id_Button_Action_Laboratory(engine::Ref*) {}
void ZubPlayarea::Next_Btn_Action_Multiple_Zub(engine::Ref*) {}
void ZubPlayarea::Prev_Btn_Action_Multiple_Zub(engine::Ref*) {}
void ZubPlayarea::MiniGame_Button_Action_Gameroom(engine::Ref*) {}
void ZubPlayarea::Next_Button_Action_Gameroom(engine::Ref*) {}
void ZubPlayarea::Prev_Button_Action_Gameroom(engine::Ref*) {}
void ZubPlayarea::Closet_Button_Action_Bedroom(engine::Ref*) {}
void ZubPlayarea::Menu_Button_Action_Bedroom(engine::Ref*) {}
void ZubPlayarea::Night_Lamp_Button_Action_Bedroom(engine::Ref*) {}

// Closing and paging back the panels, called by the back key, room paging, the shortcuts and
// closing everything at once. Filled by the closet, the decoration, the potions, the food menu,
// the identity card, the photo panel, the bedroom menu, settings and tutorial, the mini-game list
// and the not-enough-coins popup; waking by sleeping.
void ZubPlayarea::Close_Action_Closet() {}
void ZubPlayarea::Back_Action_Closet() {}
void ZubPlayarea::Close_Customization_Action() {}
void ZubPlayarea::Back_Customization_Action() {}
void ZubPlayarea::Close_Potion_Action() {}
void ZubPlayarea::Close_Zub_Id_Popup() {}
void ZubPlayarea::Close_Photosave_Action() {}
void ZubPlayarea::Tutorial_Action_Prev() {}
void ZubPlayarea::Back_Setting_Action() {}
void ZubPlayarea::Close_Menu_Action_Bedroom() {}
void ZubPlayarea::Close_Minigames_Level_Action() {}
void ZubPlayarea::Not_Enough_Coins_Popup_Action(engine::Ref*) {}
void ZubPlayarea::Wake_Up_Zub() {}

// What the touch dispatcher hands over. Filled by the closet and the decoration (paying at the
// unlock and buy tags), washing (soap and shower), feeding (the food drop), the potions (the potion
// drop) and the game room activities (start, kick, rope, trampoline).
void ZubPlayarea::Closet_Unlock_Tap() {}
void ZubPlayarea::Closet_Buy_Tap() {}
void ZubPlayarea::Decor_Unlock_Tap() {}
void ZubPlayarea::Decor_Buy_Tap() {}
void ZubPlayarea::Soap_Pick_Up() {}
void ZubPlayarea::Shower_Pick_Up() {}
void ZubPlayarea::Soap_Rub() {}
void ZubPlayarea::Shower_Rub() {}
void ZubPlayarea::Soap_Put_Back() {}
void ZubPlayarea::Shower_Put_Back() {}
void ZubPlayarea::Potion_Drop() {}
void ZubPlayarea::Gameroom_Start_Activity(int) {}
void ZubPlayarea::Gameroom_Kick_Ball(bool) {}
void ZubPlayarea::restartRope(float) {}
void ZubPlayarea::Ohh_Expression_Rope_Game() {}
void ZubPlayarea::Gameroom_Trampoline_Jump() {}


// Steps of the home that the start-up sequence already schedules but whose work belongs to other
// concerns of the home (rooms and panels, catalogues, loading, expressions, meters). Each is empty
// until its concern lands, and each must cope with nodes built at 1.0 s not existing yet.
#include "home/ZubPlayarea.h"

// The stored potion counts. Filled by the potions.
void ZubPlayarea::Reload_Potion_Data(float) {}

// The game room's ball world. Filled by the game room activities.
void ZubPlayarea::Create_Physics() {}

// The gift popup's buttons. Filled by the gift.
void ZubPlayarea::Use_Gift_Action(engine::Ref*) {}
void ZubPlayarea::Use_Gift_Later_Action(engine::Ref*) {}
void ZubPlayarea::Facebook_Share_Gift_Action(engine::Ref*) {}

// The photo button under the status bar. Filled by the photo panel.
void ZubPlayarea::Save_Photo_Action(engine::Ref*) {}

// Panels the second builder makes after the kitchen and the bedroom. Filled by the food menu, the
// closet, the bedroom menu with settings and tutorial, the decoration panel and the level-up, gift
// and not-enough-coins popups. Each is null until then, and everything that closes panels skips it.
void ZubPlayarea::Create_Bedroom_Menu_Panels() {}

// The rooms' own buttons. Filled by the potions, the identity card and pet chooser, the mini-game
// list, the game room activities, feeding, the closet, the bedroom menu and sleeping.
void ZubPlayarea::Potion_Button_Action_Bathroom(engine::Ref*) {}
void ZubPlayarea::Next_Button_Action_Bathroom(engine::Ref*) {}
void ZubPlayarea::Prev_Button_Action_Bathroom(engine::Ref*) {}
void ZubPlayarea::Zub_Id_Button_Action_Laboratory(engine::Ref*) {}
void ZubPlayarea::Next_Btn_Action_Multiple_Zub(engine::Ref*) {}
void ZubPlayarea::Prev_Btn_Action_Multiple_Zub(engine::Ref*) {}
void ZubPlayarea::Next_Button_Action_Gameroom(engine::Ref*) {}
void ZubPlayarea::Prev_Button_Action_Gameroom(engine::Ref*) {}
void ZubPlayarea::Menu_Button_Action_Bedroom(engine::Ref*) {}
void ZubPlayarea::Night_Lamp_Button_Action_Bedroom(engine::Ref*) {}

// Closing and paging back the panels, called by the back key, room paging, the shortcuts and
// closing everything at once. Filled by the closet, the decoration, the potions, the food menu,
// the identity card, the photo panel, the bedroom menu, settings and tutorial, the mini-game list
// and the not-enough-coins popup; waking by sleeping.
void ZubPlayarea::Close_Potion_Action() {}
void ZubPlayarea::Close_Zub_Id_Popup() {}
void ZubPlayarea::Close_Photosave_Action() {}
void ZubPlayarea::Tutorial_Action_Prev() {}
void ZubPlayarea::Back_Setting_Action() {}
void ZubPlayarea::Close_Menu_Action_Bedroom() {}
void ZubPlayarea::Wake_Up_Zub() {}

// What the touch dispatcher hands over. Filled by the closet and the decoration (paying at the
// unlock and buy tags), washing (soap and shower), feeding (the food drop), the potions (the potion
// drop) and the game room activities (start, kick, rope, trampoline).
void ZubPlayarea::Potion_Drop() {}
void ZubPlayarea::Gameroom_Start_Activity(int) {}
void ZubPlayarea::Gameroom_Kick_Ball(bool) {}
void ZubPlayarea::restartRope(float) {}
void ZubPlayarea::Ohh_Expression_Rope_Game() {}
void ZubPlayarea::Gameroom_Trampoline_Jump() {}


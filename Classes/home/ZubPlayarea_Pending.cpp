// Steps of the home that the start-up sequence already schedules but whose work belongs to other
// concerns of the home (rooms and panels, catalogues, loading, expressions, meters). Each is empty
// until its concern lands, and each must cope with nodes built at 1.0 s not existing yet.
#include "home/ZubPlayarea.h"

// Kitchen, bedroom and the panels built second; its last step switches the save-photo menu's
// touch on. Filled by the kitchen, bedroom and panel builders.
void ZubPlayarea::Create_Other_Sprites(float) {}

// Food catalogue labels and lock state. Filled by the food catalogue.
void ZubPlayarea::InsertData(float) {}

// Clothes tables and seeding. Filled by the catalogue records.
void ZubPlayarea::Insert_Closet_Data(float) {}

// Decoration tables and seeding. Filled by the catalogue records.
void ZubPlayarea::Insert_Customization_Data(float) {}

// The stored food cart. Filled by the food catalogue.
void ZubPlayarea::Reload_Food_Cart(float) {}

// The stored potion counts. Filled by the potions.
void ZubPlayarea::Reload_Potion_Data(float) {}

// The stored clothes flags and wear records. Filled by the catalogue records.
void ZubPlayarea::Reload_Closet_Data(float) {}

// The stored decoration flags and placed decorations. Filled by the catalogue records.
void ZubPlayarea::Reload_Customization_Data(float) {}

// Meters, time away, gift, worn items, decorations; removes the loading cover, turns the keypad
// on and sets Is_Pet_State_Loaded. Filled by the pet's loading.
void ZubPlayarea::Reload_Zub_Save_Data(float) {}

// The game room's ball world. Filled by the game room activities.
void ZubPlayarea::Create_Physics() {}

// The pet's save. Filled by the periodic save; only called once the state has loaded.
void ZubPlayarea::Update_Zub_User_Data() {}

// Frame update of the home (meters re-read from the store, shadow, birth date). Filled by the
// frame update.
void ZubPlayarea::update(float) {}

// Idle blink and breathing. Filled by the idle animations.
void ZubPlayarea::Blink_Eye_Animation_Only(float) {}
void ZubPlayarea::Breath_Expression(float) {}

// Pulse of the icons of low meters. Filled by the meters.
void ZubPlayarea::Apply_Scale_Effect(float) {}

// The coin label follows "Coins". Filled by the meters and coins.
void ZubPlayarea::Coin_Display(float) {}

// Status-bar shortcuts, room arrows and the two buttons under the bar. Filled by room navigation,
// the photo panel and the room decoration.
void ZubPlayarea::Zub_Level_Menu_Action(engine::Ref*) {}
void ZubPlayarea::Zub_Love_Menu_Action(engine::Ref*) {}
void ZubPlayarea::Zub_Energy_Menu_Action(engine::Ref*) {}
void ZubPlayarea::Zub_Food_Menu_Action(engine::Ref*) {}
void ZubPlayarea::Save_Photo_Action(engine::Ref*) {}
void ZubPlayarea::Customization_Action(engine::Ref*) {}
void ZubPlayarea::Next_Button_Action_Playarea(engine::Ref*) {}
void ZubPlayarea::Prev_Button_Action_Playarea(engine::Ref*) {}

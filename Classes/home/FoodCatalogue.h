#pragma once
// The kitchen's 33 foods: their two numberings, their fixed terms and the reading back of the
// numbers the food pages show. Pure, so tests can use it without a scene.
//
// A food has a global index 0..32 by type (meals 0-5, drinks 6-11, fruits 12-16, veggies 17-21,
// sweets 22-32), a type 1..5 in that order and an item index within its type from 0. The unlock
// flags keep another order: meals, fruits, sweets, veggies, drinks.
#include <string>
#include <string_view>

namespace food {

inline constexpr int kFoodCount = 33;
inline constexpr int kTypeCount = 5;

struct Food_Row {
    const char* Name;     // English key of the text table
    int Level;            // the pet level that unlocks it
    int Food_Gain;        // percent points
    int Love_Gain;
    int Price;            // coins for one unit
    int Unlock_Cost;      // coins to unlock it before its level
};

// The row of global index 0..32.
const Food_Row& Row(int global);
// Items of type 1..5 (6, 6, 5, 5, 11); 0 for any other type.
int Items_Of_Type(int type);
// Type 1..5 of a global index: 5 above 21, 4 above 16, 3 above 11, 2 for 6..11, else 1.
int Type_Of(int global);
// The item index within its type.
int Index_Of(int global);
// The global index of item `index` of `type`.
int Global_Of(int type, int index);
// Entry of the unlock flags: meals 0-5, fruits 6-10, sweets 11-21, veggies 22-26, drinks 27-32.
int Unlock_Slot(int type, int index);
// The store's name of a type (0-based, as the unlock keys count them): type - 1.
inline int Key_Type(int type) { return type - 1; }

// The level as the pages show it ("4") and a gain with its sign ("+16").
std::string Level_Text(int level);
std::string Gain_Text(int gain);
// A page's number read back: leading blanks and one sign skipped, digits up to the first other
// character; 0 when there are none (so an unreadable level never equals a level reached).
int Read_Label_Number(std::string_view text);

} // namespace food

#pragma once
// The pet home's store keys. Every key text is built here, so a format exists in one place only.
// Pet numbers, items and colours are inserted in decimal; items and colours count from 0.
#include <string>
#include <string_view>

namespace zubkeys {

// --- Global keys --------------------------------------------------------------------------------
inline constexpr const char* Coins = "Coins";
inline constexpr const char* CurrentZubNumber = "CURRENT_ZUB_NUMBER";
inline constexpr const char* IsFirstRunDone = "Is_First_Run_Done";
inline constexpr const char* DayLastPlayed = "DAY_LAST_PLAYED";
inline constexpr const char* MonthLastPlayed = "MONTH_LAST_PLAYED";
inline constexpr const char* YearLastPlayed = "YEAR_LAST_PLAYED";
inline constexpr const char* HourLastPlayed = "HOUR_LAST_PLAYED";
inline constexpr const char* MinLastPlayed = "MIN_LAST_PLAYED";
inline constexpr const char* NewZubIdSaved = "NEW_ZUB_ID_SAVED";

// Day of month, month (0-based) and year of the last-played date, run together.
std::string giftUnlocked(int day, int month, int year);
std::string eyeColorUnlocked(int colour);
// Food type 0 meals, 1 drinks, 2 fruits, 3 veggies, 4 sweets; index within the type.
// Empty for a type outside 0..4.
std::string foodUnlocked(int foodType, int index);

// --- Keys of pet n ------------------------------------------------------------------------------
std::string level(int n);
std::string starProgress(int n);
std::string loveProgress(int n);
std::string foodProgress(int n);
std::string energyProgress(int n);
std::string dustOpacity(int n);
std::string growthPotion(int n);
std::string shrinkPotion(int n);
std::string birthDate(int n);
std::string name(int n);
std::string birthPlace(int n);
std::string foodCart(int n, int food);
std::string potionCart(int n, int potion);
std::string visibleFoodItem(int n);

// Wear record of one thumb (closet category - 1).
std::string isWearForThumb(int n, int thumb);
std::string wearItemNoForThumb(int n, int thumb);
std::string wearItemColorNoForThumb(int n, int thumb);

// Body colour and eye colour flags.
std::string zubColorUnlocked(int n, int colour);
std::string zubColorBought(int n, int colour);
std::string eyeColorBought(int n, int colour);

// The word of a closet category in its flag keys ("HAT" for 9); empty for categories 1 and 3,
// which use the colour keys above, and for numbers outside 1..16.
std::string_view clothesWord(int category);
// Flag keys of a clothes item in one colour; empty when the category has no word.
std::string clothesUnlocked(int n, int category, int item, int colour);
std::string clothesBought(int n, int category, int item, int colour);

// The word of a decoration category 1..5 ("RUG" for 3); empty outside 1..5.
std::string_view decorWord(int category);
std::string decorUnlocked(int n, int category, int item, int colour);
std::string decorBought(int n, int category, int item, int colour);

// Slot words of the placed decorations, slot 0..6: FLOOR, FLOOR_DEC_LEFT, FLOOR_DEC_RIGHT, RUG,
// WALL, WALL_DEC_LEFT, WALL_DEC_RIGHT; empty outside 0..6.
std::string_view decorSlotWord(int slot);
// Placed-decoration keys of one slot of room `view` (1..5); empty for an unknown slot.
std::string isSavedDataView(int n, int view, int slot);
std::string custItemNoForView(int n, int slot, int view);
std::string custColorNoForView(int n, int slot, int view);

} // namespace zubkeys

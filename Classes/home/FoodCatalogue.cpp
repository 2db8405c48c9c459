/*
 * Holds the food table and converts between its numberings. A global index picks a row directly;
 * Type_Of and Index_Of split it into type and item, and Global_Of joins them again. Unlock_Slot
 * goes from the same pair to the flags' different order, so a global index must never be used as a
 * flag entry. HOT CHOCOLATE, global 11, is type 2, index 5, and its flag entry is 27 + 5 = 32.
 */
#include "home/FoodCatalogue.h"

#include <array>
#include <climits>
#include <cstddef>

namespace food {
namespace {

// Position is the global index, so inserting or moving a row shifts foods across the type bounds
// in kFirst, kItems and Type_Of.
constexpr std::array<Food_Row, kFoodCount> kRows{{
    {"BREAD", 0, 16, 0, 15, 0},
    {"EGG", 4, 16, 4, 17, 700},
    {"CHICKEN", 8, 40, 6, 36, 1400},
    {"BURGER", 17, 60, 20, 62, 2900},
    {"PIZZA", 32, 60, 12, 54, 5700},
    {"HOT DOG", 46, 40, 20, 31, 7600},
    {"WATER", 0, 10, 0, 10, 0},
    {"TEA", 3, 12, 6, 17, 500},
    {"GRAPE JUICE", 5, 24, 12, 31, 900},
    {"LEMON JUICE", 9, 30, 15, 37, 1500},
    {"STRAWBERRY JUICE", 21, 40, 20, 44, 3500},
    {"HOT CHOCOLATE", 36, 50, 30, 54, 6000},
    {"GREEN APPLE", 0, 10, 2, 12, 0},
    {"PEAR", 2, 12, 2, 13, 400},
    {"BANANA", 4, 16, 2, 15, 700},
    {"CHERRY", 12, 20, 4, 16, 2000},
    {"WATERMELON", 16, 40, 6, 32, 2700},
    {"CARROT", 0, 16, 0, 15, 0},
    {"EGGPLANT", 11, 30, 2, 23, 1900},
    {"RADISH", 18, 40, 2, 27, 3000},
    {"BROCCOLI", 19, 50, 4, 37, 3200},
    {"SUGAR CANE", 24, 60, 4, 42, 4000},
    {"COOKIE", 0, 6, 5, 12, 0},
    {"CANDY CONE", 6, 10, 8, 15, 1000},
    {"CHOCOLATE BAR", 7, 0, 5, 12, 1200},
    {"CHOCOLATE CUPCAKE", 13, 16, 15, 24, 2200},
    {"REDVELVET CUPCAKE", 15, 24, 20, 34, 2500},
    {"STRAWBERRY CUPCAKE", 22, 30, 20, 35, 3700},
    {"VANILLA CUPCAKE", 23, 40, 25, 48, 3800},
    {"GINGERBREAD MAN", 25, 20, 25, 31, 4200},
    {"CHERRY ICECREAM", 26, 30, 35, 48, 4300},
    {"CHOCOLATE ICECREAM", 30, 30, 35, 46, 5000},
    {"VANILLA ICECREAM", 38, 40, 40, 55, 6300},
}};

// First global index and item count of types 1..5.
constexpr std::array<int, kTypeCount> kFirst{0, 6, 12, 17, 22};
constexpr std::array<int, kTypeCount> kItems{6, 6, 5, 5, 11};
// First unlock-flag entry of types 1..5 (meals, drinks, fruits, veggies, sweets).
constexpr std::array<int, kTypeCount> kFirstSlot{0, 27, 6, 22, 11};

bool knownType(int type) { return type >= 1 && type <= kTypeCount; }

} // namespace

// A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it just as
// for 33 and up.
const Food_Row& Row(int global) { return kRows.at(std::size_t(global)); }

int Items_Of_Type(int type) { return knownType(type) ? kItems[std::size_t(type - 1)] : 0; }

// Does no range check: anything below 6, negatives included, gives 1 and anything above 21 gives
// 5.
int Type_Of(int global) {
    if (global > 21) return 5;
    if (global > 16) return 4;
    if (global > 11) return 3;
    if (global >= 6) return 2;
    return 1;
}

int Index_Of(int global) { return global - kFirst[std::size_t(Type_Of(global) - 1)]; }

// A type outside 1..5 throws, but index is added unchecked: type 1 with index 6 lands on WATER,
// the first drink.
int Global_Of(int type, int index) { return kFirst.at(std::size_t(type - 1)) + index; }

int Unlock_Slot(int type, int index) { return kFirstSlot.at(std::size_t(type - 1)) + index; }

std::string Level_Text(int level) { return std::to_string(level); }
std::string Gain_Text(int gain) { return "+" + std::to_string(gain); }

int Read_Label_Number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping at the first value past INT_MAX keeps the long long from overflowing on a long
        // run of digits.
        if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

} // namespace food

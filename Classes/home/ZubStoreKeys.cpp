/*
 * Builds the texts under which the pet home's values are stored, without reading or writing the
 * store itself. Keys of a fixed shape come from a single format call. Keys that name a category or
 * a slot first look up its word by index in a constant table, and come back empty when there is no
 * word, so a caller can test for an empty key. The texts are the identity of saved values:
 * altering a letter, a number's place or a table's order makes values saved earlier unreachable.
 */
#include "home/ZubStoreKeys.h"

#include <array>
#include <engine/Format.h>

namespace zubkeys {
namespace {

using engine::format;

// Index = closet category; categories 1 and 3 have no word of their own.
constexpr std::array<std::string_view, 17> kClothesWords{
    "", "", "PATTERN", "", "NOSE", "GLASSES", "EYELASHES", "MUSTACHE", "FACE_PATTERN",
    "HAT", "HAIR", "COSTUME", "EARS", "CLOTHS", "TAIL", "WING", "MUFLER"};
// The position is the decoration category. Categories count from 1, so entry 0 is blank and yields
// no key.
constexpr std::array<std::string_view, 6> kDecorWords{"", "FLOOR", "FLOOR_DEC", "RUG", "WALL", "WALL_DEC"};
// Slots count from 0, so this table has no blank first entry, unlike the category tables.
constexpr std::array<std::string_view, 7> kSlotWords{
    "FLOOR", "FLOOR_DEC_LEFT", "FLOOR_DEC_RIGHT", "RUG", "WALL", "WALL_DEC_LEFT", "WALL_DEC_RIGHT"};
// The position is the food type, and each text takes exactly one number, the index that
// foodUnlocked passes.
constexpr std::array<const char*, 5> kFoodFormats{
    "IS_MEAL_%d_UNLOCKED", "IS_DRINKS_%d_UNLOCKED", "IS_FRUITS_%d_UNLOCKED", "IS_VEGGIES_%d_UNLOCKED",
    "IS_SWEETS_%d_UNLOCKED"};

template <std::size_t N>
std::string_view wordAt(const std::array<std::string_view, N>& words, int index) {
    // An index outside the table gives the same empty view as a blank entry, so callers need only
    // one test. The views point at string literals and stay valid for the whole run.
    return index >= 0 && std::size_t(index) < N ? words[std::size_t(index)] : std::string_view{};
}

// "ZUB_%d_<word>_%d_COLOR_%d_<state>"; empty without a word.
std::string flagKey(int n, std::string_view word, int item, int colour, const char* state) {
    if (word.empty()) return {};
    // A string_view carries no promise of a closing zero, so its length is passed as the
    // precision, which must be an int. For pet 2, category 9, item 4, colour 1, clothesUnlocked
    // gives ZUB_2_HAT_4_COLOR_1_UNLOCKED.
    return format("ZUB_%d_%.*s_%d_COLOR_%d_%s", n, int(word.size()), word.data(), item, colour, state);
}

} // namespace

std::string giftUnlocked(int day, int month, int year) { return format("GIFT_UNLOCKED%d%d%d", day, month, year); }
// There is no pet number in this key, so unlocking an eye colour holds for all pets, while
// eyeColorBought is kept per pet.
std::string eyeColorUnlocked(int colour) { return format("ZUB_EYE_COLOR_%d_UNLOCKED", colour); }
std::string foodUnlocked(int foodType, int index) {
    // The range is checked before the index is used, as kFoodFormats is read without a bounds
    // check.
    if (foodType < 0 || foodType >= int(kFoodFormats.size())) return {};
    return format(kFoodFormats[std::size_t(foodType)], index);
}

std::string level(int n) { return format("ZUB_%d_LEVEL", n); }
std::string starProgress(int n) { return format("ZUB_%d_STAR_PROGRESS", n); }
std::string loveProgress(int n) { return format("ZUB_%d_LOVE_PROGRESS", n); }
std::string foodProgress(int n) { return format("ZUB_%d_FOOD_PROGRESS", n); }
std::string energyProgress(int n) { return format("ZUB_%d_ENERGY_PROGRESS", n); }
std::string dustOpacity(int n) { return format("ZUB_%d_DUST_OPACITY", n); }
std::string growthPotion(int n) { return format("GROTH_POTION_VALUE_ZUB_%d", n); }
std::string shrinkPotion(int n) { return format("SHRINK_POTION_VALUE_ZUB_%d", n); }
std::string birthDate(int n) { return format("ZUB_%d_BDATE", n); }
std::string name(int n) { return format("ZUB_%d_NAME", n); }
std::string birthPlace(int n) { return format("ZUB_%d_BIRTH_PLACE", n); }
std::string foodCart(int n, int food) { return format("ZUB_%d_FOOD_CART_%d", n, food); }
// This key starts with Zub_ where its neighbours have ZUB_; keep the case as it is, since it is
// part of the stored text.
std::string potionCart(int n, int potion) { return format("Zub_%d_POTION_CART_%d", n, potion); }
std::string visibleFoodItem(int n) { return format("VISIBLE_FOOD_ITEM_NO_ZUB_%d", n); }

std::string isWearForThumb(int n, int thumb) { return format("ZUB_%d_IS_WEAR_FOR_THUMB_%d", n, thumb); }
std::string wearItemNoForThumb(int n, int thumb) { return format("ZUB_%d_WEAR_ITEM_NO_FOR_THUMB_%d", n, thumb); }
std::string wearItemColorNoForThumb(int n, int thumb) {
    return format("ZUB_%d_WEAR_ITEM_COLOR_NO_FOR_THUMB_%d", n, thumb);
}

std::string zubColorUnlocked(int n, int colour) { return format("ZUB_%d_COLOR_%d_UNLOCKED", n, colour); }
std::string zubColorBought(int n, int colour) { return format("ZUB_%d_COLOR_%d_BOUGHT", n, colour); }
std::string eyeColorBought(int n, int colour) { return format("ZUB_%d_EYE_COLOR_%d_BOUGHT", n, colour); }

std::string_view clothesWord(int category) { return wordAt(kClothesWords, category); }
std::string clothesUnlocked(int n, int category, int item, int colour) {
    return flagKey(n, clothesWord(category), item, colour, "UNLOCKED");
}
std::string clothesBought(int n, int category, int item, int colour) {
    return flagKey(n, clothesWord(category), item, colour, "BOUGHT");
}

std::string_view decorWord(int category) { return wordAt(kDecorWords, category); }
std::string decorUnlocked(int n, int category, int item, int colour) {
    return flagKey(n, decorWord(category), item, colour, "UNLOCKED");
}
std::string decorBought(int n, int category, int item, int colour) {
    return flagKey(n, decorWord(category), item, colour, "BOUGHT");
}

std::string_view decorSlotWord(int slot) { return wordAt(kSlotWords, slot); }
// The view comes before the slot here, but after it in the two functions below. All are ints, so
// swapped arguments compile and quietly name another key.
std::string isSavedDataView(int n, int view, int slot) {
    std::string_view word = decorSlotWord(slot);
    if (word.empty()) return {};
    // Pet 1, view 2, slot 3 gives ZUB_1_IS_SAVED_DATA_VIEW_2_CUST_RUG.
    return format("ZUB_%d_IS_SAVED_DATA_VIEW_%d_CUST_%.*s", n, view, int(word.size()), word.data());
}
std::string custItemNoForView(int n, int slot, int view) {
    std::string_view word = decorSlotWord(slot);
    if (word.empty()) return {};
    // Pet 1, slot 3, view 2 gives ZUB_1_CUST_RUG_ITEM_NO_FOR_VIEW_2.
    return format("ZUB_%d_CUST_%.*s_ITEM_NO_FOR_VIEW_%d", n, int(word.size()), word.data(), view);
}
std::string custColorNoForView(int n, int slot, int view) {
    std::string_view word = decorSlotWord(slot);
    if (word.empty()) return {};
    return format("ZUB_%d_CUST_%.*s_COLOR_NO_FOR_VIEW_%d", n, int(word.size()), word.data(), view);
}

} // namespace zubkeys

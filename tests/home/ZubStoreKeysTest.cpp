/*
 * Pins the exact text of the keys under which the game's values are stored. The builders turn pet,
 * category, item and colour numbers into strings, and the tests compare them with literals written
 * out in full. A key that changes by a single letter would no longer find a value saved under the
 * old spelling, so the literals must not be adjusted to follow a changed builder. The remaining
 * tests cover two dates that share a key and numbers that have no key.
 */
#include "home/ZubStoreKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The built key is held as a std::string, so it outlives the builder call and is compared by
// content rather than by pointer.
struct KeyCase {
    std::string built;
    const char* expected;
};

TEST(ZubStoreKeysTest, EveryFormatGivesTheExactKey) {
    using namespace zubkeys;
    // Irregular spellings such as GROTH, MUFLER and the mixed-case "Zub_2" of the potion cart are
    // part of the keys. The argument order also varies: isSavedDataView takes the view before the
    // slot, so (1, 3, 5) is view 3 and slot 5, while custItemNoForView takes the slot first, so
    // (1, 3, 4) is the rug of view 4. An unlocked eye colour or food has no pet number in its key,
    // but a bought eye colour does.
    const KeyCase cases[] = {
        {Coins, "Coins"},
        {CurrentZubNumber, "CURRENT_ZUB_NUMBER"},
        {IsFirstRunDone, "Is_First_Run_Done"},
        {DayLastPlayed, "DAY_LAST_PLAYED"},
        {MonthLastPlayed, "MONTH_LAST_PLAYED"},
        {YearLastPlayed, "YEAR_LAST_PLAYED"},
        {HourLastPlayed, "HOUR_LAST_PLAYED"},
        {MinLastPlayed, "MIN_LAST_PLAYED"},
        {NewZubIdSaved, "NEW_ZUB_ID_SAVED"},
        {giftUnlocked(5, 2, 2024), "GIFT_UNLOCKED522024"},
        {eyeColorUnlocked(14), "ZUB_EYE_COLOR_14_UNLOCKED"},
        {foodUnlocked(0, 3), "IS_MEAL_3_UNLOCKED"},
        {foodUnlocked(1, 0), "IS_DRINKS_0_UNLOCKED"},
        {foodUnlocked(2, 4), "IS_FRUITS_4_UNLOCKED"},
        {foodUnlocked(3, 1), "IS_VEGGIES_1_UNLOCKED"},
        {foodUnlocked(4, 10), "IS_SWEETS_10_UNLOCKED"},
        {level(1), "ZUB_1_LEVEL"},
        {starProgress(2), "ZUB_2_STAR_PROGRESS"},
        {loveProgress(1), "ZUB_1_LOVE_PROGRESS"},
        {foodProgress(1), "ZUB_1_FOOD_PROGRESS"},
        {energyProgress(2), "ZUB_2_ENERGY_PROGRESS"},
        {dustOpacity(1), "ZUB_1_DUST_OPACITY"},
        {growthPotion(2), "GROTH_POTION_VALUE_ZUB_2"},
        {shrinkPotion(1), "SHRINK_POTION_VALUE_ZUB_1"},
        {birthDate(1), "ZUB_1_BDATE"},
        {name(2), "ZUB_2_NAME"},
        {birthPlace(1), "ZUB_1_BIRTH_PLACE"},
        {foodCart(1, 32), "ZUB_1_FOOD_CART_32"},
        {potionCart(2, 7), "Zub_2_POTION_CART_7"},
        {visibleFoodItem(1), "VISIBLE_FOOD_ITEM_NO_ZUB_1"},
        {isWearForThumb(2, 0), "ZUB_2_IS_WEAR_FOR_THUMB_0"},
        {wearItemNoForThumb(2, 1), "ZUB_2_WEAR_ITEM_NO_FOR_THUMB_1"},
        {wearItemColorNoForThumb(2, 15), "ZUB_2_WEAR_ITEM_COLOR_NO_FOR_THUMB_15"},
        {zubColorUnlocked(1, 0), "ZUB_1_COLOR_0_UNLOCKED"},
        {zubColorBought(2, 14), "ZUB_2_COLOR_14_BOUGHT"},
        {eyeColorBought(1, 3), "ZUB_1_EYE_COLOR_3_BOUGHT"},
        {clothesUnlocked(1, 9, 0, 14), "ZUB_1_HAT_0_COLOR_14_UNLOCKED"},
        {clothesBought(2, 5, 3, 1), "ZUB_2_GLASSES_3_COLOR_1_BOUGHT"},
        {clothesUnlocked(1, 2, 9, 0), "ZUB_1_PATTERN_9_COLOR_0_UNLOCKED"},
        {clothesBought(1, 16, 5, 2), "ZUB_1_MUFLER_5_COLOR_2_BOUGHT"},
        {clothesUnlocked(1, 8, 1, 1), "ZUB_1_FACE_PATTERN_1_COLOR_1_UNLOCKED"},
        {decorUnlocked(1, 1, 0, 9), "ZUB_1_FLOOR_0_COLOR_9_UNLOCKED"},
        {decorBought(1, 3, 13, 2), "ZUB_1_RUG_13_COLOR_2_BOUGHT"},
        {decorUnlocked(2, 5, 8, 14), "ZUB_2_WALL_DEC_8_COLOR_14_UNLOCKED"},
        {decorBought(2, 2, 1, 1), "ZUB_2_FLOOR_DEC_1_COLOR_1_BOUGHT"},
        {isSavedDataView(1, 3, 5), "ZUB_1_IS_SAVED_DATA_VIEW_3_CUST_WALL_DEC_LEFT"},
        {isSavedDataView(2, 5, 0), "ZUB_2_IS_SAVED_DATA_VIEW_5_CUST_FLOOR"},
        {custItemNoForView(1, 3, 4), "ZUB_1_CUST_RUG_ITEM_NO_FOR_VIEW_4"},
        {custItemNoForView(1, 2, 1), "ZUB_1_CUST_FLOOR_DEC_RIGHT_ITEM_NO_FOR_VIEW_1"},
        {custColorNoForView(2, 0, 2), "ZUB_2_CUST_FLOOR_COLOR_NO_FOR_VIEW_2"},
        {custColorNoForView(1, 6, 5), "ZUB_1_CUST_WALL_DEC_RIGHT_COLOR_NO_FOR_VIEW_5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Day 1 of month 11 and day 11 of month 1 run together into the same digits.
TEST(ZubStoreKeysTest, GiftKeysOfTwoDatesCanCoincide) {
    // Both calls give "GIFT_UNLOCKED1112024", because day, month and year are joined without a
    // separator or padding.
    EXPECT_EQ(zubkeys::giftUnlocked(1, 11, 2024), zubkeys::giftUnlocked(11, 1, 2024));
}

// A category or slot without a word has no key at all, rather than a key that reads as another.
TEST(ZubStoreKeysTest, UnknownCategoriesAndSlotsGiveNoKey) {
    using namespace zubkeys;
    // Clothes categories are not a continuous range: 2, 5, 8, 9 and 16 have words in the cases
    // above, while 3 lies between them and has none.
    for (int category : {0, 1, 3, 17, -1}) EXPECT_EQ(clothesUnlocked(1, category, 0, 0), "") << category;
    // Decor categories run from 1 to 5, so these are the neighbours on either side.
    for (int category : {0, 6}) EXPECT_EQ(decorBought(1, category, 0, 0), "") << category;
    // Slots count from 0, unlike decor categories: 0 is the floor and 6 the right wall decoration,
    // so -1 and 7 are the first values outside.
    for (int slot : {-1, 7}) {
        EXPECT_EQ(isSavedDataView(1, 1, slot), "") << slot;
        EXPECT_EQ(custItemNoForView(1, slot, 1), "") << slot;
        EXPECT_EQ(custColorNoForView(1, slot, 1), "") << slot;
    }
    // Food categories run from 0 to 4, which makes 5 the first without a word.
    EXPECT_EQ(foodUnlocked(5, 0), "");
}

} // namespace

// A damaged or edited store is untrusted input: the home starts on a store whose keys of one family
// hold -1, 0, INT_MAX, INT_MIN, a word or an empty text, the player buys food and a potion and taps
// the pet for coins, and everything shown stays in its domain (the sanitizer build also aborts on
// any overflow). A value outside its domain is named in a log line.
#include "HostileValues.h"
#include "KitchenFixture.h"

#include "home/ZubCatalogue.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include <engine/Label.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace cat = zubcatalogue;

// A family of keys and the domain its values are read in.
struct Family {
    const char* name;
    std::vector<std::string> keys;
    int lo, hi;
    std::function<void(engine::Store&)> alsoSet;   // what makes the keys count (a worn or saved flag)
};

std::vector<std::string> numbered(const std::function<std::string(int)>& key, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(key(i));
    return keys;
}

std::vector<Family> families() {
    std::vector<std::string> wear, decor;
    for (int thumb = 0; thumb < cat::kClosetCategories; ++thumb) {
        wear.push_back(zubkeys::wearItemNoForThumb(1, thumb));
        wear.push_back(zubkeys::wearItemColorNoForThumb(1, thumb));
    }
    for (int view = 1; view <= 5; ++view)
        for (int slot = 0; slot < 7; ++slot) {
            decor.push_back(zubkeys::custItemNoForView(1, slot, view));
            decor.push_back(zubkeys::custColorNoForView(1, slot, view));
        }
    return {
        {"coins", {zubkeys::Coins}, 0, INT_MAX, {}},
        {"current pet", {zubkeys::CurrentZubNumber}, 1, 2, {}},
        {"level", {zubkeys::level(1)}, 0, zubstore::kHighestLevel, {}},
        {"meters", {zubkeys::starProgress(1), zubkeys::loveProgress(1), zubkeys::foodProgress(1), zubkeys::energyProgress(1)}, 0, 100, {}},
        {"dirt", {zubkeys::dustOpacity(1)}, 0, 255, {}},
        {"sizes", {zubkeys::growthPotion(1), zubkeys::shrinkPotion(1)}, 0, 0, {}},
        {"food cart", numbered([](int g) { return zubkeys::foodCart(1, g); }, ZubPlayarea::kFoodCount), 0, INT_MAX, {}},
        {"potion cart", numbered([](int k) { return zubkeys::potionCart(1, k); }, 8), 0, INT_MAX, {}},
        // Items count from 1 (the colour categories keep a colour from 0, so 0 is out for the others).
        {"worn clothes", wear, 1, 14,
         [](engine::Store& s) {
             for (int thumb = 0; thumb < cat::kClosetCategories; ++thumb) s.setBool(zubkeys::isWearForThumb(1, thumb), true);
         }},
        {"placed decorations", decor, 1, 9,
         [](engine::Store& s) {
             for (int view = 1; view <= 5; ++view)
                 for (int slot = 0; slot < 7; ++slot) s.setBool(zubkeys::isSavedDataView(1, view, slot), true);
         }},
        {"last-played moment",
         {zubkeys::DayLastPlayed, zubkeys::MonthLastPlayed, zubkeys::YearLastPlayed, zubkeys::HourLastPlayed, zubkeys::MinLastPlayed},
         1, 11, {}},
    };
}

// The number a label shows between "(" and ")", or the whole text when it has none.
long long shownNumber(const engine::Label* label) {
    const std::string text = label ? label->string() : "";
    const auto open = text.rfind('(');
    return std::atoll(text.c_str() + (open == std::string::npos ? 0 : open + 1));
}

class HostileHome : public KitchenFixture {
protected:
    // A pet played half an hour ago (the tap window is open), with `family` set to `value`.
    ZubPlayarea* startOn(const Family& family, const Hostile_Value& value) {
        freshStore();
        rig_.clock().setLocal(2024, 3, 5, 21, 47, 30);
        store_->setBool("Is_First_Run_Done", true);
        store_->setBool("NEW_ZUB_ID_SAVED", true);
        store_->setInt("CURRENT_ZUB_NUMBER", 1);
        store_->setInt("Coins", 1000);
        store_->setInt("DAY_LAST_PLAYED", 5);
        store_->setInt("MONTH_LAST_PLAYED", 2);
        store_->setInt("YEAR_LAST_PLAYED", 2024);
        store_->setInt("HOUR_LAST_PLAYED", 21);
        store_->setInt("MIN_LAST_PLAYED", 17);
        for (const char* meter : {"LOVE", "FOOD", "ENERGY"}) store_->setInt(std::string("ZUB_1_") + meter + "_PROGRESS", 60);
        if (family.alsoSet) family.alsoSet(*store_);
        for (const auto& key : family.keys) putHostile(*store_, key, value.value);
        auto* home = openHome();
        rig_.advance(7.1);
        return home;
    }

    // What the player does with stored numbers: taps the pet for coins, buys a bread and a medicine.
    void play(ZubPlayarea* home) {
        tapOn(home->Zub_Part_Sprites[11]);
        rig_.advance(0.5);
        home->Jump_To_View(4);
        rig_.step();
        openPage(1);
        tapBuy(1, 0);
        rig_.back();
        rig_.step();
        rig_.back();
        rig_.step();
        home->Jump_To_View(5);
        rig_.step();
        tapOn(home->Potion_Shop_Open_Button);
        rig_.step();
        rig_.tap(550, 630);
        rig_.step();
        tapOn(home->Potion_Close_Button);
        rig_.step();
    }

    void expectShownInDomains(ZubPlayarea* home) {
        EXPECT_TRUE(home->Zub_Number == 1 || home->Zub_Number == 2) << home->Zub_Number;
        EXPECT_GE(home->Coin_Count, 0);
        EXPECT_GE(shownNumber(home->Coin_Label), 0) << home->Coin_Label->string();
        EXPECT_GE(store_->getInt("Coins"), 0);
        const long long level = shownNumber(home->Star_Level_Label);
        EXPECT_GE(level, 0);
        EXPECT_LE(level, zubstore::kHighestLevel + 1);
        for (auto meter : {ZubPlayarea::Meter::Star, ZubPlayarea::Meter::Love, ZubPlayarea::Meter::Food, ZubPlayarea::Meter::Energy}) {
            EXPECT_GE(home->Meter_Percentage(meter), 0);
            EXPECT_LE(home->Meter_Percentage(meter), 100);
        }
        const auto* body = home->Zub_Part_Sprites[0];
        EXPECT_GE(body->scaleX(), 0.4f - 1e-5f);
        EXPECT_LE(body->scaleX(), 1.6f + 1e-5f);
        for (int units : home->Food_Cart) EXPECT_GE(units, 0);
        for (int units : home->Potion_Counts) EXPECT_GE(units, 0);
        if (home->Food_Plate_Label && home->Visible_Food_Item >= 0) {
            EXPECT_GE(shownNumber(home->Food_Plate_Label), 0) << home->Food_Plate_Label->string();
        }
        if (home->Visible_Potion >= 0) {
            EXPECT_GE(shownNumber(home->Potion_Label), 0) << home->Potion_Label->string();
        }
        for (std::size_t t = 0; t < home->Wear_Records.size(); ++t) {
            const Wear_Record& r = home->Wear_Records[t];
            if (!r.Is_Worn) continue;
            const int category = int(t) + 1;
            const bool colours = category == cat::Color || category == cat::Eye_Color;
            EXPECT_GE(r.Worn_Item, colours ? 0 : 1) << category;
            EXPECT_LE(r.Worn_Item, colours ? 14 : cat::clothes()[t].Items) << category;
            EXPECT_GE(r.Worn_Color, 0);
            EXPECT_LE(r.Worn_Color, 14);
        }
        for (const auto& room : home->Saved_Room_Decor)
            for (std::size_t slot = 0; slot < room.size(); ++slot) {
                if (!room[slot].Is_Saved) continue;
                const auto& terms = cat::decorations()[std::size_t(cat::decorCategoryOfSlot(int(slot)) - 1)];
                EXPECT_GE(room[slot].Saved_Item, 1);
                EXPECT_LE(room[slot].Saved_Item, terms.Items);
                EXPECT_GE(room[slot].Saved_Color, 0);
                EXPECT_LT(room[slot].Saved_Color, terms.Colours);
            }
        // The pet's own nose and ears show unless something really is worn over them.
        if (!home->Wear_Records[cat::Nose - 1].Is_Worn) {
            EXPECT_TRUE(home->Zub_Part_Sprites[10]->isVisible());
        }
        if (!home->Wear_Records[cat::Ears - 1].Is_Worn) {
            EXPECT_TRUE(home->Zub_Part_Sprites[3]->isVisible());
        }
    }
};

class ZubHostileStoreTest : public HostileHome, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ZubHostileStoreTest, EveryValueReadsIntoItsDomainAndAnOutOfRangeOneIsLogged) {
    const Family family = families()[GetParam()];
    SCOPED_TRACE(family.name);
    for (const Hostile_Value& value : kHostileValues) {
        SCOPED_TRACE(value.name);
        const std::size_t logLines = rig_.logLines().size();
        auto* home = startOn(family, value);
        const bool outside = value.read < family.lo || value.read > family.hi;
        std::vector<std::string> lines(rig_.logLines().begin() + std::ptrdiff_t(logLines), rig_.logLines().end());
        bool named = false;
        for (const auto& key : family.keys)
            for (const auto& line : lines) named = named || line.find("store: \"" + key + "\" holds") != std::string::npos;
        EXPECT_EQ(named, outside);
        play(home);
        expectShownInDomains(home);
    }
}

INSTANTIATE_TEST_SUITE_P(KeyFamilies, ZubHostileStoreTest, ::testing::Range<std::size_t>(0, 11));

// A last-played moment that is not a real date is no time away: the meters stay, no mess, no gift,
// one line; the load then stores the moment it loaded, as always.
TEST_F(HostileHome, ADamagedLastPlayedDateKeepsTheMetersAndIsStoredAnew) {
    struct Case {
        const char* key;
        engine::Store::Value value;
    };
    const Case cases[] = {
        {"DAY_LAST_PLAYED", -1}, {"DAY_LAST_PLAYED", 0}, {"DAY_LAST_PLAYED", std::string("abc")},
        {"DAY_LAST_PLAYED", std::string()}, {"HOUR_LAST_PLAYED", -1}, {"MIN_LAST_PLAYED", INT_MIN},
        {"YEAR_LAST_PLAYED", INT_MIN}, {"MONTH_LAST_PLAYED", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::size_t before = rig_.logLines().size();
        auto* home = startOn({"one key", {c.key}, 0, 0, {}}, Hostile_Value{"", c.value, 0});
        for (auto meter : {ZubPlayarea::Meter::Love, ZubPlayarea::Meter::Food, ZubPlayarea::Meter::Energy})
            EXPECT_FLOAT_EQ(home->Meter_Percentage(meter), 60);
        EXPECT_EQ(store_->getInt("ZUB_1_ENERGY_PROGRESS"), 60);
        EXPECT_FALSE(home->Pee_Sprite->isVisible());
        EXPECT_FALSE(home->Poo_Sprite->isVisible());
        EXPECT_EQ(home->Daily_Gift_Sprite, nullptr);
        std::size_t lines = 0;
        for (std::size_t i = before; i < rig_.logLines().size(); ++i)
            lines += rig_.logLines()[i].find(std::string("\"") + c.key + "\" holds") != std::string::npos;
        EXPECT_EQ(lines, 1u);
        // The fixture's clock: 2024-03-05 21:47.
        EXPECT_EQ(store_->getInt("DAY_LAST_PLAYED"), 5);
        EXPECT_EQ(store_->getInt("MONTH_LAST_PLAYED"), 2);
        EXPECT_EQ(store_->getInt("YEAR_LAST_PLAYED"), 2024);
        EXPECT_EQ(store_->getInt("HOUR_LAST_PLAYED"), 21);
        EXPECT_EQ(store_->getInt("MIN_LAST_PLAYED"), 47);
    }
}

} // namespace

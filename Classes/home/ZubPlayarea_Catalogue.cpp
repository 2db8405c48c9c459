// The clothes and decoration catalogues of the home: their rows at 2.0 s and 2.5 s with the
// seeding of the flags an item's level gives it for free, the flags and the saved wear and room
// records read back at 4.0 s and 4.5 s, the catch-up unlocking after a level-up, and the tests of
// what the current choice in the closet or the decoration picker is.
#include "home/SwellingLayer.h"
#include "home/ZubCatalogue.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include <engine/ScaleActions.h>

#include <cstddef>
#include <string>

namespace cat = zubcatalogue;
using zubstore::store;

namespace {

// Flag keys of one closet entry: the body and eye colours have keys of their own (the eye
// colour's unlock is shared by both pets).
std::string closetUnlockedKey(int n, int category, int item, int colour) {
    if (category == cat::Color) return zubkeys::zubColorUnlocked(n, item);
    if (category == cat::Eye_Color) return zubkeys::eyeColorUnlocked(item);
    return zubkeys::clothesUnlocked(n, category, item, colour);
}
std::string closetBoughtKey(int n, int category, int item, int colour) {
    if (category == cat::Color) return zubkeys::zubColorBought(n, item);
    if (category == cat::Eye_Color) return zubkeys::eyeColorBought(n, item);
    return zubkeys::clothesBought(n, category, item, colour);
}

// A flag once set is never cleared, so a key already true needs no second write.
void setTrue(const std::string& key) {
    if (!key.empty() && !store().getBool(key)) zubstore::writeBool(key, true);
}

// Entry (item, colour) of category `category` (1-based) of a block, or null out of range.
Colour_Flags* flagsAt(Catalogue_Block& block, int category, int item, int colour) {
    if (category < 1 || std::size_t(category) > block.size()) return nullptr;
    auto& flags = block[std::size_t(category - 1)].Flags;
    if (item < 0 || std::size_t(item) >= flags.size()) return nullptr;
    if (colour < 0 || std::size_t(colour) >= flags[std::size_t(item)].size()) return nullptr;
    return &flags[std::size_t(item)][std::size_t(colour)];
}

const Catalogue_Row* rowAt(const Catalogue_Block& block, int category, int item) {
    if (category < 1 || std::size_t(category) > block.size()) return nullptr;
    const auto& rows = block[std::size_t(category - 1)].Rows;
    if (item < 0 || std::size_t(item) >= rows.size()) return nullptr;
    return &rows[std::size_t(item)];
}

using Key_Of = std::string (*)(int n, int category, int item, int colour);

// Sets every flag of a block from its keys (false for keys never written).
void readFlags(Catalogue_Block& block, int n, Key_Of unlocked, Key_Of bought) {
    auto& st = store();
    for (int category = 1; category <= int(block.size()); ++category) {
        auto& flags = block[std::size_t(category - 1)].Flags;
        for (int item = 0; item < int(flags.size()); ++item)
            for (int colour = 0; colour < int(flags[std::size_t(item)].size()); ++colour) {
                Colour_Flags& f = flags[std::size_t(item)][std::size_t(colour)];
                f.Unlocked = st.getBool(unlocked(n, category, item, colour)) ? 1 : 0;
                f.Bought = st.getBool(bought(n, category, item, colour)) ? 1 : 0;
            }
    }
}

// Unlocks, in memory and in the store, every colour of every item below `level` in the
// categories `skip` lets through; keys already true are left as they are.
template <class Skip>
void unlockBelow(Catalogue_Block& block, int n, int level, Key_Of unlocked, Skip skip) {
    for (int category = 1; category <= int(block.size()); ++category) {
        if (skip(category)) continue;
        auto& entry = block[std::size_t(category - 1)];
        for (int item = 0; item < int(entry.Rows.size()) && item < int(entry.Flags.size()); ++item) {
            if (entry.Rows[std::size_t(item)].Unlock_Level >= level) continue;
            auto& colours = entry.Flags[std::size_t(item)];
            for (int colour = 0; colour < int(colours.size()); ++colour) {
                const std::string key = unlocked(n, category, item, colour);
                if (store().getBool(key)) continue;
                colours[std::size_t(colour)].Unlocked = 1;
                zubstore::writeBool(key, true);
            }
        }
    }
}

// The closet's choice as (item, colour) of its flag list: the body and eye colours are "items"
// of one colour each.
std::pair<int, int> closetEntry(int category, int item, int colour) {
    if (category == cat::Color || category == cat::Eye_Color) return {item - 1, 0};
    return {item - 1, colour};
}

} // namespace

void ZubPlayarea::Fill_Catalogue_Palettes() {
    Item_Colors = cat::itemColors();
    Room_Colors = cat::roomColors();
}

void ZubPlayarea::Insert_Closet_Data(float) {
    Closet_Flags = cat::clothesBlock(true);
    Eye_Color_Price = cat::kEyeColorPrice;
    const auto& colours = cat::clothes()[cat::Color - 1].Rows;
    for (int category = 1; category <= cat::kClosetCategories; ++category) {
        const auto& terms = cat::clothes()[std::size_t(category - 1)];
        if (category == cat::Eye_Color) {
            // Every eye colour is open; the body colours' prices say which ones are free.
            for (int c = 0; c < terms.Items; ++c) {
                setTrue(zubkeys::eyeColorUnlocked(c));
                if (std::size_t(c) < colours.size() && colours[std::size_t(c)].Price == 0)
                    setTrue(zubkeys::eyeColorBought(Zub_Number, c));
            }
            continue;
        }
        for (int item = 0; item < terms.Items; ++item) {
            const Catalogue_Row& row = terms.Rows[std::size_t(item)];
            if (category == cat::Color) {
                if (row.Unlock_Level == 0) setTrue(zubkeys::zubColorUnlocked(Zub_Number, item));
                if (row.Price == 0) setTrue(zubkeys::zubColorBought(Zub_Number, item));
                continue;
            }
            if (row.Unlock_Level != 0) continue;
            for (int colour = 0; colour < terms.Colours; ++colour) {
                setTrue(zubkeys::clothesUnlocked(Zub_Number, category, item, colour));
                if (row.Price == 0) setTrue(zubkeys::clothesBought(Zub_Number, category, item, colour));
            }
        }
    }
}

void ZubPlayarea::Insert_Customization_Data(float) {
    Decor_Flags = cat::decorBlock(true);
    for (int category = 1; category <= cat::kDecorCategories; ++category) {
        const auto& terms = cat::decorations()[std::size_t(category - 1)];
        for (int item = 0; item < terms.Items; ++item) {
            const Catalogue_Row& row = terms.Rows[std::size_t(item)];
            if (row.Unlock_Level != 0) continue;
            for (int colour = 0; colour < terms.Colours; ++colour) {
                setTrue(zubkeys::decorUnlocked(Zub_Number, category, item, colour));
                if (row.Price == 0) setTrue(zubkeys::decorBought(Zub_Number, category, item, colour));
            }
        }
    }
}

void ZubPlayarea::Reload_Closet_Data(float) {
    if (Closet_Flags.empty()) Closet_Flags = cat::clothesBlock(false);
    readFlags(Closet_Flags, Zub_Number, closetUnlockedKey, closetBoughtKey);
    auto& st = store();
    for (int thumb = 0; thumb < int(Wear_Records.size()); ++thumb) {
        if (!st.getBool(zubkeys::isWearForThumb(Zub_Number, thumb))) continue;
        const std::string itemKey = zubkeys::wearItemNoForThumb(Zub_Number, thumb);
        const std::string colourKey = zubkeys::wearItemColorNoForThumb(Zub_Number, thumb);
        const Wear_Record record{true, st.getInt(itemKey), st.getInt(colourKey)};
        // The colour categories keep the colour (from 0) as their item; the others count items from 1.
        const int category = thumb + 1;
        const bool colours = category == cat::Color || category == cat::Eye_Color;
        const int items = cat::clothes()[std::size_t(thumb)].Items;
        if (zubstore::holdsWithin(itemKey, record.Worn_Item, colours ? 0 : 1, colours ? items - 1 : items, "not worn") &&
            zubstore::holdsWithin(colourKey, record.Worn_Color, 0, cat::kPaletteColours - 1, "not worn"))
            Wear_Records[std::size_t(thumb)] = record;
    }
}

void ZubPlayarea::Reload_Customization_Data(float) {
    if (Decor_Flags.empty()) Decor_Flags = cat::decorBlock(false);
    readFlags(Decor_Flags, Zub_Number, zubkeys::decorUnlocked, zubkeys::decorBought);
    auto& st = store();
    for (int view = 1; view <= 5; ++view)
        for (int slot = 0; slot < 7; ++slot) {
            Saved_Decor_Record& r = Saved_Room_Decor[std::size_t(view - 1)][std::size_t(slot)];
            const std::string itemKey = zubkeys::custItemNoForView(Zub_Number, slot, view);
            const std::string colourKey = zubkeys::custColorNoForView(Zub_Number, slot, view);
            const Saved_Decor_Record read{st.getBool(zubkeys::isSavedDataView(Zub_Number, view, slot), r.Is_Saved),
                                          st.getInt(itemKey, r.Saved_Item), st.getInt(colourKey, r.Saved_Color)};
            if (!read.Is_Saved) {
                r = read;
                continue;
            }
            const cat::Category_Terms& terms = cat::decorations()[std::size_t(cat::decorCategoryOfSlot(slot) - 1)];
            if (zubstore::holdsWithin(itemKey, read.Saved_Item, 1, terms.Items, "not saved") &&
                zubstore::holdsWithin(colourKey, read.Saved_Color, 0, terms.Colours - 1, "not saved"))
                r = read;
            else
                r.Is_Saved = false;
        }
}

// Items of exactly the new level were opened by the level-up popup itself; this catches up on the
// levels below it. Wings and eye colours are not opened by level.
void ZubPlayarea::Check_Unlock_1(float) {
    unlockBelow(Closet_Flags, Zub_Number, Zub_Level, closetUnlockedKey,
                [](int category) { return category == cat::Wings || category == cat::Eye_Color; });
}

void ZubPlayarea::Check_Unlock_3(float) {
    unlockBelow(Decor_Flags, Zub_Number, Zub_Level, zubkeys::decorUnlocked, [](int) { return false; });
    if (Loading_Overlay) {
        Loading_Overlay->Switch_Off_Touch();
        Loading_Overlay->runAction(engine::ScaleTo::create(0.3f, 0));
    }
}

Colour_Flags* ZubPlayarea::Closet_Selection_Flags() {
    auto [item, colour] = closetEntry(Closet_Category, Closet_Item, Closet_Color);
    return flagsAt(Closet_Flags, Closet_Category, item, colour);
}

const Catalogue_Row* ZubPlayarea::Closet_Selection_Row() const {
    return rowAt(Closet_Flags, Closet_Category, closetEntry(Closet_Category, Closet_Item, Closet_Color).first);
}

Colour_Flags* ZubPlayarea::Decor_Selection_Flags() {
    return flagsAt(Decor_Flags, Decor_Category, Decor_Item - 1, Decor_Color);
}

const Catalogue_Row* ZubPlayarea::Decor_Selection_Row() const { return rowAt(Decor_Flags, Decor_Category, Decor_Item - 1); }

bool ZubPlayarea::isItemUnlocked() const {
    const Colour_Flags* f = const_cast<ZubPlayarea*>(this)->Closet_Selection_Flags();
    return f && f->Bought;
}

bool ZubPlayarea::isCustomizationItemUnlocked() const {
    const Colour_Flags* f = const_cast<ZubPlayarea*>(this)->Decor_Selection_Flags();
    return f && f->Bought;
}

// The keys of the closet's current choice (for the unlock and buy taps).
std::string ZubPlayarea::Closet_Selection_Key(bool bought) const {
    auto [item, colour] = closetEntry(Closet_Category, Closet_Item, Closet_Color);
    return bought ? closetBoughtKey(Zub_Number, Closet_Category, item, colour)
                  : closetUnlockedKey(Zub_Number, Closet_Category, item, colour);
}

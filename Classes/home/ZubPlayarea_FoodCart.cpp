// The food catalogue on the pages and the pet's cart: the catalogue's texts and lock state written
// onto the five food pages, the stored cart on the kitchen plate, buying and early unlocking, the
// plate's arrows, and the catch-up unlocking of foods after a level-up.
#include "home/CoinRules.h"
#include "home/FoodCatalogue.h"
#include "home/SwellingLayer.h"
#include "home/ZubLabels.h"
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/SpriteFrameCache.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

using zubstore::store;

namespace {

constexpr const char* kNotFound = "YOUR TEXT NOT FOUND HERE";
// The order in which the pages are seeded, written and read: meals, fruits, veggies, sweets, drinks.
constexpr std::array<int, food::kTypeCount> kPageOrder{1, 3, 4, 5, 2};
// The tilt marks a price label that shows an unlocking cost; Show_Food_Unlocked turns it back to
// 0.
constexpr float kLockedPriceRotation = -10;

engine::Audio& audio() { return engine::Director::get().audio(); }

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// The buy button's two pictures, both new sprites of one file.
void dressButton(engine::MenuItem* button, const char* picture) {
    // A null button or another kind of menu item fails the cast and is left as it is.
    if (auto* item = dynamic_cast<engine::MenuItemSprite*>(button)) {
        item->setNormalImage(zubnodes::image(picture));
        item->setSelectedImage(zubnodes::image(picture));
    }
}

// Store keys use the type number that Key_Type gives and not the page's own. Every read and write
// of an unlock here goes through this function, so they agree on the key.
std::string unlockKey(int type, int item) { return zubkeys::foodUnlocked(food::Key_Type(type), item); }

} // namespace

// Splits a global food number into its type, 1 to 5, and its place on that type's page, counted
// from 0. food::Global_Of joins the two again.
int ZubPlayarea::Get_Food_Type(int index) { return food::Type_Of(index); }
int ZubPlayarea::Get_Food_Index(int index) { return food::Index_Of(index); }

// Here n counts from 1, unlike the page index: the first food is n = 1 and is looked up as
// Global_Of(type, 0). An n outside the type's range gives the placeholder text.
std::string ZubPlayarea::Get_Food_Text(int type, int n) const {
    if (n < 1 || n > food::Items_Of_Type(type)) return kNotFound;
    return QuvMultiLanguageString(food::Row(food::Global_Of(type, n - 1)).Name);
}

// Counts kinds and not units: a cart holding 3, 0 and 2 units gives 2. The arrows and the empty
// plate depend on this number.
int ZubPlayarea::Get_Food_Cart_Item_Count() const {
    return int(std::count_if(Food_Cart.begin(), Food_Cart.end(), [](int units) { return units != 0; }));
}

// Reads a number back from the label on show, or 0 when there is none. Prices, gains and levels
// are taken from the pages this way, so a change to a label's text changes what the game charges
// or adds.
int ZubPlayarea::Food_Label_Number(const engine::LabelTTF* ttf, const engine::LabelBMFont* bmf) {
    const engine::Label* label = zublabels::current(ttf, bmf);
    return label ? food::Read_Label_Number(label->string()) : 0;
}

// Changes the picture and text only; the callers set Visible_Food_Item themselves. When the frame
// is not in the cache the old picture stays, but the text still changes.
void ZubPlayarea::Show_Food_On_Plate(int g) {
    if (g < 0 || g >= kFoodCount) return;
    if (Food_Plate_Sprite && Food_Frame_Cache)
        if (auto* frame = Food_Frame_Cache->frame("Zub_Food_On_Panel_" + std::to_string(g) + ".png"))
            Food_Plate_Sprite->setDisplayFrame(frame);
    setText(Food_Plate_Label, Food_Plate_Text(g));
}

// Gives the name and the units, such as "Name (3)". The cart is indexed without a check, so
// callers have to pass a valid food number.
std::string ZubPlayarea::Food_Plate_Text(int g) const {
    return engine::format("%s (%d)", Get_Food_Text(Get_Food_Type(g), Get_Food_Index(g) + 1).c_str(),
                          Food_Cart[std::size_t(g)]);
}

// Only the look of one food changes here. The callers set Food_Unlocked and the store before they
// call it.
void ZubPlayarea::Show_Food_Unlocked(int type, int item) {
    Food_Page page = Food_Page_Of(type);
    const auto i = std::size_t(item);
    // A negative item becomes a huge unsigned number and is turned away by the same test.
    if (i >= page.Buy_Buttons.size()) return;
    dressButton(page.Buy_Buttons[i], "Zub_Buy_Button.png");
    zublabels::setShown(page.Star_Sprites[i], false);
    zublabels::setShown(zublabels::current(page.Level_TTF[i], page.Level_BMF[i]), false);
    zublabels::setShown(zublabels::current(page.Unlock_TTF[i], page.Unlock_BMF[i]), false);
    if (auto* price = zublabels::current(page.Price_TTF[i], page.Price_BMF[i])) {
        // Replaces the unlocking cost in the label. This has to happen, because Buy_Food reads the
        // selling price from this very label.
        price->setString(std::to_string(Food_Prices[std::size_t(food::Global_Of(type, item))]));
        price->setRotation(0);
    }
}

// --- Start-up: the pages at 1.5 s, the plate at 3.0 s ---------------------------------------------

void ZubPlayarea::InsertData(float) {
    // The cart is read first, since the count, the plate's text and the choice of the visible food
    // below all use it.
    for (int g = 0; g < kFoodCount; ++g) Food_Cart[std::size_t(g)] = zubstore::readCount(zubkeys::foodCart(Zub_Number, g));

    if (Get_Food_Cart_Item_Count() != 0) {
        // Picks the food with the lowest global number that has units. One exists here, because
        // the count is not 0.
        const auto first = std::find_if(Food_Cart.begin(), Food_Cart.end(), [](int units) { return units != 0; });
        Visible_Food_Item = int(first - Food_Cart.begin());
        zublabels::setShown(Food_Plate_Sprite.get(), true);
        zublabels::setShown(Food_Empty_Sprite, false);
        Show_Food_On_Plate(Visible_Food_Item);
    }

    // The first food of every type is always for sale.
    for (int type : kPageOrder)
        if (!store().getBool(unlockKey(type, 0))) zubstore::writeBool(unlockKey(type, 0), true);

    // These texts are also data: Check_Unlock_2 reads the level back from its label, and
    // Do_Food_Progress reads the two gains.
    for (int type : kPageOrder) {
        Food_Page page = Food_Page_Of(type);
        for (std::size_t i = 0; i < page.Level_TTF.size(); ++i) {
            const food::Food_Row& row = food::Row(food::Global_Of(type, int(i)));
            setText(zublabels::current(page.Level_TTF[i], page.Level_BMF[i]), food::Level_Text(row.Level));
            setText(zublabels::current(page.Food_Gain_TTF[i], page.Food_Gain_BMF[i]), food::Gain_Text(row.Food_Gain));
            setText(zublabels::current(page.Love_Gain_TTF[i], page.Love_Gain_BMF[i]), food::Gain_Text(row.Love_Gain));
        }
    }

    // Runs after the first foods have been seeded, so they are found unlocked here even on a first
    // start.
    for (int type : kPageOrder) {
        Food_Page page = Food_Page_Of(type);
        for (std::size_t i = 0; i < page.Buy_Buttons.size(); ++i) {
            const int g = food::Global_Of(type, int(i));
            const bool unlocked = store().getBool(unlockKey(type, int(i)));
            Food_Unlocked[std::size_t(food::Unlock_Slot(type, int(i)))] = unlocked;
            auto* price = zublabels::current(page.Price_TTF[i], page.Price_BMF[i]);
            // One label serves both states: an unlocked food shows its selling price, a locked one
            // the cost of unlocking it early.
            if (unlocked) {
                zublabels::setShown(page.Star_Sprites[i], false);
                zublabels::setShown(zublabels::current(page.Level_TTF[i], page.Level_BMF[i]), false);
                setText(price, std::to_string(Food_Prices[std::size_t(g)]));
            } else {
                dressButton(page.Buy_Buttons[i], "Zub_Text_Panel.png");
                zublabels::setShown(zublabels::current(page.Unlock_TTF[i], page.Unlock_BMF[i]), true);
                setText(price, std::to_string(Food_Unlock_Costs[std::size_t(g)]));
                if (price) price->setRotation(kLockedPriceRotation);
            }
        }
    }
}

void ZubPlayarea::Reload_Food_Cart(float) {
    const int kinds = Get_Food_Cart_Item_Count();
    // Arrows make sense only from two kinds on. The count comes from the cart in memory, before it
    // is read again from the store.
    if (kinds > 1) {
        zublabels::setShown(Food_Next_Menu, true);
        zublabels::setShown(Food_Prev_Menu, true);
    }
    if (kinds == 0) return;
    for (int g = 0; g < kFoodCount; ++g) Food_Cart[std::size_t(g)] = zubstore::readCount(zubkeys::foodCart(Zub_Number, g));
    if (Visible_Food_Item >= 0)
        setText(Food_Plate_Label, Food_Plate_Text(Visible_Food_Item));
    for (int type : kPageOrder)
        for (int i = 0; i < food::Items_Of_Type(type); ++i)
            Food_Unlocked[std::size_t(food::Unlock_Slot(type, i))] = store().getBool(unlockKey(type, i));
}

// --- Buying and unlocking ------------------------------------------------------------------------

void ZubPlayarea::Buy_Meal_Action(engine::Ref* sender) { Buy_Food(1, sender); }
// The number is the food type and not the place in kPageOrder, where drinks come last.
void ZubPlayarea::Buy_Drinks_Action(engine::Ref* sender) { Buy_Food(2, sender); }
void ZubPlayarea::Buy_Fruits_Action(engine::Ref* sender) { Buy_Food(3, sender); }
void ZubPlayarea::Buy_Veggies_Action(engine::Ref* sender) { Buy_Food(4, sender); }
void ZubPlayarea::Buy_Sweets_Action(engine::Ref* sender) { Buy_Food(5, sender); }

// Serves all five pages. What a tap does depends on the food's state: a locked one is unlocked for
// its cost, an unlocked one is put into the cart for its price.
void ZubPlayarea::Buy_Food(int type, engine::Ref* sender) {
    // A popup at height 0 counts as open, and taps on the buttons behind it are ignored without a
    // sound.
    if (Not_Enough_Coins_Popup && Not_Enough_Coins_Popup->positionY() == 0) return;
    audio().playEffect("NEXT PREV BTW.ogg");

    Food_Page page = Food_Page_Of(type);
    // The tapped button is found by its address among the page's buttons, and its place gives the
    // food's index. An unknown sender ends the call before anything is paid.
    const auto found = std::find(page.Buy_Buttons.begin(), page.Buy_Buttons.end(), sender);
    if (found == page.Buy_Buttons.end()) return;
    const auto i = std::size_t(found - page.Buy_Buttons.begin());
    const int g = food::Global_Of(type, int(i));

    // The price and what it buys reach the store in one commit, before the sound and the display:
    // a kill at any moment keeps both or neither.
    if (Food_Unlocked[std::size_t(food::Unlock_Slot(type, int(i)))]) {
        // A cart at the top of the count takes no more.
        if (Food_Cart[std::size_t(g)] == std::numeric_limits<int>::max()) return;
        // For an unlocked food the label holds the selling price, written by InsertData or
        // Show_Food_Unlocked.
        const int price = Food_Label_Number(page.Price_TTF[i], page.Price_BMF[i]);
        // An empty result means the coins do not cover the price. Nothing has been changed yet at
        // this point, so the popup can open and the call simply end.
        const std::optional<int> left = coins::After_Paying(Coin_Count, price);
        if (!left) {
            Open_NEC_Popup();
            return;
        }
        // The writes down to purchase.end() belong together. Any further value that depends on
        // this purchase has to be written before that call.
        engine::StoreTransaction purchase(store());
        ++Food_Cart[std::size_t(g)];
        Coin_Count = *left;
        zubstore::writeInt(zubkeys::Coins, Coin_Count);
        zubstore::writeInt(zubkeys::foodCart(Zub_Number, g), Food_Cart[std::size_t(g)]);
        zubstore::writeInt(zubkeys::visibleFoodItem(Zub_Number), g);
        purchase.end();
        setText(Coin_Label, std::to_string(Coin_Count));
        setText(page.Count_Labels[i], std::to_string(Food_Cart[std::size_t(g)]));
        // The purchase may have added a second kind, which is when the arrows become useful.
        if (Get_Food_Cart_Item_Count() > 1) {
            zublabels::setShown(Food_Next_Menu, true);
            zublabels::setShown(Food_Prev_Menu, true);
        }
        zublabels::setShown(Food_Empty_Sprite, false);
        zublabels::setShown(Food_Plate_Sprite.get(), true);
        Show_Food_On_Plate(g);
        Visible_Food_Item = g;
    } else {
        // The cost comes from the table here and not from the label, unlike the price above.
        const std::optional<int> left = coins::After_Paying(Coin_Count, Food_Unlock_Costs[std::size_t(g)]);
        if (!left) {
            Open_NEC_Popup();
            return;
        }
        engine::StoreTransaction unlock(store());
        Coin_Count = *left;
        zubstore::writeInt(zubkeys::Coins, Coin_Count);
        Food_Unlocked[std::size_t(food::Unlock_Slot(type, int(i)))] = true;
        zubstore::writeBool(unlockKey(type, int(i)), true);
        unlock.end();
        setText(Coin_Label, std::to_string(Coin_Count));
        // Unlocking and buying are two taps: nothing goes into the cart yet.
        Show_Food_Unlocked(type, int(i));
    }
    audio().playEffect("borrowing any material.ogg");
}

// --- The plate's arrows: round the cart in global order -----------------------------------------

namespace {
// The first food with units in the cart from `from` to `to` (both included) going by `step`; -1
// when there is none.
int firstInCart(const std::array<int, ZubPlayarea::kFoodCount>& cart, int from, int to, int step) {
    // The direction of the test follows the sign of step, so a range that is already past its end
    // is empty and gives -1. The bounds check inside covers starts such as -2, which Prev makes
    // from a visible food of -1.
    for (int g = from; step > 0 ? g <= to : g >= to; g += step)
        if (g >= 0 && g < ZubPlayarea::kFoodCount && cart[std::size_t(g)] != 0) return g;
    return -1;
}
} // namespace

// Also called by Food_Drop with a null sender when the last unit of a food is eaten, so the sender
// is not used.
void ZubPlayarea::Next_Button_Action_Kitchen(engine::Ref*) {
    audio().playEffect("NEXT PREV BTW.ogg");
    // Looks behind the visible food first, then wraps to the front. With units in 2 and 7 and 7 on
    // the plate, the first search finds nothing and the second, from 0 to 6, finds 2.
    int g = firstInCart(Food_Cart, Visible_Food_Item + 1, kFoodCount - 1, 1);
    if (g < 0) g = firstInCart(Food_Cart, 0, Visible_Food_Item - 1, 1);
    // No other food has units, so the plate stays as it is. The visible food itself is in neither
    // range.
    if (g < 0) return;
    Visible_Food_Item = g;
    Show_Food_On_Plate(g);
}

void ZubPlayarea::Prev_Button_Action_Kitchen(engine::Ref*) {
    audio().playEffect("NEXT PREV BTW.ogg");
    // The mirror of the next arrow: down to 0 first, then from the last food down to the one after
    // the visible food.
    int g = firstInCart(Food_Cart, Visible_Food_Item - 1, 0, -1);
    if (g < 0) g = firstInCart(Food_Cart, kFoodCount - 1, Visible_Food_Item + 1, -1);
    if (g < 0) return;
    Visible_Food_Item = g;
    Show_Food_On_Plate(g);
}

// --- Catch-up after a level-up -------------------------------------------------------------------

// The level-up itself unlocked the foods of exactly the new level; this takes every food below it
// that is still locked, and shows it unlocked at once, so its button sells at its price.
void ZubPlayarea::Check_Unlock_2(float) {
    for (int type = 1; type <= food::kTypeCount; ++type) {
        Food_Page page = Food_Page_Of(type);
        for (int i = 0; i < food::Items_Of_Type(type); ++i) {
            const auto at = std::size_t(i);
            // At level 5 this lets the foods of levels 1 to 4 through and skips those of level 5
            // and above.
            if (Food_Label_Number(page.Level_TTF[at], page.Level_BMF[at]) >= Zub_Level) continue;
            // Foods that are already unlocked are passed over, so their buttons and prices are not
            // set up again.
            if (store().getBool(unlockKey(type, i))) continue;
            // Memory, store and page are all brought up to date: Buy_Food decides by the flag in
            // memory, and InsertData restores it from the store at the next start.
            Food_Unlocked[std::size_t(food::Unlock_Slot(type, i))] = true;
            zubstore::writeBool(unlockKey(type, i), true);
            Show_Food_Unlocked(type, i);
        }
    }
}

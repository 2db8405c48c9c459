// Potions: the per-pet cart read at start-up, the shop's opening, closing and buying, the potion
// shown in the bathroom with its arrows, and the potion dropped on the pet's face with its effect
// on meters, level and size. The pet takes a potion one time in three; a refused potion is kept.
#include "home/CoinRules.h"
#include "home/PotionRules.h"
#include "home/SwellingLayer.h"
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
#include <engine/ParticleSystem.h>
#include <engine/ScaleActions.h>

#include <cstdlib>
#include <limits>
#include <optional>

using engine::format;

namespace {

// The value is the index into the counts, the names and the shop pages, and it also goes into the
// store key of the cart. Reordering the kinds would give saved potions to the wrong kind. Picture
// numbers are the value plus 1.
enum Kind { Medicine = 0, Energy_Drink, Protein_Potion, Love_Potion, Master_Pill, Magic_Mushroom, Shrink, Growth };

constexpr int kFirstBuyTag = 201;
constexpr int kPotionZ = 1;
constexpr float kFull = 100;
constexpr float kMedicineBelow = 15;
// The medicine sets the meters to this level and does not add it: meters at 3, 5 and 8 all become
// 11.
constexpr float kMedicineLevel = 11;
constexpr float kBarRise = 0.3f;
constexpr float kSizeChange = 0.5f;
const engine::Vec2 kShown{0, 0};
const engine::Vec2 kParked{0, -1024};
const engine::Vec2 kCloseButtonHome{700, 800};

void play(const char* sound) { engine::Director::get().audio().playEffect(sound); }

const char* const kNames[potionrules::kKinds] = {"MEDICINE",    "ENERGY DRINK",   "PROTEIN POTION", "LOVE POTION",
                                                 "MASTER PILL", "MAGIC MUSHROOM", "SHRINK POTION",  "GROWTH CAKE"};

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace

// Counts from 1, unlike the kinds: 1 to kKinds give a name, and 0 or anything above gives nullopt.
// Callers that hold a kind pass kind + 1.
std::optional<std::string> ZubPlayarea::Get_Potion_Text(int potion) const {
    if (potion < 1 || potion > potionrules::kKinds) return std::nullopt;
    return QuvMultiLanguageString(kNames[potion - 1]);
}

int ZubPlayarea::Get_Potion_Item_Count() const { return potionrules::Held_Kinds(Potion_Counts); }

// An unknown kind changes nothing. The label carries the count, for example "MEDICINE (3)", so
// this is called again after a count changes even when the same potion stays on show.
void ZubPlayarea::Show_Potion(int kind) {
    if (kind < 0 || kind >= kPotionCount) return;
    if (Potion_Sprite) Potion_Sprite->setImage(format("Zub_Potion_%d.png", kind + 1));
    if (Potion_Label)
        Potion_Label->setString(format("%s (%d)", Get_Potion_Text(kind + 1).value_or("").c_str(),
                                       Potion_Counts[std::size_t(kind)]));
    // Visible_Potion is what the arrows step from and what Potion_Drop gives, so it has to change
    // together with the picture.
    Visible_Potion = kind;
}

void ZubPlayarea::Show_No_Potion() {
    if (Potion_Sprite) Potion_Sprite->setImage("Zub_Potion_0.png");
    if (Potion_Label) Potion_Label->setString(" ");
    setShown(Potion_Next_Menu, false);
    setShown(Potion_Prev_Menu, false);
    // -1 means no potion: Potion_Drop then gives nothing, and the arrows search from the same
    // start as Reload_Potion_Data.
    Visible_Potion = -1;
}

void ZubPlayarea::Reload_Potion_Data(float) {
    for (int k = 0; k < kPotionCount; ++k) {
        // The cart is stored per pet, so the counts in memory belong to the Zub_Number of this
        // moment and must be read again if that number changes.
        Potion_Counts[std::size_t(k)] = zubstore::readCount(zubkeys::potionCart(Zub_Number, k));
        if (auto* label = Potion_Count_Labels[std::size_t(k)]) label->setString(format("%d", Potion_Counts[std::size_t(k)]));
    }
    // Starting from -1 places the search before the first kind. A negative answer means that no
    // potion was found.
    const int first = potionrules::Next_Held(Potion_Counts, -1);
    if (first < 0) {
        Show_No_Potion();
        return;
    }
    Show_Potion(first);
    const bool arrows = Get_Potion_Item_Count() == 2;
    setShown(Potion_Next_Menu, arrows);
    setShown(Potion_Prev_Menu, arrows);
}

void ZubPlayarea::Next_Button_Action_Bathroom(engine::Ref*) {
    play("NEXT PREV BTW.ogg");
    // When nothing is found the current potion simply stays; the sender is not used, so
    // Potion_Drop can call this with null.
    const int k = potionrules::Next_Held(Potion_Counts, Visible_Potion);
    if (k >= 0) Show_Potion(k);
}

void ZubPlayarea::Prev_Button_Action_Bathroom(engine::Ref*) {
    play("NEXT PREV BTW.ogg");
    const int k = potionrules::Prev_Held(Potion_Counts, Visible_Potion);
    if (k >= 0) Show_Potion(k);
}

// --- The shop -------------------------------------------------------------------------------------

namespace {
// The save-photo and customise buttons under the status bar stay away while the shop is open.
void showStatusButtons(ZubPlayarea& home, bool shown) {
    for (auto* menu : {home.Save_Photo_Menu, home.Customize_Menu})
        if (menu) {
            menu->setTouchEnabled(shown);
            menu->setVisible(shown);
        }
}
} // namespace

// The room's menus are switched off too, so a tap on the shop cannot reach a bathroom button under it.
void ZubPlayarea::Potion_Button_Action_Bathroom(engine::Ref*) {
    if (!Potion_Panel) return;
    play("medicine button.ogg");
    Hide_Buttons();
    Is_Room_Touch_On = false;
    zubnodes::placeAt(Potion_Panel, kShown);
    zubnodes::placeAt(Dim_Overlay, kShown);
    showStatusButtons(*this, false);
    Disable_Button_Touches();
    // Potion_Drop lowers a count without touching the shop's labels, so they are all written again
    // each time the shop opens.
    for (std::size_t k = 0; k < Potion_Counts.size(); ++k)
        if (auto* label = Potion_Count_Labels[k]) label->setString(format("%d", Potion_Counts[k]));
    Set_View_Title(QuvMultiLanguageString("POTION"));
}

// Undoes the opening step by step: room touches, panel, dim overlay, status buttons, room menus
// and title. A step added to one of the two methods needs its opposite in the other.
void ZubPlayarea::Close_Potion_Action() {
    if (!Potion_Panel) return;
    play("close button.ogg");
    Is_Room_Touch_On = true;
    // Scrolling the list moves the close button with it.
    if (Potion_Close_Menu) Potion_Close_Menu->setPosition(kCloseButtonHome);
    zubnodes::placeAt(Potion_Panel, kParked);
    zubnodes::placeAt(Dim_Overlay, kParked);
    showStatusButtons(*this, true);
    Enable_Button_Touches();
    Set_View_Title(Get_View_Name(Current_View));
    Show_Buttons();
}

void ZubPlayarea::Buy_Potions_Action(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Tag 201 gives 0 and 208 gives 7; a sender with a tag outside that range is ignored.
    const int k = button->tag() - kFirstBuyTag;
    if (k < 0 || k >= kPotionCount) return;
    // The not-enough-coins popup is open when its y is 0. Purchases are ignored until it has been
    // answered.
    if (Not_Enough_Coins_Popup && Not_Enough_Coins_Popup->positionY() == 0) return;

    play("borrowing any material.ogg");
    const engine::Label* priceLabel = Check_Multi_Lang() ? static_cast<engine::Label*>(Potion_Price_Labels_TTF[std::size_t(k)])
                                                         : static_cast<engine::Label*>(Potion_Price_Labels_BMF[std::size_t(k)]);
    if (!priceLabel) return;
    // The label's text is the price, so the label must be the one of the current font mode, the
    // only one the shop filled. "3000" becomes 3000; atoi stops at the first character that is not
    // a digit.
    const int price = std::atoi(priceLabel->string().c_str());

    // A reference into the array, so the increment below changes the pet's count itself.
    int& count = Potion_Counts[std::size_t(k)];
    // A kind held at the top of the count takes no more.
    if (count == std::numeric_limits<int>::max()) return;
    // An empty result means the price cannot be paid. The popup opens then, and neither the coins
    // nor the count has been changed.
    const std::optional<int> left = coins::After_Paying(Coin_Count, price);
    if (!left) {
        Open_NEC_Popup();
    } else {
        // The star step, the price and the potion reach the store in one commit, before the display.
        engine::StoreTransaction purchase(zubstore::store());
        Update_Zub_Level();
        ++count;
        Coin_Count = *left;
        zubstore::writeInt(zubkeys::Coins, Coin_Count);
        zubstore::writeInt(zubkeys::potionCart(Zub_Number, k), count);
        purchase.end();
        if (Coin_Label) Coin_Label->setString(format("%d", Coin_Count));
        if (auto* label = Potion_Count_Labels[std::size_t(k)]) label->setString(format("%d", count));
        // The potion just bought becomes the one on show in the bathroom, with its new count.
        Show_Potion(k);
    }
    if (Get_Potion_Item_Count() == 2) {
        setShown(Potion_Next_Menu, true);
        setShown(Potion_Prev_Menu, true);
    }
}

// --- Giving a potion ----------------------------------------------------------------------------------

void ZubPlayarea::Potion_Drop() {
    // Cleared before any of the early returns, so the drag is over however the drop ends.
    Potion_Drag_State = 0;
    if (!Potion_Sprite) return;
    // The sprite goes back to its place in the bathroom whatever the outcome. That can happen
    // before the hit test because the test uses Touch_Point, not the sprite's position.
    zubnodes::reparent(Potion_Sprite, Bathroom_View, kPotionZ);
    Potion_Sprite->setPosition(Potion_Home);

    auto* body = Zub_Part_Sprites[0];
    auto* face = Zub_Part_Sprites[11];
    if (!body || !face) return;
    const engine::Size faceSize = face->boundingBox().size;
    const engine::Rect target{body->position().x, body->position().y, faceSize.width, faceSize.height};
    if (!target.containsPoint(Touch_Point)) return;

    const int k = Visible_Potion;
    if (k < 0 || k >= kPotionCount) return;
    if (Generate_Int_Value(1, 3) != 2) {
        // A refusal only changes the face. It returns before Give_Potion, so the meters, the count
        // and the store stay as they are.
        Reset_All_Expression();
        Lip_Out_Expression();
        return;
    }
    // Give_Potion can refuse as well, for example medicine for a pet whose meters are not all low.
    // The count goes down only after it has returned true.
    if (!Give_Potion(k)) return;

    if (Potion_Particles) Potion_Particles->reset();
    int& count = Potion_Counts[std::size_t(k)];
    --count;
    zubstore::writeInt(zubkeys::potionCart(Zub_Number, k), count);

    // With some of this kind left, going from 3 to 2 for example, the same potion stays and only
    // its label is refreshed.
    if (count > 0) {
        Show_Potion(k);
        return;
    }
    switch (Get_Potion_Item_Count()) {
    case 0: Show_No_Potion(); break;
    case 1:
        // The kind on show has just run out, so this steps to the one that is left, with the
        // button's sound. The arrows are hidden afterwards, as there is nothing more to step to.
        Next_Button_Action_Bathroom(nullptr);
        setShown(Potion_Next_Menu, false);
        setShown(Potion_Prev_Menu, false);
        break;
    default: Next_Button_Action_Bathroom(nullptr); break;
    }
}

// True means the potion took effect and the caller must take one from the cart; false means it is
// kept. This method never changes the count itself.
bool ZubPlayarea::Give_Potion(int kind) {
    auto fill = [this](Meter meter) {
        // A rise still running is stopped first, otherwise two animations would drive the same
        // bar. The new one starts from the percentage the meter has now and reaches 100 in 0.3
        // seconds.
        if (auto* bar = Meter_Node(meter)) bar->stopAllActions();
        Animate_Meter(meter, Meter_Percentage(meter), kFull, kBarRise);
    };
    // Takes the key function, not a key, and adds the pet's number itself. The value is cut to a
    // whole number, so 11.9 would be stored as 11.
    auto store = [this](std::string (*key)(int), float value) { zubstore::writeInt(key(Zub_Number), int(value)); };
    // The pet's new size, reached in half a second; the height stays 0.1 below the width.
    auto resize = [this]() {
        if (auto* body = Zub_Part_Sprites[0]) {
            // The scale is read when resize runs, so it is called after the size values have
            // changed. A scale of 1.2 gives width 1.2 and height 1.1.
            const float s = Zub_Body_Scale();
            body->runAction(engine::ScaleTo::create(kSizeChange, s, s - 0.1f));
        }
    };

    switch (kind) {
    case Medicine: {
        // All three meters must be strictly below 15: with 14, 14 and 15 the medicine is refused.
        const bool allLow = Meter_Percentage(Meter::Energy) < kMedicineBelow &&
                            Meter_Percentage(Meter::Love) < kMedicineBelow &&
                            Meter_Percentage(Meter::Food) < kMedicineBelow;
        if (!allLow) {
            Lip_Out_Expression();
            return false;
        }
        play("Food bite.ogg");
        Reset_All_Expression();
        Eating_Expression();
        for (Meter meter : {Meter::Love, Meter::Food, Meter::Energy}) {
            // An animation left running would go on changing the bar after the level is set.
            if (auto* bar = Meter_Node(meter)) bar->stopAllActions();
            Set_Meter_Percentage(meter, kMedicineLevel);
        }
        store(zubkeys::loveProgress, Meter_Percentage(Meter::Love));
        store(zubkeys::foodProgress, Meter_Percentage(Meter::Food));
        store(zubkeys::energyProgress, Meter_Percentage(Meter::Energy));
        // The fields are read back from the meters, so bars, store and memory hold the same level.
        Love_Value = Meter_Percentage(Meter::Love);
        Food_Value = Meter_Percentage(Meter::Food);
        Energy_Value = Meter_Percentage(Meter::Energy);
        return true;
    }
    case Energy_Drink:
        play("Food bite.ogg");
        fill(Meter::Energy);
        Update_Zub_Level();
        Eating_Expression();
        // kFull is stored rather than the meter's reading, because the bar has only begun to rise.
        // Leaving the game during the animation therefore still keeps the full meter.
        store(zubkeys::energyProgress, kFull);
        return true;
    case Protein_Potion:
        play("Food bite.ogg");
        Update_Zub_Level();
        Eating_Expression();
        fill(Meter::Food);
        store(zubkeys::foodProgress, kFull);
        return true;
    case Love_Potion:
        fill(Meter::Love);
        Love_Value = kFull;
        store(zubkeys::loveProgress, kFull);
        Update_Zub_Level();
        Eating_Expression();
        play("Food bite.ogg");
        return true;
    case Master_Pill:
        // Three meters are filled, but the level is updated once, as for a potion that fills a
        // single meter.
        for (Meter meter : {Meter::Energy, Meter::Food, Meter::Love}) fill(meter);
        store(zubkeys::loveProgress, kFull);
        store(zubkeys::foodProgress, kFull);
        store(zubkeys::energyProgress, kFull);
        Update_Zub_Level();
        Eating_Expression();
        play("Food bite.ogg");
        return true;
    // Works on the level alone: no meter is filled or stored in this case.
    case Magic_Mushroom: Increse_Vum_Level(1); return true;
    case Shrink:
    case Growth: {
        // A pet at its size limit refuses the potion: no star step, and the potion is kept.
        float& more = kind == Shrink ? Shrink_Potion_Value : Growth_Potion_Value;
        // The two values work against each other: the potion taken steps its own value up and the
        // opposite one down, so a growth cake takes back part of an earlier shrinking. Both are
        // references, so the steps below change the members directly.
        float& less = kind == Shrink ? Growth_Potion_Value : Shrink_Potion_Value;
        // Checked before anything changes, so a refusal leaves the level, the face and both values
        // untouched.
        if (!potionrules::Can_Grow(more)) return false;
        Update_Zub_Level();
        Eating_Expression();
        more = potionrules::Step_Up(more);
        less = potionrules::Step_Down(less);
        resize();
        // Written with setFloat because the store helper above would cut off the fraction. Both
        // values changed, so both are written before the one flush.
        zubstore::store().setFloat(zubkeys::shrinkPotion(Zub_Number), Shrink_Potion_Value);
        zubstore::store().setFloat(zubkeys::growthPotion(Zub_Number), Growth_Potion_Value);
        zubstore::store().flush();
        return true;
    }
    default: return false;
    }
}

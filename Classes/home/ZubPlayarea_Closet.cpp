// The closet: picking a category, an item and a colour tries it on at once; only a bought (or
// free) colour stays, saved per pet and category as a wear record. A locked colour can be unlocked
// early and an unlocked one bought, through the two tags under the pet. Back and close take an
// unbought try-on off again, and the load puts the saved items back on.
#include "home/CoinRules.h"
#include "home/ZubCatalogue.h"
#include "home/ZubClosetPreviews.h"
#include "home/ZubFrames.h"
#include "home/ZubPickerNodes.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/ParticleSystem.h>
#include <engine/Repeat.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>

#include <initializer_list>
#include <optional>

namespace cat = zubcatalogue;
using zubpicker::at;
using zubpicker::setShown;
using zubpicker::showPageAtStart;

namespace {

// Positions in Zub_Part_Sprites. The body colour tints the face, ears and eyelids, the eye colour
// tints the two shines, and the nose and ears are hidden while a worn one takes their place.
enum Part { Ear_L = 3, Ear_R = 4, Nose = 10, Face = 11, Shine_L = 12, Shine_R = 13, Eyelid_L = 14, Eyelid_R = 15 };
// Positions in Unlock_Panel_Nodes, so the order here must match the order in which that list is
// filled. The first two are the tags themselves, the rest their captions and numbers.
enum Tag { Unlock_Tag = 0, Buy_Tag, Unlock_Caption, Buy_Caption, Unlock_Cost_Label, Price_Label };

constexpr engine::Color3B kWhite{255, 255, 255};

engine::Audio& audio() { return engine::Director::get().audio(); }

// The worn sprite of each closet category and its picture; -1 for the two colour categories.
struct Worn_Picture {
    // Position in Worn_Item_Sprites. The rows below use 1 to 14 once each, so two categories never
    // share a sprite.
    int Sprite;
    const char* Picture;
};
// Indexed by the category number, which starts at 1, so the first row is a filler. A new category
// needs its row at its own number, and its text at the same place in Get_Closet_Text.
constexpr Worn_Picture kWorn[cat::kClosetCategories + 1] = {
    {-1, ""}, {-1, ""}, {11, "Zub_Patterns (%d).png"}, {-1, ""}, {10, "Zub_nose-0%d.png"},
    {5, "Zub_Goggles (%d).png"}, {3, "Zub_Eyelashes_wear (%d).png"}, {9, "Zub_Mustache (%d).png"},
    {4, "Zub_Face_Pattern_%d.png"}, {7, "Zub_Hat (%d).png"}, {6, "Zub_Hair (%d).png"}, {2, "Zub_Costume (%d).png"},
    {14, "Zub_Ear (%d).png"}, {1, "Zub_Cloth_Part_Up_%d.png"}, {12, "Zub_Tail (%d).png"}, {13, "Zub_Wings (%d).png"},
    {8, "Zub_Mafler (%d).png"},
};
// The cloth is the one category with two sprites: 1 from the table above for the upper part and
// this one for the lower.
constexpr int kClothLowerPart = 0;

// Only these cloths have a lower part.
bool hasLowerPart(int item) { return item == 2 || item == 10 || item == 12 || item == 14 || item == 15; }

bool isColourCategory(int category) { return category == cat::Color || category == cat::Eye_Color; }
// False for the -1 that stands for no choice after the closet closes, so it has to be asked before
// a category is used as an index.
bool isCategory(int category) { return category >= 1 && category <= cat::kClosetCategories; }

// An index outside the palette gives white and not a read past its end. A cleared wear record,
// with its colour of -1, ends up here.
engine::Color3B paletteColour(const std::array<engine::Color3B, 15>& palette, int index) {
    if (index < 0 || index >= int(palette.size())) return kWhite;
    return palette[std::size_t(index)];
}


} // namespace

// --- The pet's looks ------------------------------------------------------------------------------

void ZubPlayarea::Tint_Zub_Body(engine::Color3B colour) {
    for (int p : {Face, Ear_L, Ear_R, Eyelid_L, Eyelid_R})
        if (auto* part = Zub_Part_Sprites[std::size_t(p)]) part->setColor(colour);
}

void ZubPlayarea::Tint_Zub_Eyes(engine::Color3B colour) {
    for (int p : {Shine_L, Shine_R})
        if (auto* part = Zub_Part_Sprites[std::size_t(p)]) part->setColor(colour);
}

// Changes the looks and leaves the records alone. Items count from 1. For the two colour
// categories the item is itself the colour, so item 3 takes Item_Colors[2] and the third argument
// is ignored; for the others the colour counts from 0 in the same palette.
void ZubPlayarea::Dress_Zub(int category, int item, int colour) {
    if (category == cat::Color) return Tint_Zub_Body(paletteColour(Item_Colors, item - 1));
    if (category == cat::Eye_Color) return Tint_Zub_Eyes(paletteColour(Item_Colors, item - 1));
    if (!isCategory(category)) return;
    const Worn_Picture& worn = kWorn[category];
    const engine::Color3B tint = paletteColour(Item_Colors, colour);
    // The colour categories have returned by now, so the sprite index from the table is not -1
    // here.
    zubpicker::showPicture(Worn_Item_Sprites[std::size_t(worn.Sprite)], zubpicker::numbered(worn.Picture, item), tint);
    // The worn nose or ears replace the pet's own parts, which would otherwise show together with
    // them. undress() brings the own parts back.
    if (category == cat::Nose) setShown(Zub_Part_Sprites[Nose], false);
    if (category == cat::Ears)
        for (int ear : {Ear_L, Ear_R}) setShown(Zub_Part_Sprites[std::size_t(ear)], false);
    // The lower part must be set for each cloth, not just shown when there is one: going from item
    // 2 to item 3 would otherwise leave the lower part of 2 on the pet.
    if (category == cat::Cloth) {
        auto* lower = Worn_Item_Sprites[kClothLowerPart];
        if (hasLowerPart(item))
            zubpicker::showPicture(lower, engine::format("Zub_Cloth_Part_Down_%d.png", item), tint);
        else
            setShown(lower, false);
    }
}

namespace {
// Takes one category off the pet: the colours go back to the pet's own, the nose and ears return.
void undress(ZubPlayarea& home, int category) {
    // Touches the sprites and not the wear records; the callers decide whether the record is
    // cleared as well. A category of -1 passes through without effect.
    auto& parts = home.Zub_Part_Sprites;
    switch (category) {
    case cat::Color: home.Tint_Zub_Body(home.Zub_Color); return;
    case cat::Eye_Color: home.Tint_Zub_Eyes(kWhite); return;
    case cat::Nose:
        zubframes::show(parts[Nose], "Zub_nose.png");
        setShown(parts[Nose], true);
        break;
    case cat::Ears:
        zubframes::show(parts[Ear_L], "Zub_ear_L.png");
        zubframes::show(parts[Ear_R], "Zub_ear_R.png");
        setShown(parts[Ear_L], true);
        setShown(parts[Ear_R], true);
        break;
    case cat::Cloth: setShown(home.Worn_Item_Sprites[kClothLowerPart], false); break;
    default: break;
    }
    // The colour categories have already returned, so this hides the category's worn sprite. For
    // the cloth it takes off the upper part after the lower one was hidden above.
    if (isCategory(category) && kWorn[category].Sprite >= 0)
        setShown(home.Worn_Item_Sprites[std::size_t(kWorn[category].Sprite)], false);
}
} // namespace

// --- Opening and the three pages ----------------------------------------------------------------

namespace {
void setTitle(ZubPlayarea& home, const std::string& text) {
    if (home.Check_Multi_Lang()) {
        if (home.Closet_Title_Label_TTF) home.Closet_Title_Label_TTF->setString(text);
    } else if (home.Closet_Title_Label_BMF) {
        home.Closet_Title_Label_BMF->setString(text);
    }
}
} // namespace

// Closet_State is 0 when closed, 1 on the categories, 2 on the items and 3 on the colours of an
// item; the back key reads it to choose its step. The room's touches and buttons are switched off
// here and come back in Close_Action_Closet, so the two must stay in balance.
void ZubPlayarea::Closet_Button_Action_Bedroom(engine::Ref*) {
    if (!Closet_Panel) return;
    audio().playEffect("closet button.ogg");
    setTitle(*this, Get_Closet_Text(0));
    if (Is_Sleeping) Wake_Up_Zub();
    // Raised from 0 alone, so a call while a later page is open does not lose the page the state
    // stands for.
    if (Closet_State == 0) Closet_State = 1;
    for (engine::Node* node : {static_cast<engine::Node*>(Closet_Panel), static_cast<engine::Node*>(Closet_Category_Page)}) {
        // A movement still running would carry the node away from the position set next.
        node->stopAllActions();
        node->setPosition(0, 0);
    }
    Hide_Buttons();
    Disable_Button_Touches();
    Hide_View_Display_Panel();
    Is_Room_Touch_On = false;
}

void ZubPlayarea::Closet_Thumb_Action(engine::Ref* sender) {
    const int index = zubpicker::indexOf({Closet_Category_Buttons.begin(), Closet_Category_Buttons.end()}, sender);
    if (index < 0) return;
    audio().playEffect("menu box button.ogg");
    // The buttons count from 0 and the categories from 1: the first button gives category 1. The
    // title and the item page below read the new value, so it is set before them.
    Closet_Category = index + 1;
    setTitle(*this, Get_Closet_Text(Closet_Category));
    Closet_State = 2;
    showPageAtStart(Closet_Item_Page, true);
    setShown(Closet_Category_Page, false);
    setShown(Closet_Back_Menu, true);
    Closet_Show_Item(Closet_Category);
}

namespace {
// Shows the previews of `category` on one page's slots [0, count).
void showPreviews(ZubPlayarea& home, int category, bool colourPage, int count) {
    for (const zubcloset::Preview_Family& family : zubcloset::families()) {
        // Some categories show their items on a small pet, which borrows the previews of the body
        // colours. The ear previews are left out of that pet.
        const bool smallPet = family.Category == cat::Color && zubcloset::showsSmallPet(category) &&
                              family.Item_Page != &ZubPlayarea::Closet_Item_Ear_Thumbs;
        if (family.Category != category && !smallPet) continue;
        const auto& sprites = home.*(colourPage ? family.Color_Page : family.Item_Page);
        for (int i = 0; i < count && i < int(sprites.size()); ++i) {
            auto* sprite = sprites[std::size_t(i)];
            sprite->setVisible(true);
            // The same body sprites take the palette's colours on the body colour page, so their
            // tint has to be set again each time they serve as the small pet.
            if (smallPet && family.Item_Page == &ZubPlayarea::Closet_Item_Body_Thumbs)
                sprite->setColor(category == cat::Pattern ? engine::Color3B{0, 200, 255} : engine::Color3B{0, 255, 255});
        }
    }
}
} // namespace

// The page's nodes are shared by all categories, so everything is hidden first and then the parts
// this category needs are shown. The stars come last for the same reason.
void ZubPlayarea::Closet_Show_Item(int category) {
    if (!Closet_Item_Page || !isCategory(category)) return;
    for (auto* child : Closet_Item_Page->children()) child->setVisible(false);
    setShown(Closet_Item_Reset_Menu, true);
    setShown(Closet_Item_Refresh_Sprite, true);
    const auto& terms = cat::clothes()[std::size_t(category - 1)];
    // Limited by the slots that were built as well as by the items, so a longer catalogue does not
    // run past the menus.
    const int count = std::min(terms.Items, int(Closet_Item_Menus.size()));
    for (int i = 0; i < count; ++i) {
        setShown(Closet_Item_Menus[std::size_t(i)], true);
        setShown(Closet_Item_Buttons[std::size_t(i)], true);
        setShown(Closet_Item_Selection_Sprites[std::size_t(i)], true);
    }
    showPreviews(*this, category, false, count);
    if (category == cat::Color)
        for (int i = 0; i < count; ++i) {
            for (auto* family : {&Closet_Item_Body_Thumbs, &Closet_Item_Ear_Thumbs})
                if (auto* sprite = at(*family, i)) sprite->setColor(Item_Colors[std::size_t(i)]);
        }
    // The left limit of the scroll, at 245 units for each item: 10 items give -2450.
    Closet_Item_Scroll_Min_X = -245.0f * float(terms.Items);

    // Only the two colour categories are locked colour by colour on this page.
    if (isColourCategory(category) && Closet_Flags.size() >= std::size_t(category)) {
        const auto& block = Closet_Flags[std::size_t(category - 1)];
        for (int i = 0; i < count && i < int(block.Flags.size()); ++i) {
            // A colour category keeps each colour as an item with a single flag entry, hence the
            // index 0.
            const Colour_Flags& f = block.Flags[std::size_t(i)][0];
            std::optional<int> level;
            // Eye colours are not opened by level, so their star is given no level.
            if (category == cat::Color && i < int(block.Rows.size())) level = block.Rows[std::size_t(i)].Unlock_Level;
            zubpicker::showStar(at(Closet_Item_Stars, i), at(Closet_Item_Star_Labels, i), f.Unlocked, f.Bought, level);
        }
    }
}

// Buttons beyond the category's items are refused, since the page has slots for the longest
// category. The item is stored from 1, so the first button gives item 1.
void ZubPlayarea::Closet_Subitem_Action(engine::Ref* sender) {
    const int index = zubpicker::indexOf(Closet_Item_Buttons, sender);
    if (index < 0 || !isCategory(Closet_Category) || index >= cat::clothes()[std::size_t(Closet_Category - 1)].Items)
        return;
    if (Closet_Color_Page) Closet_Color_Page->setPositionX(0);
    Closet_Item = index + 1;
    // A colour has no colour page of its own: it is tried on at once and the state stays at 2. Its
    // try-on is therefore undone when the item page is left.
    if (isColourCategory(Closet_Category)) {
        Dress_Zub(Closet_Category, Closet_Item, 0);
        Show_Closet_Price_Unlock();
        if (Selection_Particle) Selection_Particle->reset();
        audio().playEffect("color button.ogg");
        return;
    }
    Closet_State = 3;
    setShown(Closet_Item_Page, false);
    setShown(Closet_Color_Page, true);
    Closet_Show_Item_Color(Closet_Category, Closet_Item);
}

void ZubPlayarea::Closet_Show_Item_Color(int category, int item) {
    audio().playEffect("menu box button.ogg");
    if (!Closet_Color_Page || !isCategory(category)) return;
    // The limit for 15 colours at 245 units each, -3675.
    Closet_Color_Scroll_Min_X = -245.0f * 15;
    for (auto* child : Closet_Color_Page->children()) child->setVisible(false);
    setShown(Closet_Color_Reset_Menu, true);
    setShown(Closet_Color_Refresh_Sprite, true);
    const int count = std::min(cat::kPaletteColours, int(Closet_Color_Menus.size()));
    showPreviews(*this, category, true, count);
    // Every slot shows the chosen item; the family that carries the colour takes the slot's.
    for (const zubcloset::Preview_Family& family : zubcloset::families()) {
        if (family.Category != category) continue;
        const auto& sprites = this->*family.Color_Page;
        for (int c = 0; c < count && c < int(sprites.size()); ++c) {
            // The slots are reused for each item, so the picture is set again on every visit.
            // Families that do not carry the colour keep their tint.
            sprites[std::size_t(c)]->setImage(zubpicker::numbered(family.Item_Picture, item));
            if (family.Carries_Colour) sprites[std::size_t(c)]->setColor(Item_Colors[std::size_t(c)]);
        }
    }
    // Both stay null when the catalogue is not loaded or the item is out of range. The slots are
    // then shown without stars.
    const Catalogue_Row* row = nullptr;
    const std::vector<Colour_Flags>* flags = nullptr;
    if (Closet_Flags.size() >= std::size_t(category)) {
        const auto& block = Closet_Flags[std::size_t(category - 1)];
        if (item >= 1 && std::size_t(item) <= block.Rows.size()) row = &block.Rows[std::size_t(item - 1)];
        if (item >= 1 && std::size_t(item) <= block.Flags.size()) flags = &block.Flags[std::size_t(item - 1)];
    }
    for (int c = 0; c < count; ++c) {
        setShown(Closet_Color_Menus[std::size_t(c)], true);
        setShown(Closet_Color_Buttons[std::size_t(c)], true);
        if (!flags || c >= int(flags->size())) continue;
        const Colour_Flags& f = (*flags)[std::size_t(c)];
        // The flags belong to the single colour, but the level comes from the item's row, so all
        // the colours of an item show the same level.
        zubpicker::showStar(at(Closet_Color_Stars, c), at(Closet_Color_Star_Labels, c), f.Unlocked, f.Bought,
                            row ? std::optional<int>(row->Unlock_Level) : std::nullopt);
    }
}

void ZubPlayarea::Closet_Subitem_Color_Action(engine::Ref* sender) {
    const int index = zubpicker::indexOf(Closet_Color_Buttons, sender);
    if (index < 0 || !isCategory(Closet_Category) || isColourCategory(Closet_Category)) return;
    audio().playEffect("color button.ogg");
    // Colours count from 0, unlike items: the third button gives colour 2. It is set before the
    // price is shown, because the price, the flags and the saved record are read from the current
    // choice.
    Closet_Color = index;
    Dress_Zub(Closet_Category, Closet_Item, Closet_Color);
    if (Selection_Particle) Selection_Particle->reset();
    Show_Closet_Price_Unlock();
}

// --- The unlock and buy tags ----------------------------------------------------------------------

namespace {
// Gives null for an entry that was not built, so callers test the result or pass it to helpers
// that do.
engine::Node* tagNode(const ZubPlayarea& home, int entry) {
    return std::size_t(entry) < home.Unlock_Panel_Nodes.size() ? home.Unlock_Panel_Nodes[std::size_t(entry)] : nullptr;
}
void setTagText(const ZubPlayarea& home, int entry, int value) {
    if (auto* label = dynamic_cast<engine::Label*>(tagNode(home, entry))) label->setString(engine::format("%d", value));
}
void pop(engine::Node* node) {
    if (!node) return;
    // An endless pulse or an earlier pop still running would work against this one's scale.
    node->stopAllActions();
    node->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.1f, 1)}));
}
} // namespace

// The pulse takes 0.4 seconds and repeats until Hide_Unlock_Panel stops it. Stopping the old one
// first keeps repeated taps from piling up pulses.
void ZubPlayarea::Show_and_Scale_Unlock_Panel() {
    for (int entry : {Unlock_Tag, Unlock_Caption, Unlock_Cost_Label}) {
        auto* node = tagNode(*this, entry);
        if (!node) continue;
        node->setVisible(true);
        node->stopAllActions();
        node->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1)})));
    }
    if (auto* buy = tagNode(*this, Buy_Tag)) buy->setOpacity(127);
}

void ZubPlayarea::Show_Buy_Now_Panel() {
    auto* buy = tagNode(*this, Buy_Tag);
    if (!buy) return;
    buy->setVisible(true);
    auto* unlock = tagNode(*this, Unlock_Tag);
    // The buy tag is dimmed while the unlock tag shows, so the unlock tag has to be shown or
    // hidden before this is called.
    buy->setOpacity(unlock && unlock->isVisible() ? 127 : 255);
}

void ZubPlayarea::Hide_Unlock_Panel() {
    for (int entry : {Unlock_Tag, Unlock_Caption, Unlock_Cost_Label})
        if (auto* node = tagNode(*this, entry)) {
            // The pulse repeats forever, so it has to be stopped and not just hidden.
            node->stopAllActions();
            node->setVisible(false);
        }
}

void ZubPlayarea::Hide_Unlock_And_Buy_Tags() {
    Hide_Unlock_Panel();
    for (int entry : {Buy_Tag, Buy_Caption, Price_Label}) setShown(tagNode(*this, entry), false);
}

// There are three cases: locked shows both tags, owned hides both, and open but not bought shows
// the buy tag alone. Locked is tested first and wins over owned. The result is true when the
// choice may be kept, which the closet takes as the sign to save it.
bool ZubPlayarea::Show_Lock_And_Price(bool locked, bool owned, int unlockCost, int price, bool popUnderUnlock) {
    if (locked) {
        Show_and_Scale_Unlock_Panel();
        Show_Buy_Now_Panel();
        for (int entry : {Unlock_Caption, Buy_Caption, Unlock_Cost_Label, Price_Label}) setShown(tagNode(*this, entry), true);
        setTagText(*this, Unlock_Cost_Label, unlockCost);
        setTagText(*this, Price_Label, price);
    } else if (owned) {
        Hide_Unlock_And_Buy_Tags();
    } else {
        Hide_Unlock_Panel();
        Show_Buy_Now_Panel();
        setShown(tagNode(*this, Buy_Caption), true);
        setShown(tagNode(*this, Price_Label), true);
        setTagText(*this, Price_Label, price);
    }
    auto* buy = tagNode(*this, Buy_Tag);
    auto* unlock = tagNode(*this, Unlock_Tag);
    // With popUnderUnlock false, the buy tag pops only when no unlock tag is showing. The closet
    // passes true, so there it pops in both cases.
    if (buy && buy->isVisible() && (popUnderUnlock || !(unlock && unlock->isVisible()))) {
        pop(buy);
        pop(tagNode(*this, Price_Label));
    }
    return !locked && owned;
}

void ZubPlayarea::Show_Closet_Price_Unlock() {
    const Colour_Flags* flags = Closet_Selection_Flags();
    const Catalogue_Row* row = Closet_Selection_Row();
    const bool eyes = Closet_Category == cat::Eye_Color;
    // An eye colour needs no row, since its price is one value for all of them. Without a complete
    // choice there is nothing to price, and tags left from an earlier one are taken away.
    if (!flags || (!eyes && !row)) return Hide_Unlock_And_Buy_Tags();
    const int price = eyes ? Eye_Color_Price : row->Price;
    // Eye colours are never locked.
    const bool locked = !eyes && !flags->Unlocked && row->Unlock_Level != 0;
    // A price of 0 counts as owned, so an open, free colour is saved by the tap that tries it on,
    // without a buy. The unlock cost is read after the test for eyes because the row may be null
    // for them.
    if (Show_Lock_And_Price(locked, flags->Bought || price == 0, eyes ? 0 : row->Unlock_Cost, price, true))
        Save_Wear_Data_Closet();
}

namespace {
// The star of the current choice: on the item page for the two colour categories, else on the
// colour page.
std::pair<engine::Sprite*, engine::LabelTTF*> selectionStar(const ZubPlayarea& home) {
    // The item counts from 1 and the star lists from 0.
    if (isColourCategory(home.Closet_Category))
        return {at(home.Closet_Item_Stars, home.Closet_Item - 1), at(home.Closet_Item_Star_Labels, home.Closet_Item - 1)};
    return {at(home.Closet_Color_Stars, home.Closet_Color), at(home.Closet_Color_Star_Labels, home.Closet_Color)};
}
} // namespace

// Coins are checked before anything changes: short of them, the popup opens and nothing else.
// The caller holds a transaction, so the price and what it pays for reach the store together.
bool ZubPlayarea::Pay_Coins(int cost) {
    // An empty result means the coins do not cover the cost. Callers must stop on false, before
    // they set a flag.
    const std::optional<int> left = coins::After_Paying(Coin_Count, cost);
    if (!left) {
        Open_NEC_Popup();
        return false;
    }
    Coin_Count = *left;
    if (Coin_Label) Coin_Label->setString(engine::format("%d", Coin_Count));
    zubstore::writeInt(zubkeys::Coins, Coin_Count);
    return true;
}

// Unlocking does not keep the item: the colour still has to be bought, and until then back and
// close take it off again.
void ZubPlayarea::Closet_Unlock_Tap() {
    if (Closet_Category == cat::Eye_Color) return;
    Colour_Flags* flags = Closet_Selection_Flags();
    const Catalogue_Row* row = Closet_Selection_Row();
    if (!flags || !row) return;
    // The price, the unlock and its star step reach the store in one commit, before the sound.
    engine::StoreTransaction unlock(zubstore::store());
    // Leaving here has written nothing, since Pay_Coins writes the coins only after the check has
    // passed.
    if (!Pay_Coins(row->Unlock_Cost)) return;
    flags->Unlocked = 1;
    zubstore::writeBool(Closet_Selection_Key(false), true);
    Update_Zub_Level();
    unlock.end();
    Hide_Unlock_Panel();
    auto [star, label] = selectionStar(*this);
    zubpicker::showStar(star, label, true, false, std::nullopt);
    // Hide_Unlock_Panel does not touch the buy tag, which was dimmed to 127 while the colour was
    // locked.
    if (auto* buy = tagNode(*this, Buy_Tag)) buy->setOpacity(255);
    audio().playEffect("borrowing any material.ogg");
}

void ZubPlayarea::Closet_Buy_Tap() {
    const bool eyes = Closet_Category == cat::Eye_Color;
    Colour_Flags* flags = Closet_Selection_Flags();
    const Catalogue_Row* row = Closet_Selection_Row();
    // A colour has to be unlocked before it can be bought, except an eye colour, which has no
    // lock.
    if (!flags || (!eyes && (!row || !flags->Unlocked))) return;
    // The price, the bought flag, the wear record and the star step reach the store in one commit.
    engine::StoreTransaction purchase(zubstore::store());
    if (!Pay_Coins(eyes ? Eye_Color_Price : row->Price)) return;
    flags->Bought = 1;
    zubstore::writeBool(Closet_Selection_Key(true), true);
    // The colour is already on the pet from the try-on, so buying it needs no new dressing. The
    // record makes it the one that undo and the next load put back.
    Save_Wear_Data_Closet();
    Update_Zub_Level();
    purchase.end();
    for (int entry : {Buy_Tag, Buy_Caption, Price_Label}) setShown(tagNode(*this, entry), false);
    setShown(selectionStar(*this).first, false);
    audio().playEffect("borrowing any material.ogg");
}

// --- Wear records, reset, undo ---------------------------------------------------------------------

namespace {
// The thumb is the category number minus 1. The load reads the item and colour only when the worn
// flag is true, so the three keys belong together and are written together.
void writeWear(int n, int thumb, const Wear_Record& record) {
    zubstore::writeBool(zubkeys::isWearForThumb(n, thumb), record.Is_Worn);
    zubstore::writeInt(zubkeys::wearItemNoForThumb(n, thumb), record.Worn_Item);
    zubstore::writeInt(zubkeys::wearItemColorNoForThumb(n, thumb), record.Worn_Color);
}
} // namespace

void ZubPlayarea::Save_Wear_Data_Closet() {
    // Without a complete choice the index below could be -2, from a category of -1.
    if (!Closet_Selection_Flags()) return;
    const int c = Closet_Category;
    // A body or eye colour is stored from 0 in both fields, so choosing item 3 saves 2 and 2.
    // Other categories keep the item from 1: item 3 in colour 4 saves 3 and 4. Reload_Closet_Data
    // checks the saved values against these same ranges.
    const Wear_Record record = isColourCategory(c) ? Wear_Record{true, Closet_Item - 1, Closet_Item - 1}
                                                   : Wear_Record{true, Closet_Item, Closet_Color};
    Wear_Records[std::size_t(c - 1)] = record;
    writeWear(Zub_Number, c - 1, record);
}

// Closet_Reset_Button clears every category; any other sender, or null, clears the current one.
// Items already bought stay bought, since the flags are not touched.
void ZubPlayarea::Reset_Action_Closet(engine::Ref* sender) {
    audio().playEffect("menu box button.ogg");
    // With no category chosen this changes nothing, as undress() ignores -1.
    undress(*this, Closet_Category);
    const Wear_Record cleared{false, -1, -1};
    if (sender && sender == Closet_Reset_Button) {
        for (int category = 1; category <= cat::kClosetCategories; ++category) undress(*this, category);
        for (int thumb = 0; thumb < int(Wear_Records.size()); ++thumb) {
            Wear_Records[std::size_t(thumb)] = cleared;
            writeWear(Zub_Number, thumb, cleared);
        }
    } else if (isCategory(Closet_Category)) {
        Wear_Records[std::size_t(Closet_Category - 1)] = cleared;
        writeWear(Zub_Number, Closet_Category - 1, cleared);
    }
    Hide_Unlock_And_Buy_Tags();
}

// Puts the saved item back over a try-on. The colour categories are left out because their records
// count from 0 and would need 1 added first.
void ZubPlayarea::Reset_Zub_Wear_Closet() {
    const int c = Closet_Category;
    if (!isCategory(c) || isColourCategory(c)) return;
    const Wear_Record& record = Wear_Records[std::size_t(c - 1)];
    Dress_Zub(c, record.Worn_Item, record.Worn_Color);
}

// Nothing was tried on until a whole choice exists, so an incomplete one has nothing to undo.
void ZubPlayarea::Undo_Closet_Try_On(int category) {
    // After closing, the choice is -1 and has no flags, so nothing happens. A bought choice stays
    // on, since buying it has saved it.
    if (category != Closet_Category || !Closet_Selection_Flags() || isItemUnlocked()) return;
    const Wear_Record& saved = Wear_Records[std::size_t(category - 1)];
    if (isColourCategory(category)) {
        // The record counts colours from 0 and Dress_Zub from 1, so a saved 2 is passed on as 3.
        if (saved.Is_Worn)
            Dress_Zub(category, saved.Worn_Item + 1, saved.Worn_Color);
        else
            undress(*this, category);   // the pet's own colour, white eye shines
        return;
    }
    if (saved.Is_Worn) {
        Reset_Zub_Wear_Closet();
    } else {
        // A sender that is not the reset button makes Reset_Action_Closet clear the current
        // category alone. The pointer owns the object and frees it at the end of the block.
        auto plain = engine::Ptr<engine::Ref>::adopt(new engine::Ref());
        Reset_Action_Closet(plain.get());
    }
}

// Steps back one page, from 3 to 2 or from 2 to 1; other states change no page. The try-on is
// undone when the page it was made on is left: the colour page for most categories, the item page
// for body and eye colours.
void ZubPlayarea::Back_Action_Closet() {
    audio().playEffect("NEXT PREV BTW.ogg");
    if (Closet_State == 3) {
        Closet_State = 2;
        showPageAtStart(Closet_Item_Page, true);
        setShown(Closet_Color_Page, false);
        if (!isColourCategory(Closet_Category)) Undo_Closet_Try_On(Closet_Category);
    } else if (Closet_State == 2) {
        Closet_State = 1;
        setTitle(*this, Get_Closet_Text(0));
        showPageAtStart(Closet_Category_Page, true);
        setShown(Closet_Item_Page, false);
        setShown(Closet_Back_Menu, false);
        if (isColourCategory(Closet_Category)) Undo_Closet_Try_On(Closet_Category);
    }
    Hide_Unlock_And_Buy_Tags();
}

// Works from any page: all three go back to their start, so the next opening begins at the
// categories. The panel is moved one screen height down, out of view.
void ZubPlayarea::Close_Action_Closet() {
    audio().playEffect("close button.ogg");
    Closet_State = 0;
    setShown(Closet_Back_Menu, false);
    showPageAtStart(Closet_Category_Page, true);
    showPageAtStart(Closet_Item_Page, false);
    showPageAtStart(Closet_Color_Page, false);
    if (Closet_Panel) {
        Closet_Panel->stopAllActions();
        Closet_Panel->setPosition(0, -engine::Director::get().winSize().height);
    }
    Hide_Unlock_And_Buy_Tags();
    // Must run before the choice is cleared below, because it compares the category with the
    // current one and reads the flags of the current item and colour.
    Undo_Closet_Try_On(Closet_Category);
    Is_Room_Touch_On = true;
    Enable_Button_Touches();
    Show_Buttons();
    Show_View_Display_Panel();
    // From here on the selection helpers find no entry, so a later undo or save does nothing until
    // a new choice is made.
    Closet_Color = -1;
    Closet_Item = -1;
    Closet_Category = -1;
}

// Puts a worn record on the pet as the closet does (index = closet category - 1); the two colour
// records hold the colour itself as their item.
void ZubPlayarea::Apply_Worn_Record(int index, const Wear_Record& record) {
    const int category = index + 1;
    if (isColourCategory(category)) {
        // For index 0 and a saved 2 this becomes category 1, item 3, which tints the body with
        // Item_Colors[2].
        Dress_Zub(category, record.Worn_Item + 1, record.Worn_Color);
        // Reads the closet's current choice, not the record; while no choice is made it just hides
        // the tags.
        Show_Closet_Price_Unlock();
        return;
    }
    Dress_Zub(category, record.Worn_Item, record.Worn_Color);
}

// Entry 0 is the closet's own title and the others follow the category numbers, so 2 gives
// PATTERN. The order must stay that of the categories. An entry outside the list gives a fixed
// text that is not translated.
std::string ZubPlayarea::Get_Closet_Text(int entry) const {
    static constexpr const char* kTexts[] = {"CLOSET", "COLOR",   "PATTERN", "EYE COLOR", "NOSE",    "GOGGLES",
                                             "EYELASHES", "MUSTACHE", "FACE", "HAT",  "HAIR",    "COSTUME",
                                             "EARS",   "CLOTH",   "TAIL",    "WINGS",     "MUFFLER"};
    if (entry < 0 || entry >= int(std::size(kTexts))) return "YOUR TEXT NOT FOUND HERE";
    return QuvMultiLanguageString(kTexts[entry]);
}

// Room decoration: the picker for the room shown, previews that show a choice in the room at once,
// unlocking and buying through the closet's two tags, the bought choices saved per pet, room and
// slot, the resets to a room's default look, the undo of an unbought preview on back and close,
// and the load putting the saved decorations back.
#include "home/ZubCatalogue.h"
#include "home/ZubDecorPreviews.h"
#include "home/ZubPickerNodes.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>

#include <initializer_list>

namespace cat = zubcatalogue;
using zubpicker::at;
using zubpicker::setShown;
using zubpicker::showPageAtStart;
using zubpicker::showPicture;

namespace {

// Slots in the order of their store keys.
enum Slot { Floor_Slot = 0, Floor_Dec_Left, Floor_Dec_Right, Rug_Slot, Wall_Slot, Wall_Dec_Left, Wall_Dec_Right };
// Has to stay equal to the number of entries in Slot, since the loops that reset, clear or search
// a room's slots run from 0 up to it. The slot numbers also go into the store keys, so a changed
// order would read old saves back into other slots.
constexpr int kSlots = 7;
constexpr engine::Color3B kWhite{255, 255, 255};

engine::Audio& audio() { return engine::Director::get().audio(); }

// Categories and views both count from 1, so arrays held per category or per room are indexed with
// the number minus 1. Category 0 is left free, and Reset_Room_Look() uses it to mean the whole
// room.
bool isCategory(int category) { return category >= 1 && category <= cat::kDecorCategories; }
bool isView(int view) { return view >= 1 && view <= 5; }

template <std::size_t N>
engine::Color3B paletteColour(const std::array<engine::Color3B, N>& palette, int index) {
    // An index outside the palette gives white instead of failing. The -1 of a cleared record ends
    // up here too.
    if (index < 0 || std::size_t(index) >= N) return kWhite;
    return palette[std::size_t(index)];
}

// The default look of each room: floor and wall tints.
struct Room_Look {
    engine::Color3B Floor, Wall;
};
// Indexed by view minus 1, with one entry for each view isView() accepts. A further room needs an
// entry here as well as a case in the floor and wall getters.
constexpr Room_Look kDefaultLook[5] = {
    {{230, 230, 250}, {238, 232, 170}}, {{216, 191, 216}, {224, 255, 255}}, {{224, 255, 255}, {255, 248, 220}},
    {{238, 232, 170}, {230, 230, 250}}, {{255, 248, 220}, {216, 191, 216}},
};

} // namespace

// --- Rooms ------------------------------------------------------------------------------------------

engine::Sprite* ZubPlayarea::Get_Floor_Sprite() const { return Get_Floor_Sprite(Current_View); }

// Gives null for a view outside 1 to 5; callers in this file that draw check isView() first.
engine::Sprite* ZubPlayarea::Get_Floor_Sprite(int view) const {
    switch (view) {
    case 1: return Laboratory_Floor;
    case 2: return Gameroom_Floor;
    case 3: return Bedroom_Floor;
    case 4: return Kitchen_Floor;
    case 5: return Bathroom_Floor;
    default: return nullptr;
    }
}

std::vector<engine::Sprite*> ZubPlayarea::Get_Wall_Sprite() const { return Get_Wall_Sprite(Current_View); }

// The order matters: callers take entry 0 as the wall and entry 1 as its glow. An unknown view
// gives an empty vector, so the view must be checked before either entry is read.
std::vector<engine::Sprite*> ZubPlayarea::Get_Wall_Sprite(int view) const {
    switch (view) {
    case 1: return {Laboratory_Wall, Laboratory_Wall_Glow};
    case 2: return {Gameroom_Wall, Gameroom_Wall_Glow};
    case 3: return {Bedroom_Wall, Bedroom_Wall_Glow};
    case 4: return {Kitchen_Wall, Kitchen_Wall_Glow};
    case 5: return {Bathroom_Wall, Bathroom_Wall_Glow};
    default: return {};
    }
}

// Two categories are split over two slots, so that a room can keep one decoration on each side.
// Floor decorations split by parity: item 3 goes to the right slot, item 4 to the left. Wall
// decorations split by range: item 5 goes left, item 6 right. An unknown category gives -1, which
// Write_Saved_Decor() refuses.
int ZubPlayarea::Decor_Slot_Of(int category, int item) {
    switch (category) {
    case cat::Floor: return Floor_Slot;
    case cat::Floor_Decoration: return item % 2 != 0 ? Floor_Dec_Right : Floor_Dec_Left;
    case cat::Rug: return Rug_Slot;
    case cat::Wall: return Wall_Slot;
    case cat::Wall_Decoration: return item <= 5 ? Wall_Dec_Left : Wall_Dec_Right;
    default: return -1;
    }
}

namespace {
// The floor decoration set of one side (right: odd items) and the wall decoration set of one
// half (left: items 1 to 5) of room `v` (0-based).
std::array<engine::Sprite*, 3> floorSet(const ZubPlayarea& h, std::size_t v, bool right) {
    // Set 1 is the right side here, while in wallSet() set 1 is the left half. The order shadow,
    // mid, up is what Show_Decoration() unpacks by position.
    if (right) return {h.Room_Floor_Dec_1_Shadow[v], h.Room_Floor_Dec_1_Mid[v], h.Room_Floor_Dec_1_Up[v]};
    return {h.Room_Floor_Dec_2_Shadow[v], h.Room_Floor_Dec_2_Mid[v], h.Room_Floor_Dec_2_Up[v]};
}
std::array<engine::Sprite*, 3> wallSet(const ZubPlayarea& h, std::size_t v, bool left) {
    // The order up, mid, down is unpacked by position in Show_Decoration(), so it must change in
    // both places or in neither.
    if (left) return {h.Room_Wall_Dec_1_Up[v], h.Room_Wall_Dec_1_Mid[v], h.Room_Wall_Dec_1_Down[v]};
    return {h.Room_Wall_Dec_2_Up[v], h.Room_Wall_Dec_2_Mid[v], h.Room_Wall_Dec_2_Down[v]};
}
void hideAll(std::initializer_list<engine::Sprite*> sprites) {
    for (auto* s : sprites) setShown(s, false);
}
template <std::size_t N>
void hideAll(const std::array<engine::Sprite*, N>& sprites) {
    for (auto* s : sprites) setShown(s, false);
}
} // namespace

// Draws one choice on a room's sprites and touches neither the saved records nor the store, which
// lets the same method serve previews, undo and loading. An item below 1 draws nothing and hides
// nothing: a caller that wants an empty place has to hide the sprites itself.
void ZubPlayarea::Show_Decoration(int view, int category, int item, int colour) {
    if (!isView(view) || item < 1) return;
    const std::size_t v = std::size_t(view - 1);
    const engine::Color3B itemTint = paletteColour(Item_Colors, colour);
    switch (category) {
    case cat::Floor:
        showPicture(Get_Floor_Sprite(view), engine::format("Zub_floor%d.png", item), paletteColour(Room_Colors, colour));
        break;
    case cat::Wall: {
        auto walls = Get_Wall_Sprite(view);
        // Floor and wall share Room_Colors: floors read it from entry 0, walls from entry 10.
        // Colour 3 is therefore entry 3 on a floor and entry 13 on a wall.
        const engine::Color3B wallTint = paletteColour(Room_Colors, 10 + colour);
        // The two wall sprites swap roles with the item. Up to item 7 the first one carries the
        // numbered wall and the second the shared glow, both tinted. From item 8 the first one
        // carries the tinted shared picture and the second the numbered picture in white. Both
        // sprites are set in either case, so no picture of the previous wall is left behind.
        if (item <= 7) {
            showPicture(walls[0], engine::format("Zub_wall_%d.png", item), wallTint);
            showPicture(walls[1], "Zub_wall_glow_1_to_7.png", wallTint);
        } else {
            showPicture(walls[0], "Zub_wall_glow_8_to_10.png", wallTint);
            showPicture(walls[1], engine::format("Zub_wall_%d-up-same.png", item), kWhite);
        }
        break;
    }
    case cat::Rug:
        showPicture(Room_Rug_Down[v], engine::format("Zub_rug%d-down.png", item));
        showPicture(Room_Rug[v], engine::format("Zub_rug%d.png", item), itemTint);
        break;
    case cat::Floor_Decoration: {
        // The item's parity picks the side here just as in Decor_Slot_Of(). If the two rules
        // differed, a saved decoration would be drawn on one side and undone on the other.
        auto [shadow, mid, up] = floorSet(*this, v, item % 2 != 0);
        showPicture(shadow, engine::format("Zub_deco%d-sadow.png", item));
        showPicture(mid, engine::format("Zub_deco%d_mid.png", item), itemTint);
        showPicture(up, engine::format("Zub_deco%d_up.png", item));
        break;
    }
    case cat::Wall_Decoration: {
        // For items 2 to 6 and 9 the tint goes to the middle part, for the rest to the upper part.
        // The part without the tint is set to white explicitly, because the same sprites are
        // reused and would otherwise keep the tint of the item shown before.
        auto [up, mid, down] = wallSet(*this, v, item <= 5);
        // These pictures carry their colour in the middle part, the others in the upper part.
        const bool middleTinted = (item >= 2 && item <= 6) || item == 9;
        showPicture(up, engine::format("Zub_w-d0%d-up.png", item), middleTinted ? kWhite : itemTint);
        showPicture(mid, engine::format("Zub_w-d0%d-mid.png", item), middleTinted ? itemTint : kWhite);
        showPicture(down, engine::format("Zub_w-d0%d-down.png", item));
        break;
    }
    default: break;
    }
}

// Changes only what is seen; the saved slots are cleared by the callers where that is wanted.
// Category 0 resets everything. Floor and wall go back to picture 1 with the room's own tints,
// while rug and decorations are hidden, as the default look has none.
void ZubPlayarea::Reset_Room_Look(int view, int category) {
    if (!isView(view)) return;
    const std::size_t v = std::size_t(view - 1);
    const Room_Look& look = kDefaultLook[v];
    const bool all = category == 0;
    if (all || category == cat::Floor) showPicture(Get_Floor_Sprite(view), "Zub_floor1.png", look.Floor);
    if (all || category == cat::Wall) {
        auto walls = Get_Wall_Sprite(view);
        showPicture(walls[0], "Zub_wall_1.png", look.Wall);
        showPicture(walls[1], "Zub_wall_glow_1_to_7.png", look.Wall);
    }
    if (all || category == cat::Rug) hideAll({Room_Rug_Down[v], Room_Rug[v]});
    if (all || category == cat::Floor_Decoration) {
        hideAll(floorSet(*this, v, true));
        hideAll(floorSet(*this, v, false));
    }
    if (all || category == cat::Wall_Decoration) {
        hideAll(wallSet(*this, v, true));
        hideAll(wallSet(*this, v, false));
    }
}

// Puts a saved slot back on its room (slots in store-key order).
void ZubPlayarea::Apply_Saved_Decor(int view, int slot, const Saved_Decor_Record& record) {
    // Is_Saved is not looked at here. A cleared record holds item -1, which Show_Decoration()
    // ignores, so the room keeps the look it already has.
    Show_Decoration(view, cat::decorCategoryOfSlot(slot), record.Saved_Item, record.Saved_Color);
}

// --- Saved slots ----------------------------------------------------------------------------------

void ZubPlayarea::Write_Saved_Decor(int view, int slot, const Saved_Decor_Record& record) {
    if (!isView(view) || slot < 0 || slot >= kSlots) return;
    Saved_Room_Decor[std::size_t(view - 1)][std::size_t(slot)] = record;
    // Mind the argument order: this key takes view then slot, the two below take slot then view.
    // Both are plain numbers, so a swap could easily go unnoticed and address another record.
    zubstore::writeBool(zubkeys::isSavedDataView(Zub_Number, view, slot), record.Is_Saved);
    zubstore::writeInt(zubkeys::custItemNoForView(Zub_Number, slot, view), record.Saved_Item);
    zubstore::writeInt(zubkeys::custColorNoForView(Zub_Number, slot, view), record.Saved_Color);
}

void ZubPlayarea::Save_Customization_Data() {
    // A choice that is only being previewed must not be stored, or it would return at the next
    // load without having been paid for.
    if (!isCustomizationItemUnlocked()) return;
    Write_Saved_Decor(Current_View, Decor_Slot_Of(Decor_Category, Decor_Item), {true, Decor_Item, Decor_Color});
}

// A reset hides both floor decorations, so it clears both of their slots: what the room no longer
// shows does not come back at the next start.
void ZubPlayarea::Clear_Customization_Save_Data(int category) {
    const Saved_Decor_Record cleared{false, -1, -1};
    for (int slot = 0; slot < kSlots; ++slot)
        if (cat::decorCategoryOfSlot(slot) == category) Write_Saved_Decor(Current_View, slot, cleared);
}

// The sender decides the reach. Decor_Reset_Button resets the whole room and clears all seven
// slots; any other sender, null included, resets just the current category, both sides of a
// decoration. No bought flag is written, so a reset takes away what is placed and not what is
// owned.
void ZubPlayarea::Reset_Action_Customization(engine::Ref* sender) {
    audio().playEffect("menu box button.ogg");
    if (sender && sender == Decor_Reset_Button) {
        Reset_Room_Look(Current_View, 0);
        for (int slot = 0; slot < kSlots; ++slot) Write_Saved_Decor(Current_View, slot, {false, -1, -1});
    } else if (isCategory(Decor_Category)) {
        Clear_Customization_Save_Data(Decor_Category);
        Reset_Room_Look(Current_View, Decor_Category);
    }
    Hide_Unlock_And_Buy_Tags();
}

// Puts the saved state of the current category back over a preview. Where a slot has no saved
// item, the place is hidden or returned to the default look. Nothing is written to the store.
void ZubPlayarea::Apply_Customization_Reset() {
    if (!isView(Current_View) || !isCategory(Decor_Category)) return;
    const std::size_t v = std::size_t(Current_View - 1);
    const auto& saved = Saved_Room_Decor[v];
    // Returns whether a saved item was drawn, so that each caller below can choose its own
    // fallback for an empty slot.
    auto showSlot = [&](int slot) {
        const Saved_Decor_Record& r = saved[std::size_t(slot)];
        if (r.Is_Saved && r.Saved_Item >= 1) {
            Show_Decoration(Current_View, Decor_Category, r.Saved_Item, r.Saved_Color);
            return true;
        }
        return false;
    };
    switch (Decor_Category) {
    case cat::Floor_Decoration: {
        // Only the side of the previewed item is restored, since the preview changed no other.
        // Decor_Item must therefore still be the previewed item when this runs.
        const bool right = Decor_Item % 2 != 0;
        if (!showSlot(right ? Floor_Dec_Right : Floor_Dec_Left)) hideAll(floorSet(*this, v, right));
        break;
    }
    case cat::Wall_Decoration:
        if (!showSlot(Wall_Dec_Left)) hideAll(wallSet(*this, v, true));
        if (!showSlot(Wall_Dec_Right)) hideAll(wallSet(*this, v, false));
        break;
    default:
        if (!showSlot(Decor_Slot_Of(Decor_Category, Decor_Item))) Reset_Room_Look(Current_View, Decor_Category);
        break;
    }
}

// Nothing was previewed until a whole choice exists, so an incomplete one has nothing to undo.
void ZubPlayarea::Undo_Customization_Preview() {
    // A choice that passes isCustomizationItemUnlocked() stays in the room; that is the same test
    // Save_Customization_Data() makes before storing it.
    if (!Decor_Selection_Flags() || isCustomizationItemUnlocked() || !isView(Current_View)) return;
    const auto& saved = Saved_Room_Decor[std::size_t(Current_View - 1)];
    bool hasSaved = false;
    // All slots of the category count, not just the previewed one. Say item 4 is saved on the left
    // and item 3 is previewed on the right: the left slot makes hasSaved true, so only the right
    // side is hidden. The other branch would also hide item 4 and clear its slot.
    for (int slot = 0; slot < kSlots; ++slot)
        if (cat::decorCategoryOfSlot(slot) == Decor_Category && saved[std::size_t(slot)].Is_Saved) hasSaved = true;
    if (hasSaved) {
        Apply_Customization_Reset();
    } else {
        // A fresh object can't equal Decor_Reset_Button, so the call takes the branch for one
        // category and leaves the rest of the room alone. It also plays the button sound and hides
        // the tags.
        auto plain = engine::Ptr<engine::Ref>::adopt(new engine::Ref());
        Reset_Action_Customization(plain.get());
    }
}

// --- The picker ------------------------------------------------------------------------------------

void ZubPlayarea::Set_Decor_Title(const std::string& text) {
    // The title has two labels, entry 0 for when Check_Multi_Lang() is true and entry 1 for when
    // it is false. Only the chosen one gets the new text.
    auto* label = Decor_Title_Labels[Check_Multi_Lang() ? 0 : 1];
    if (label) label->setString(text);
}


void ZubPlayarea::Customization_Action(engine::Ref*) {
    if (!Decor_Panel) return;
    audio().playEffect("CUSTOMISATION BUTTON.ogg");
    if (Is_Sleeping) Wake_Up_Zub();
    Set_Decor_Title(Get_Customization_Text(0));
    // The level says which page is open: 0 closed, 1 categories, 2 items, 3 colours. It is raised
    // only from 0, so a call while the picker is open does not lose the page reached.
    if (Decor_Panel_Level == 0) Decor_Panel_Level = 1;
    // Room touch, buttons and view display are switched off here and on again in
    // Close_Customization_Action(). Anything added to one side needs its counterpart on the other.
    Is_Room_Touch_On = false;
    Hide_Buttons();
    Hide_View_Display_Panel();
    Disable_Button_Touches();
    for (engine::Node* node : {static_cast<engine::Node*>(Decor_Panel), static_cast<engine::Node*>(Decor_Category_Page)}) {
        // Running actions are stopped before the position is set; a move still in progress would
        // otherwise carry the node away again.
        node->stopAllActions();
        node->setPosition(0, 0);
    }
    if (Is_Ball_Game_On || Is_Rope_Game_On || Is_Jump_Game_On) Stop_Gameroom_Activities();
}

void ZubPlayarea::Customization_Thumb_Action(engine::Ref* sender) {
    const int index = zubpicker::indexOf({Decor_Category_Buttons.begin(), Decor_Category_Buttons.end()}, sender);
    if (index < 0) return;
    Decor_Panel_Level = 2;
    // The button's position gives the category, so Decor_Category_Buttons has to follow the
    // numbering of the categories.
    Decor_Category = index + 1;
    Set_Decor_Title(Get_Customization_Text(Decor_Category));
    setShown(Decor_Category_Page, false);
    showPageAtStart(Decor_Item_Page, true);
    for (engine::Node* node : {static_cast<engine::Node*>(Decor_Item_Reset_Menu),
                               static_cast<engine::Node*>(Decor_Item_Remove_Sprite), static_cast<engine::Node*>(Decor_Back_Menu)})
        setShown(node, true);
    // All categories share this page. Everything is hidden first and then only the current
    // category's menus and previews are shown, so nothing remains from the category opened before.
    for (auto* menu : Decor_Item_Menus) setShown(menu, false);
    for (const zubdecor::Preview_Family& family : zubdecor::families())
        for (auto* sprite : this->*family.Item_Page) setShown(sprite, false);
    // The smaller of the catalogue's item count and the number of menus is used, which keeps the
    // loop below inside Decor_Item_Menus.
    const int items = std::min(cat::decorations()[std::size_t(Decor_Category - 1)].Items, int(Decor_Item_Menus.size()));
    for (int i = 0; i < items; ++i) setShown(Decor_Item_Menus[std::size_t(i)], true);
    for (const zubdecor::Preview_Family& family : zubdecor::families())
        if (family.Category == Decor_Category)
            for (auto* sprite : this->*family.Item_Page) setShown(sprite, true);
    audio().stopAllEffects();
    audio().playEffect("menu box button.ogg");
}

void ZubPlayarea::Customization_Thumb_Action_Sub(engine::Ref* sender) {
    // The buttons are shared too, so a valid button may lie beyond the items of this category; the
    // catalogue's count rejects it before Decor_Item changes.
    const int index = zubpicker::indexOf(Decor_Item_Buttons, sender);
    if (index < 0 || !isCategory(Decor_Category) || index >= cat::decorations()[std::size_t(Decor_Category - 1)].Items)
        return;
    Decor_Panel_Level = 3;
    Set_Decor_Title(Get_Customization_Text(6));
    Decor_Item = index + 1;
    setShown(Decor_Category_Page, false);
    setShown(Decor_Item_Page, false);
    showPageAtStart(Decor_Color_Page, true);
    for (engine::Node* node : {static_cast<engine::Node*>(Decor_Color_Reset_Menu),
                               static_cast<engine::Node*>(Decor_Color_Remove_Sprite), static_cast<engine::Node*>(Decor_Back_Menu)})
        setShown(node, true);
    for (auto* menu : Decor_Color_Menus) setShown(menu, false);
    for (auto* star : Decor_Color_Stars) setShown(star, false);
    for (const zubdecor::Preview_Family& family : zubdecor::families())
        for (auto* sprite : this->*family.Color_Page) setShown(sprite, false);

    // Decor_Flags is indexed by category, item and colour, all from 0: category 2, item 3, colour
    // 0 is Decor_Flags[1].Flags[2][0]. Category counts from 1, so a size equal to it is already
    // enough.
    const auto& block = Decor_Flags.size() >= std::size_t(Decor_Category) ? &Decor_Flags[std::size_t(Decor_Category - 1)] : nullptr;
    const int colours = zubdecor::colourSlots(Decor_Category);
    for (int c = 0; c < colours && c < int(Decor_Color_Menus.size()); ++c) {
        setShown(Decor_Color_Menus[std::size_t(c)], true);
        for (const zubdecor::Preview_Family& family : zubdecor::families()) {
            if (family.Category != Decor_Category) continue;
            auto* sprite = at(this->*family.Color_Page, c);
            if (!sprite) continue;
            // The item gives the picture's number and the position on the page gives the colour.
            // Decor_Item must be set before this loop runs.
            sprite->setImage(zubpicker::numbered(family.Picture, Decor_Item));
            if (Decor_Category == cat::Wall_Decoration) sprite->setColor(Item_Colors[std::size_t(c)]);
            sprite->setVisible(true);
        }
        // Each level is checked against its own size. A colour without flags still gets its button
        // and picture, but its star stays hidden.
        if (block && std::size_t(index) < block->Flags.size() && std::size_t(c) < block->Flags[std::size_t(index)].size()) {
            const Colour_Flags& f = block->Flags[std::size_t(index)][std::size_t(c)];
            std::optional<int> level;
            if (std::size_t(index) < block->Rows.size()) level = block->Rows[std::size_t(index)].Unlock_Level;
            zubpicker::showStar(at(Decor_Color_Stars, c), at(Decor_Color_Star_Labels, c), f.Unlocked, f.Bought, level);
        }
    }
    audio().stopAllEffects();
    audio().playEffect("menu box button.ogg");
}

void ZubPlayarea::Customization_Thumb_Action_Sub_Color(engine::Ref* sender) {
    audio().playEffect("color button.ogg");
    const int index = zubpicker::indexOf(Decor_Color_Buttons, sender);
    if (index < 0 || index >= zubdecor::colourSlots(Decor_Category)) return;
    // Decor_Color counts from 0, unlike Decor_Item, which counts from 1.
    Decor_Color = index;
    // The choice is drawn before its lock and price are looked at, so a locked or unbought one can
    // be seen in the room. Undo_Customization_Preview() takes it away again if it is not bought.
    Show_Decoration(Current_View, Decor_Category, Decor_Item, Decor_Color);
    const Colour_Flags* flags = Decor_Selection_Flags();
    const Catalogue_Row* row = Decor_Selection_Row();
    if (!flags || !row) return Hide_Unlock_And_Buy_Tags();
    // An unlock level of 0 means the item is never locked, and a price of 0 counts as bought. With
    // both at 0 the choice is passed on as unlocked and owned, whatever its flags say.
    const bool locked = !flags->Unlocked && row->Unlock_Level != 0;
    if (Show_Lock_And_Price(locked, flags->Bought || row->Price == 0, row->Unlock_Cost, row->Price, false))
        Save_Customization_Data();
}

void ZubPlayarea::Decor_Unlock_Tap() {
    Colour_Flags* flags = Decor_Selection_Flags();
    const Catalogue_Row* row = Decor_Selection_Row();
    if (!flags || !row) return;
    // The price, the unlock and its star step reach the store in one commit, before the sound.
    engine::StoreTransaction unlock(zubstore::store());
    // Payment comes before any flag changes, so a refused payment leaves the choice locked in
    // memory and in the store.
    if (!Pay_Coins(row->Unlock_Cost)) return;
    flags->Unlocked = 1;
    // The key takes the item from 0 but the category from 1: item 3 in colour 2 is stored under 2
    // and 2. Decor_Buy_Tap() builds its key the same way.
    zubstore::writeBool(zubkeys::decorUnlocked(Zub_Number, Decor_Category, Decor_Item - 1, Decor_Color), true);
    Update_Zub_Level();
    unlock.end();
    Hide_Unlock_Panel();
    if (!Unlock_Panel_Nodes.empty() && Unlock_Panel_Nodes.size() > 1) Unlock_Panel_Nodes[1]->setOpacity(255);
    zubpicker::showStar(at(Decor_Color_Stars, Decor_Color), at(Decor_Color_Star_Labels, Decor_Color), true, false,
                        std::nullopt);
    audio().playEffect("borrowing any material.ogg");
}

void ZubPlayarea::Decor_Buy_Tap() {
    Colour_Flags* flags = Decor_Selection_Flags();
    const Catalogue_Row* row = Decor_Selection_Row();
    if (!flags || !row || !flags->Unlocked) return;
    // The price, the bought flag, the saved slot and the star step reach the store in one commit.
    engine::StoreTransaction purchase(zubstore::store());
    if (!Pay_Coins(row->Price)) return;
    // The flag has to be set before Save_Customization_Data(), which first asks
    // isCustomizationItemUnlocked() and stores nothing if the answer is no.
    flags->Bought = 1;
    zubstore::writeBool(zubkeys::decorBought(Zub_Number, Decor_Category, Decor_Item - 1, Decor_Color), true);
    Save_Customization_Data();
    Update_Zub_Level();
    purchase.end();
    for (std::size_t entry : {std::size_t(1), std::size_t(3), std::size_t(5)})
        if (entry < Unlock_Panel_Nodes.size()) Unlock_Panel_Nodes[entry]->setVisible(false);
    setShown(at(Decor_Color_Stars, Decor_Color), false);
    audio().playEffect("borrowing any material.ogg");
}

// Goes up one page at a time, from colours to items and from items to categories. On the category
// page only the tags are hidden.
void ZubPlayarea::Back_Customization_Action() {
    if (Decor_Panel_Level == 3) {
        Decor_Panel_Level = 2;
        setShown(Decor_Category_Page, false);
        showPageAtStart(Decor_Item_Page, true);
        setShown(Decor_Color_Page, false);
        if (isCategory(Decor_Category)) Set_Decor_Title(Get_Customization_Text(Decor_Category));
        // The undo has to run before another item is picked, because it finds the preview through
        // Decor_Item and Decor_Color, which still hold the old choice here.
        Undo_Customization_Preview();
    } else if (Decor_Panel_Level == 2) {
        Set_Decor_Title(Get_Customization_Text(0));
        Decor_Panel_Level = 1;
        showPageAtStart(Decor_Category_Page, true);
        setShown(Decor_Item_Page, false);
        setShown(Decor_Color_Page, false);
        setShown(Decor_Back_Menu, false);
    }
    Hide_Unlock_And_Buy_Tags();
}

void ZubPlayarea::Close_Customization_Action() {
    Hide_Unlock_And_Buy_Tags();
    Undo_Customization_Preview();
    if (Decor_Panel) {
        Decor_Panel->stopAllActions();
        // The panel is moved a full window height down and not hidden; Customization_Action()
        // brings it back by setting the position to 0, 0.
        Decor_Panel->setPosition(0, -engine::Director::get().winSize().height);
    }
    setShown(Decor_Back_Menu, false);
    // The pages are put back to the category page now, since opening the picker only moves the
    // panel and does not choose a page.
    showPageAtStart(Decor_Category_Page, true);
    showPageAtStart(Decor_Item_Page, false);
    showPageAtStart(Decor_Color_Page, false);
    Enable_Button_Touches();
    Show_Buttons();
    Show_View_Display_Panel();
    Is_Room_Touch_On = true;
    Decor_Panel_Level = 0;
    // The undo above may have started the reset's button sound. Stopping effects first leaves only
    // the closing sound to be heard.
    audio().stopAllEffects();
    audio().playEffect("close button.ogg");
}

std::string ZubPlayarea::Get_Customization_Text(int entry) const {
    // Entry 0 is the picker's title, entry 6 the colour page's, and entries 1 to 5 are read with
    // Decor_Category as the index, so their order must follow the category numbers.
    static constexpr const char* kTexts[] = {"CUSTOMIZATION", "FLOOR", "FLOOR DECORATION", "RUG",
                                             "WALL", "WALL DECORATION", "COLOR"};
    if (entry < 0 || entry >= int(std::size(kTexts))) return "YOUR TEXT NOT FOUND HERE";
    return QuvMultiLanguageString(kTexts[entry]);
}

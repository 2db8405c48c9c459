// The decoration picker, built once after the bedroom menu and parked below the screen: its header,
// the category page, the item and colour pages with their previews, and the rug, floor and wall
// decorations of every room, all hidden until something is placed.
#include "home/ZubCatalogue.h"
#include "home/ZubDecorPreviews.h"
#include "home/ZubNodes.h"
#include "home/ZubPickerNodes.h"
#include "home/ZubPlayarea.h"

#include "shell/LanguageID.h"

#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/Layer.h>

namespace {

namespace cat = zubcatalogue;
using zubpicker::numbered;
using zubpicker::plainLayer;

// The panel and its header use the same number but in different parents: the first places the
// panel among the children of the play area, the second places the header among the children of
// the panel.
constexpr int kPanelZ = 2;
constexpr int kHeaderZ = 2;
// Buttons are made for a fixed number of slots while previews come from the catalogue, so a
// category with more items than this would get pictures with no button under them.
constexpr int kItemSlots = 14;
constexpr int kColourSlots = 15;
constexpr engine::Vec2 kResetAt{150, 180};

// Centre of a slot in page coordinates: slot 0 is at x 400, slot 1 at 650, slot 5 at 1650. The
// reset button at x 150 sits one step of 250 to the left of slot 0, so the row stays evenly
// spaced.
engine::Vec2 slotAt(int i) { return {400 + 250.0f * float(i), 180}; }

// Picks the colour a preview starts with. The index wraps round the palette: with four room
// colours, slot 3 and offset 2 give 5 % 4, entry 1. The offset applies to room colours alone. Both
// palettes must be filled before the panel is built, as an empty one would mean a modulo by zero.
engine::Color3B buildTint(const ZubPlayarea& home, zubdecor::Tint tint, int slot, int offset) {
    switch (tint) {
    case zubdecor::Tint::Item_Colour: return home.Item_Colors[std::size_t(slot) % home.Item_Colors.size()];
    case zubdecor::Tint::Room_Colour: return home.Room_Colors[std::size_t(slot + offset) % home.Room_Colors.size()];
    case zubdecor::Tint::None: break;
    }
    // White is the neutral tint, so the picture keeps its own colours.
    return {255, 255, 255};
}

} // namespace

// Builds from the outside in: panel, header, three pages, then the previews on the pages. Several
// members are filled with push_back and are read by slot number, so a second call would append a
// second set behind the first and leave the old nodes in place.
void ZubPlayarea::Create_Decor_Panel() {
    using engine::Ref;
    Decor_Panel = plainLayer(768, 512);
    // The panel is 512 high, so at y -1024 even its top edge lies 512 below the bottom of the
    // screen.
    Decor_Panel->setPosition(0, -1024);
    addChild(Decor_Panel, kPanelZ);

    Decor_Background_Sprite = zubnodes::image("Zub_panel_bedroom.png");
    Decor_Background_Sprite->setPosition(384, 191);
    Decor_Panel->addChild(Decor_Background_Sprite);

    // One branch runs, so just one kind of label is created here. Code that writes the titles has
    // to make the same choice: entry 0 of Decor_Title_Labels belongs to the TrueType branch and
    // entry 1 to the bitmap font branch. The labels start empty.
    if (Check_Multi_Lang()) {
        Decor_Title_Label_TTF = engine::LabelTTF::create("", "Valken.ttf", 44);
        Decor_Title_Label_TTF->setPosition(370, 335);
        Decor_Panel->addChild(Decor_Title_Label_TTF);
        // Language 5 gets a smaller title, 30 instead of 34.
        auto* title = engine::LabelTTF::create("", "Valken.ttf", LanguageID == 5 ? 30 : 34);
        title->setPosition(384, 330);
        Decor_Panel->addChild(title);
        Decor_Title_Labels[0] = title;
    } else {
        Decor_Title_Label_BMF = engine::LabelBMFont::create("", "View_Display_Font.fnt");
        Decor_Title_Label_BMF->setScale(0.8f);
        Decor_Title_Label_BMF->setPosition(370, 335);
        Decor_Panel->addChild(Decor_Title_Label_BMF);
        auto* title = engine::LabelBMFont::create("", "View_Display_Font.fnt");
        title->setScale(0.5f);
        title->setPosition(384, 330);
        Decor_Panel->addChild(title);
        Decor_Title_Labels[1] = title;
    }

    Decor_Back_Button = zubpicker::pictureButton("Zub_back_Button.png", [this](Ref*) { Back_Customization_Action(); });
    Decor_Back_Button->setScaleY(0.8f);
    Decor_Back_Menu = zubnodes::menuWith(Decor_Back_Button, {68, 340});
    // The category page is the first one shown and has nothing to go back to, so the back button
    // starts hidden while the close button does not.
    Decor_Back_Menu->setVisible(false);
    Decor_Panel->addChild(Decor_Back_Menu, kHeaderZ);

    Decor_Close_Button = zubpicker::pictureButton("Zub_Close_button.png", [this](Ref*) { Close_Customization_Action(); });
    Decor_Close_Button->setScaleY(0.8f);
    Decor_Close_Menu = zubnodes::menuWith(Decor_Close_Button, {700, 340});
    Decor_Panel->addChild(Decor_Close_Menu, kHeaderZ);

    // Builds the remove slot that all three pages share. The button, menu and icon are returned
    // through references, so each call must be given that page's own members. The icon is a
    // sibling of the menu, not its child: hiding or moving the menu leaves the icon where it is.
    auto reset = [this](engine::Layer* page, engine::MenuItem*& button, engine::Menu*& menu, engine::Sprite*& icon) {
        button = zubpicker::slotButton([this](Ref* sender) { Reset_Action_Customization(sender); });
        menu = zubnodes::menuWith(button, kResetAt);
        page->addChild(menu);
        icon = zubnodes::image("Zub_Remove_Button.png");
        icon->setScaleY(0.8f);
        icon->setPosition(kResetAt);
        page->addChild(icon, 1);
    };

    Decor_Category_Page = plainLayer(1500, 512);
    Decor_Panel->addChild(Decor_Category_Page);
    reset(Decor_Category_Page, Decor_Reset_Button, Decor_Reset_Menu, Decor_Remove_Sprite);
    // Slots count from 0 but picture names from 1, so slot 0 shows Zub_Customization_Thumb_1.png.
    // The thumb is a separate sprite at z 1, above the menu that takes the tap.
    for (int i = 0; i < cat::kDecorCategories; ++i) {
        auto* button = zubpicker::slotButton([this](Ref* sender) { Customization_Thumb_Action(sender); });
        Decor_Category_Buttons[std::size_t(i)] = button;
        Decor_Category_Menus[std::size_t(i)] = zubnodes::menuWith(button, slotAt(i));
        Decor_Category_Page->addChild(Decor_Category_Menus[std::size_t(i)]);
        auto* thumb = zubnodes::image(engine::format("Zub_Customization_Thumb_%d.png", i + 1));
        thumb->setPosition(slotAt(i));
        Decor_Category_Page->addChild(thumb, 1);
        Decor_Category_Thumbs[std::size_t(i)] = thumb;
    }

    Decor_Item_Page = plainLayer(1500, 512);
    Decor_Item_Page->setVisible(false);
    Decor_Panel->addChild(Decor_Item_Page);
    reset(Decor_Item_Page, Decor_Item_Reset_Button, Decor_Item_Reset_Menu, Decor_Item_Remove_Sprite);
    // One handler serves all the slots and has just the sender to tell them apart. The button's
    // place in Decor_Item_Buttons equals its slot number.
    for (int i = 0; i < kItemSlots; ++i) {
        auto* button = zubpicker::slotButton([this](Ref* sender) { Customization_Thumb_Action_Sub(sender); });
        Decor_Item_Buttons.push_back(button);
        Decor_Item_Menus.push_back(zubnodes::menuWith(button, slotAt(i)));
        Decor_Item_Page->addChild(Decor_Item_Menus.back());
    }

    Decor_Color_Page = plainLayer(1500, 512);
    Decor_Color_Page->setVisible(false);
    Decor_Panel->addChild(Decor_Color_Page);
    reset(Decor_Color_Page, Decor_Color_Reset_Button, Decor_Color_Reset_Menu, Decor_Color_Remove_Sprite);
    for (int i = 0; i < kColourSlots; ++i) {
        auto* button = zubpicker::slotButton([this](Ref* sender) { Customization_Thumb_Action_Sub_Color(sender); });
        Decor_Color_Buttons.push_back(button);
        Decor_Color_Menus.push_back(zubnodes::menuWith(button, slotAt(i)));
        Decor_Color_Page->addChild(Decor_Color_Menus.back());
    }

    // Each family lays its previews over the same slots, so slot 0 holds one sprite per family at
    // the same point. They are not hidden one by one here; the two pages they sit on are hidden
    // instead. The member pointers in the family say which vectors receive its sprites, in slot
    // order.
    for (const zubdecor::Preview_Family& family : zubdecor::families()) {
        // Categories count from 1 and the catalogue table from 0, so category 1 reads entry 0.
        const int items = cat::decorations()[std::size_t(family.Category - 1)].Items;
        for (int i = 0; i < items; ++i) {
            auto* sprite = zubnodes::image(numbered(family.Picture, i + 1));
            sprite->setPosition(slotAt(i));
            sprite->setColor(buildTint(*this, family.Item_Tint, i, family.Room_Colour_Offset));
            Decor_Item_Page->addChild(sprite, 1);
            (this->*family.Item_Page).push_back(sprite);
        }
        // The colour page shows item 1 until an item is chosen.
        const int colours = zubdecor::colourSlots(family.Category);
        for (int c = 0; c < colours; ++c) {
            auto* sprite = zubnodes::image(numbered(family.Picture, 1));
            sprite->setPosition(slotAt(c));
            // The colour slot takes the place of the item number, so the same picture repeats
            // along the row in successive palette colours.
            sprite->setColor(buildTint(*this, family.Color_Tint, c, family.Room_Colour_Offset));
            Decor_Color_Page->addChild(sprite, 1);
            (this->*family.Color_Page).push_back(sprite);
        }
    }

    // The stars belong to the slots and are shared by the families. At z 2 they lie over the
    // previews, up and to the right of the slot centre: the first is at 440, 220.
    for (int c = 0; c < kColourSlots; ++c) {
        auto* star = zubnodes::image("Zub_Star_Button.png");
        star->setPosition(slotAt(c) + engine::Vec2{40, 40});
        Decor_Color_Page->addChild(star, 2);
        Decor_Color_Stars.push_back(star);
        auto* label = engine::LabelTTF::create("1", "Cheeseburger.ttf", 36);
        label->setColor({0, 0, 0});
        // The label is a child of the star, so half the star's size is its centre, and the label
        // moves and hides with it.
        label->setPosition(star->contentSize().width / 2, star->contentSize().height / 2);
        star->addChild(label);
        Decor_Color_Star_Labels.push_back(label);
    }

    Create_Room_Decorations();
}

// Gives each room a full set of hidden pieces, stored at view number minus one. Placing a
// decoration then needs no new nodes, just a picture, a colour or visibility.
void ZubPlayarea::Create_Room_Decorations() {
    const auto size = engine::Director::get().winSize();
    for (int view = 1; view <= 5; ++view) {
        engine::Layer* room = Get_View(view);
        // A view that does not exist is skipped and its array entries stay as they were, so users
        // of these arrays must expect gaps.
        if (!room) continue;
        const std::size_t v = std::size_t(view - 1);
        // The pieces share z 0, so the order of the calls decides what covers what: down or shadow
        // first, then mid, then up.
        auto add = [room](const char* picture, engine::Vec2 at) {
            auto* sprite = zubnodes::image(picture);
            sprite->setPosition(at);
            sprite->setVisible(false);
            room->addChild(sprite, 0);
            return sprite;
        };
        const engine::Vec2 rugAt{420, size.height / 2 - 200};
        Room_Rug_Down[v] = add("Zub_rug1-down.png", rugAt);
        Room_Rug[v] = add("Zub_rug1.png", rugAt);
        // Both rug layers get the same fixed size so that they keep lying exactly on each other.
        for (auto* rug : {Room_Rug_Down[v], Room_Rug[v]}) rug->setContentSize({645, 260});

        // Decoration 1 is on the right and decoration 2 on the left, each 96 from its edge. On a
        // screen 768 wide and 1024 high they stand at x 672 and 96, y 692. Both sides use the same
        // pictures.
        const engine::Vec2 rightWall{size.width - 96, size.height / 2 + 180};
        const engine::Vec2 leftWall{96, size.height / 2 + 180};
        Room_Wall_Dec_1_Down[v] = add("Zub_w-d01-down.png", rightWall);
        Room_Wall_Dec_1_Mid[v] = add("Zub_w-d01-mid.png", rightWall);
        Room_Wall_Dec_1_Up[v] = add("Zub_w-d01-up.png", rightWall);
        Room_Wall_Dec_2_Down[v] = add("Zub_w-d01-down.png", leftWall);
        Room_Wall_Dec_2_Mid[v] = add("Zub_w-d01-mid.png", leftWall);
        Room_Wall_Dec_2_Up[v] = add("Zub_w-d01-up.png", leftWall);

        const engine::Vec2 rightFloor{size.width - 120, size.height / 2};
        const engine::Vec2 leftFloor{120, size.height / 2};
        Room_Floor_Dec_1_Shadow[v] = add("Zub_deco10-sadow.png", rightFloor);
        Room_Floor_Dec_1_Mid[v] = add("Zub_deco10_mid.png", rightFloor);
        Room_Floor_Dec_1_Up[v] = add("Zub_deco10_up.png", rightFloor);
        Room_Floor_Dec_2_Shadow[v] = add("Zub_deco10-sadow.png", leftFloor);
        Room_Floor_Dec_2_Mid[v] = add("Zub_deco10_mid.png", leftFloor);
        Room_Floor_Dec_2_Up[v] = add("Zub_deco10_up.png", leftFloor);
    }
}

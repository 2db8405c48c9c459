// The closet panel, built once after the bedroom and parked below the screen: its header, the
// category page, and the item and colour pages with every preview picture they can show. What is
// shown, tinted and locked later is the closet's behaviour.
#include "home/ZubCatalogue.h"
#include "home/ZubClosetPreviews.h"
#include "home/ZubNodes.h"
#include "home/ZubPickerNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/Layer.h>

namespace {

namespace cat = zubcatalogue;
using zubpicker::numbered;
using zubpicker::plainLayer;

constexpr int kPanelZ = 5;
constexpr int kPageZ = 5;
constexpr int kHeaderZ = 2;
constexpr int kStarZ = 15;
constexpr int kItemSlots = 16;
constexpr int kColourSlots = 15;
constexpr engine::Vec2 kResetAt{135, 160};

// Slots stand 270 apart, counted from 0: slot 0 is at x 405, slot 1 at 675 and slot 15 at 4455.
// kResetAt at x 135 is one step to the left of slot 0, so the reset button takes the place before
// the first slot in the same row.
engine::Vec2 slotAt(int i) { return {405 + 270.0f * float(i), 160}; }

} // namespace

void ZubPlayarea::Create_Closet_Panel() {
    using engine::Ref;
    Closet_Panel = plainLayer(768, 512);
    Closet_Panel->setPosition(0, -1024);
    addChild(Closet_Panel, kPanelZ);

    Closet_Background_Sprite = zubnodes::image("Zub_panel_bedroom.png");
    Closet_Background_Sprite->setPosition(383, 191);
    Closet_Panel->addChild(Closet_Background_Sprite);

    // One of the two title labels is created and the other member is not assigned here, so code
    // that changes the title has to choose its label by the same Check_Multi_Lang() test.
    if (Check_Multi_Lang()) {
        Closet_Title_Label_TTF = engine::LabelTTF::create(Get_Closet_Text(0), "Valken.ttf", 44);
        Closet_Title_Label_TTF->setPosition(370, 335);
        Closet_Panel->addChild(Closet_Title_Label_TTF);
    } else {
        Closet_Title_Label_BMF = engine::LabelBMFont::create(Get_Closet_Text(0), "View_Display_Font.fnt");
        Closet_Title_Label_BMF->setScale(0.8f);
        Closet_Title_Label_BMF->setPosition(370, 335);
        Closet_Panel->addChild(Closet_Title_Label_BMF);
    }

    // The callbacks in this method capture this as a plain pointer, so they may run only while the
    // play area is alive.
    Closet_Back_Button = zubpicker::pictureButton("Zub_back_Button.png", [this](Ref*) { Back_Action_Closet(); });
    Closet_Back_Button->setScaleY(0.8f);
    Closet_Back_Menu = zubnodes::menuWith(Closet_Back_Button, {68, 340});
    // Hidden at first because the category page is the one page left visible here, and it has no
    // page before it to go back to.
    Closet_Back_Menu->setVisible(false);
    Closet_Panel->addChild(Closet_Back_Menu, kHeaderZ);

    Closet_Close_Button = zubpicker::pictureButton("Zub_Close_button.png", [this](Ref*) { Close_Action_Closet(); });
    Closet_Close_Button->setScaleY(0.8f);
    Closet_Close_Menu = zubnodes::menuWith(Closet_Close_Button, {700, 340});
    Closet_Panel->addChild(Closet_Close_Menu, kHeaderZ);

    // The button, menu and icon parameters are references to pointers, so the lambda fills in the
    // members of whichever page it is called for. Every reset button leads to Reset_Action_Closet,
    // which gets the sender and can tell the pages apart by it.
    auto reset = [this](engine::Layer* page, engine::MenuItem*& button, engine::Menu*& menu, engine::Sprite*& icon,
                        const char* picture) {
        button = zubpicker::slotButton([this](Ref* sender) { Reset_Action_Closet(sender); });
        menu = zubnodes::menuWith(button, kResetAt);
        page->addChild(menu);
        icon = zubnodes::image(picture);
        // Building a std::string makes this a comparison of text; two const char pointers would
        // compare by address. The remove picture is squeezed to 0.8 of its height and the refresh
        // picture keeps its own.
        icon->setScaleY(picture == std::string("Zub_Remove_Button.png") ? 0.8f : 1.0f);
        icon->setPosition(kResetAt);
        page->addChild(icon, 1);
    };

    // Page 1: the sixteen categories.
    Closet_Category_Page = plainLayer(5000, 512);
    Closet_Panel->addChild(Closet_Category_Page, kPageZ);
    reset(Closet_Category_Page, Closet_Reset_Button, Closet_Reset_Menu, Closet_Remove_Sprite, "Zub_Remove_Button.png");
    for (int i = 0; i < cat::kClosetCategories; ++i) {
        auto* button = zubpicker::slotButton([this](Ref* sender) { Closet_Thumb_Action(sender); });
        Closet_Category_Buttons[std::size_t(i)] = button;
        Closet_Category_Menus[std::size_t(i)] = zubnodes::menuWith(button, slotAt(i));
        Closet_Category_Page->addChild(Closet_Category_Menus[std::size_t(i)]);
        // Picture numbers start at 1 and the arrays at 0, so index 0 loads
        // Zub__Closet_Item_Thumb_1.png. The thumb is a separate sprite at order 1, which keeps it
        // above the button's menu.
        auto* thumb = zubnodes::image(engine::format("Zub__Closet_Item_Thumb_%d.png", i + 1));
        thumb->setPosition(slotAt(i));
        Closet_Category_Page->addChild(thumb, 1);
        Closet_Category_Thumbs[std::size_t(i)] = thumb;
    }

    // Pages 2 and 3: slots with a selection frame, a lock star and the previews.
    struct Page {
        engine::Layer*& layer;
        float width;
        int slots;
        bool colourPage;
    };
    // Both pages must exist before the loop below, because its Page entries refer to these members
    // and the loop reads the layer pointers through them.
    Closet_Item_Page = plainLayer(16 * (15 + 230), 185);
    Closet_Color_Page = plainLayer(15 * 245, 185);
    for (Page page : {Page{Closet_Item_Page, 0, kItemSlots, false}, Page{Closet_Color_Page, 0, kColourSlots, true}}) {
        engine::Layer* layer = page.layer;
        layer->setVisible(false);
        Closet_Panel->addChild(layer, kPageZ);
        if (page.colourPage)
            reset(layer, Closet_Color_Reset_Button, Closet_Color_Reset_Menu, Closet_Color_Refresh_Sprite,
                  "Zub_Refrash_Button.png");
        else
            reset(layer, Closet_Item_Reset_Button, Closet_Item_Reset_Menu, Closet_Item_Refresh_Sprite,
                  "Zub_Refrash_Button.png");
        // Each choice is between two members of the same type, so the result is a reference to the
        // member itself and the push_back calls below reach it. The five lists grow together, one
        // entry per slot, so index i means the same slot in each. Running the method twice would
        // append a second set and break that.
        auto& buttons = page.colourPage ? Closet_Color_Buttons : Closet_Item_Buttons;
        auto& menus = page.colourPage ? Closet_Color_Menus : Closet_Item_Menus;
        auto& frames = page.colourPage ? Closet_Color_Selection_Sprites : Closet_Item_Selection_Sprites;
        auto& stars = page.colourPage ? Closet_Color_Stars : Closet_Item_Stars;
        auto& labels = page.colourPage ? Closet_Color_Star_Labels : Closet_Item_Star_Labels;
        for (int i = 0; i < page.slots; ++i) {
            auto* button = page.colourPage
                               ? zubpicker::slotButton([this](Ref* sender) { Closet_Subitem_Color_Action(sender); })
                               : zubpicker::slotButton([this](Ref* sender) { Closet_Subitem_Action(sender); });
            buttons.push_back(button);
            menus.push_back(zubnodes::menuWith(button, slotAt(i)));
            layer->addChild(menus.back());

            auto* frame = zubnodes::image("character-closet-btn.png");
            frame->setPosition(slotAt(i));
            frame->setVisible(false);
            layer->addChild(frame, zubcloset::kFrameZ);
            frames.push_back(frame);

            auto* star = zubnodes::image("Zub_Star_Button.png");
            star->setScale(0.7f);
            // The star sits up and to the right of the slot's centre: for slot 0 it is at 445,
            // 200.
            star->setPosition(slotAt(i) + engine::Vec2{40, 40});
            layer->addChild(star, kStarZ);
            stars.push_back(star);
            auto* label = engine::LabelTTF::create(" ", "Cheeseburger.ttf", page.colourPage ? 44 : 42);
            label->setColor({0, 0, 0});
            // The label is a child of the star, so it is centred in the star's own unscaled size
            // and then follows its position, its 0.7 scale and its visibility.
            label->setPosition(star->contentSize().width / 2, star->contentSize().height / 2);
            star->addChild(label);
            labels.push_back(label);
        }

        for (const zubcloset::Preview_Family& family : zubcloset::families()) {
            // A family names its two sprite lists as pointers to members, so one loop can fill
            // every preview list. Sprites are appended in slot order, which makes the list index
            // the slot index.
            auto& sprites = this->*(page.colourPage ? family.Color_Page : family.Item_Page);
            // The item page has as many previews as the family has items, while the colour page
            // has one for each of the fifteen colour slots.
            const int count = page.colourPage ? kColourSlots : family.Item_Slots;
            int z = family.Z;
            // On the colour page the pattern lies over the small pet's body.
            if (page.colourPage && family.Category == cat::Pattern) z = 6;
            for (int i = 0; i < count; ++i) {
                auto* sprite = zubnodes::image(numbered(page.colourPage ? family.Color_Picture : family.Item_Picture, i + 1));
                sprite->setPosition(slotAt(i) + family.Offset);
                sprite->setFlipX(family.Flipped);
                switch (family.Tint) {
                case zubcloset::Build_Tint::Random:
                    // Each channel is drawn separately between 0 and 255, the range a byte can
                    // hold; the cast drops the fraction.
                    sprite->setColor({std::uint8_t(Generate_Float_Value(0, 255)), std::uint8_t(Generate_Float_Value(0, 255)),
                                      std::uint8_t(Generate_Float_Value(0, 255))});
                    break;
                // The index is not checked, so a family tinted this way must not have more slots
                // than Item_Colors has entries.
                case zubcloset::Build_Tint::Palette: sprite->setColor(Item_Colors[std::size_t(i)]); break;
                case zubcloset::Build_Tint::Fixed:
                    // The pattern on the colour page is left without the family's fixed tint, so
                    // its sprites keep the colour they were created with.
                    if (!(page.colourPage && family.Category == cat::Pattern)) sprite->setColor(family.Fixed);
                    break;
                case zubcloset::Build_Tint::None: break;
                }
                layer->addChild(sprite, z);
                sprites.push_back(sprite);
            }
        }
    }
}

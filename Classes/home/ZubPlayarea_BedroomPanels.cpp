// The bedroom's three full-screen panels, built by the second builder and parked below the
// screen: the menu (TUTORIAL, a hidden SHARE, SETTING), the settings with the sound and music
// switches, and the eight-page tutorial, whose buttons stay usable above its own touch block.
#include "home/SoundSwitches.h"
#include "home/SwellingLayer.h"
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Menu.h>

namespace {

// All three panels share this layer, the two made by parkedPopup and the tutorial, which is added
// by hand.
constexpr int kPanelZ = 12;
constexpr const char* kFont = "Cheeseburger.ttf";
const engine::Vec2 kParked{0, -1024};
// Where the settings' toggles begin: their captions stay to the left of it.
constexpr float kToggleLeft = 360;

engine::LabelTTF* blackText(const std::string& text, float size) {
    auto* label = engine::LabelTTF::create(text, kFont, size);
    label->setColor({0, 0, 0});
    return label;
}

// A caption on a button, low on its face.
engine::LabelTTF* caption(engine::MenuItem* button, const std::string& text, float size) {
    auto* label = blackText(text, size);
    const auto box = button->contentSize();
    label->setPosition(box.width / 2, box.height / 5.2f);
    label->setFitWidth(box.width * 0.9f);
    button->addChild(label);
    return label;
}

} // namespace

// Each panel is made before the helpers that add to it run, because the lambdas use Settings_Panel
// and Tutorial_Panel through the fields. Nothing here looks for panels built earlier, so a second
// call on the same home would add a second set.
void ZubPlayarea::Create_Bedroom_Menu_Panels() {
    using engine::menuFn;
    auto button = [this](const char* file, engine::MenuCallback callback, float scaleY) {
        auto* item = zubnodes::imageItem(file, std::move(callback));
        item->setScale(1, scaleY);
        return item;
    };

    // --- Bedroom menu -----------------------------------------------------------------------------
    Bedroom_Menu_Panel = zubnodes::parkedPopup(this, kPanelZ);
    Bedroom_Menu_Close_Menu =
        zubnodes::closeButton(Bedroom_Menu_Panel, [this](engine::Ref*) { Close_Menu_Action_Bedroom(); }, Bedroom_Menu_Close_Button);

    Tutorial_Open_Button = zubnodes::imageItem("Zub_Tutorial.png", this, menuFn(&ZubPlayarea::Tutorial_Open_Action));
    Tutorial_Open_Button->setScale(1, 0.8f);
    // On the 768 by 1024 canvas this comes to about (219, 569). The settings button lands at the
    // same height, at about x 569, so the two stand side by side.
    Tutorial_Open_Menu = zubnodes::menuWith(Tutorial_Open_Button, {768 / 3.5f, 1024 / 1.8f});
    Bedroom_Menu_Panel->addChild(Tutorial_Open_Menu);
    Tutorial_Open_Label = caption(Tutorial_Open_Button, Get_Menu_Bedroom_Text(2), 28);

    // Built at scale 0: neither seen nor tapped.
    Share_Open_Button = zubnodes::imageItem("Zub_Share_FB.png", this, menuFn(&ZubPlayarea::Share_Open_Action));
    Share_Open_Button->setScale(0);
    Share_Open_Menu = zubnodes::menuWith(Share_Open_Button, {768 / 3.5f, 1024 / 3.8f});
    Bedroom_Menu_Panel->addChild(Share_Open_Menu);
    // The caption hangs on the button, so the scale of 0 hides it as well; giving the button a
    // scale again brings both back.
    Share_Open_Label = caption(Share_Open_Button, Get_Menu_Bedroom_Text(3), 36);

    Setting_Open_Button = zubnodes::imageItem("Zub_Setting.png", this, menuFn(&ZubPlayarea::Setting_Open_Action));
    Setting_Open_Button->setScale(1, 0.8f);
    Setting_Open_Menu = zubnodes::menuWith(Setting_Open_Button, {768 / 1.35f, 1024 / 1.8f});
    Bedroom_Menu_Panel->addChild(Setting_Open_Menu);
    Setting_Open_Label = caption(Setting_Open_Button, Get_Menu_Bedroom_Text(4), 36);

    // --- Settings -------------------------------------------------------------------------------------
    Settings_Panel = zubnodes::parkedPopup(this, kPanelZ);
    // Each switch shows the state it would change, also in a home built after a switch was used.
    auto toggle = [this](bool on, engine::Vec2 at, engine::Menu*& menu) {
        // Both switches run the same callback, so a change to Menu_Setting_Action affects sound
        // and music alike. The menu comes back through the reference and the item through the
        // return value, which fills both fields of a switch in one call.
        auto* item = zubnodes::imageItem(Setting_Switch_Picture(on), this, engine::menuFn(&ZubPlayarea::Menu_Setting_Action));
        item->setScale(1, 0.8f);
        menu = zubnodes::menuWith(item, at);
        Settings_Panel->addChild(menu);
        return item;
    };
    Sound_Toggle_Button = toggle(isSoundOn, {450, 700}, Sound_Toggle_Menu);
    Music_Toggle_Button = toggle(isMusicOn, {450, 560}, Music_Toggle_Menu);
    auto line = [this](const char* key, float y) {
        auto* label = blackText(QuvMultiLanguageString(key), 40);
        // Anchored at the left edge, so translations of different lengths begin at the same x. The
        // y values 700 and 560 repeat those of the switches and must move together with them.
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(220, y);
        // Leaves 360 - 220 = 140 units for the caption, so a long translation is fitted before it
        // reaches the switch at its right.
        label->setFitWidth(kToggleLeft - 220);
        Settings_Panel->addChild(label);
        return label;
    };
    Sound_Label = line("SOUND", 700);
    Music_Label = line("MUSIC", 560);
    Alert_Label = line("ALERT", 420);
    // The ALERT line has no switch beside it and is kept at scale 0, so the panel shows two rows.
    Alert_Label->setScale(0);

    Setting_Back_Button = button("Zub_back_Button.png", [this](engine::Ref*) { Back_Setting_Action(); }, 0.8f);
    Setting_Back_Menu = zubnodes::menuWith(Setting_Back_Button, {70, 800});
    Settings_Panel->addChild(Setting_Back_Menu, 2);
    Setting_Close_Menu =
        zubnodes::closeButton(Settings_Panel, [this](engine::Ref* sender) { Close_Setting_Action(sender); }, Setting_Close_Button);

    // --- Tutorial ---------------------------------------------------------------------------------------
    // A swallowing popup: while it is open only its own buttons, at the popup priority, respond.
    Tutorial_Panel = SwellingLayer::create();
    Tutorial_Panel->setPosition(kParked);
    addChild(Tutorial_Panel, kPanelZ);
    auto popupMenu = [this](engine::MenuItem* item, engine::Vec2 at, int z) {
        auto* menu = zubnodes::menuWith(item, at);
        // A menu left at its ordinary priority would lose its taps to the panel beneath it, so a
        // button added to the tutorial has to go through this helper.
        menu->setTouchPriority(SwellingLayer::kPopupMenuPriority);
        Tutorial_Panel->addChild(menu, z);
        return menu;
    };
    Tutorial_Prev_Button = button("Zub_back_Button.png", [this](engine::Ref*) { Tutorial_Action_Prev(); }, 0.8f);
    Tutorial_Prev_Menu = popupMenu(Tutorial_Prev_Button, {90, 810}, 4);
    Tutorial_Next_Button = zubnodes::imageItem("Zub_next-button.png", this, menuFn(&ZubPlayarea::Tutorial_Action_Next));
    auto* next = blackText(QuvMultiLanguageString("NEXT"), 44);
    // Centred on the face, unlike caption(), which puts its text near the bottom edge of a button.
    next->setPosition(Tutorial_Next_Button->contentSize().width / 2, Tutorial_Next_Button->contentSize().height / 2);
    next->setFitWidth(Tutorial_Next_Button->contentSize().width * 0.85f);
    Tutorial_Next_Button->addChild(next);
    Tutorial_Next_Menu = popupMenu(Tutorial_Next_Button, {384, 150}, 0);
    Tutorial_Close_Button = zubnodes::imageItem("Zub_Close_button.png", this, menuFn(&ZubPlayarea::Close_Tutorial_Action));
    Tutorial_Close_Button->setScale(1, 0.8f);
    Tutorial_Close_Menu = popupMenu(Tutorial_Close_Button, {680, 820}, 2);

    Tutorial_Picture_Sprite = zubnodes::image("Zub_tuts01.png");
    Tutorial_Picture_Sprite->setPosition(384, 535);
    Tutorial_Panel->addChild(Tutorial_Picture_Sprite);
    // The text is placed and fitted by the size of the first page's picture. A page picture of
    // another size would need these values worked out again.
    const auto picture = Tutorial_Picture_Sprite->contentSize();
    // One of the two label fields is filled, chosen by Check_Multi_Lang(). Code that changes the
    // page text has to make the same choice or test the pointer. Either label is a child of the
    // picture and moves with it.
    if (Check_Multi_Lang()) {
        Tutorial_Text_Label_TTF = engine::LabelTTF::create(Get_Tutorial_Text(1), kFont, 24);
        Tutorial_Text_Label_TTF->setPosition(picture.width / 2, 480);
        Tutorial_Text_Label_TTF->setFitWidth(picture.width * 0.85f);
        Tutorial_Picture_Sprite->addChild(Tutorial_Text_Label_TTF);
    } else {
        Tutorial_Text_Label_BMF = engine::LabelBMFont::create(Get_Tutorial_Text(1), "White_Font.fnt", 0, engine::TextAlign::Center);
        Tutorial_Text_Label_BMF->setScale(0.5f);
        // The fit width is in the label's own units, before its scale of 0.5, so the wanted width
        // is divided by that scale. For a picture 600 wide, 510 units on the screen need a fit
        // width of 1020.
        Tutorial_Text_Label_BMF->setFitWidth(picture.width * 0.85f / 0.5f);
        Tutorial_Text_Label_BMF->setPosition(picture.width / 2, 150 + picture.height / 2);
        Tutorial_Picture_Sprite->addChild(Tutorial_Text_Label_BMF);
    }
}

// The last popups the second builder makes: the level-up popup (filled by the level-up), the
// daily-gift popup, the not-enough-coins popup that every short purchase opens, and the pet's
// particles for eating, potions and trying clothes on.
#include "home/SwellingLayer.h"
#include "home/ZubNodes.h"
#include "home/ZubLabels.h"
#include "home/ZubPlayarea.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/ParticleSystem.h>
#include <engine/Repeat.h>
#include <engine/RotateActions.h>

#include <string>

namespace {

// Each popup built here is parked one full screen height (1024) below the view. Showing one is
// just a move to (0, 0), as Open_NEC_Popup does, so the nodes are built once and reused.
constexpr engine::Vec2 kParked{0, -1024};
// These two z values stand in when Dim_Overlay or Hud_Layer does not exist yet. With them the gift
// and coins popups land at 11 + 1 = 12 and the level-up popup at 15 + 1 = 16.
constexpr int kDimOverlayZ = 11;
constexpr int kHudZ = 15;
constexpr engine::Color3B kBlack{0, 0, 0};
// A caption on a button takes at most this share of the button's width; a popup's title and line
// at most this much of its panel.
constexpr float kOnButtonShare = 0.85f;
constexpr float kPanelLineWidth = 540;

// Keeps a caption within `width` (the parent's units) whatever its scale.
void fitWithin(engine::Label* label, float width) { label->setFitWidth(width / label->scaleX()); }

// The scale goes on the node, not into the font size: size 58 at scale 0.65 draws at about 38.
// Anything that limits the label's width has to allow for that scale, which is why fitWithin
// divides by it.
engine::LabelTTF* ttf(const std::string& text, const char* font, float size, float scale = 1) {
    auto* label = engine::LabelTTF::create(text, font, size);
    label->setScale(scale);
    return label;
}

// A caller that gives no width passes 0 and left alignment on to the engine. The width is handed
// over before the scale is set, so 250 at scale 0.8 covers 200 units of the popup.
engine::LabelBMFont* bmf(const std::string& text, float scale = 1, float width = 0,
                         engine::TextAlign align = engine::TextAlign::Left) {
    auto* label = engine::LabelBMFont::create(text, "Cyan_Font.fnt", width, align);
    label->setScale(scale);
    return label;
}

// Adds the variant of a caption that was made (the home's label kind made only one) and returns it.
engine::Label* addCaption(engine::Node* parent, engine::Vec2 at, int z, engine::LabelTTF* ttfLabel,
                          engine::LabelBMFont* bmfLabel) {
    // Only the label picked here gets a position and a parent. Where a caller makes both kinds,
    // the other one is not added to the popup.
    engine::Label* label = zublabels::current(ttfLabel, bmfLabel);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// The position is in the parent's own coordinates, so a picture on a popup travels with it between
// the parked and the shown place.
engine::Sprite* addPicture(engine::Node* parent, const char* file, engine::Vec2 at, int z = 0) {
    auto* sprite = zubnodes::image(file);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// A button of a popup: it must work above the popup's own touch swallowing.
engine::Menu* popupMenu(engine::MenuItem* item, engine::Vec2 at) {
    auto* menu = zubnodes::menuWith(item, at);
    menu->setTouchPriority(SwellingLayer::kPopupMenuPriority);
    return menu;
}

// A caption at the centre of a button.
engine::LabelTTF* buttonCaption(engine::MenuItem* button, const std::string& text, float size) {
    // The caption is a child of the button, so it is centred with half the button's own size and
    // follows the button wherever its menu is placed.
    auto* label = engine::LabelTTF::create(text, "Cheeseburger.ttf", size);
    label->setColor(kBlack);
    label->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
    // No division by the scale here, unlike fitWithin, because this label keeps the scale it was
    // created with. A caller that rescales the returned label has to set the fit width again.
    label->setFitWidth(button->contentSize().width * kOnButtonShare);
    button->addChild(label);
    return label;
}

} // namespace

void ZubPlayarea::Create_Level_Up_Gift_Nec_Popups() {
    // Read once, so all captions below agree on the font mode. Each if/else fills just one field
    // of a TTF/BMF pair, and the pair is then handed to zublabels::current to pick from.
    const bool ttfText = Check_Multi_Lang();
    // One step above the dim overlay, so the overlay darkens the room but not the gift and coins
    // popups.
    const int overDim = (Dim_Overlay ? Dim_Overlay->zOrder() : kDimOverlayZ) + 1;

    // Level-up, over the status bar.
    Level_Up_Panel = SwellingLayer::create();
    Level_Up_Panel->setPosition(kParked);
    addChild(Level_Up_Panel, (Hud_Layer ? Hud_Layer->zOrder() : kHudZ) + 1);
    Level_Up_Panel_Sprite = addPicture(Level_Up_Panel, "Zub_Panel.png", {384, 462});
    if (ttfText)
        Level_Up_Title_Label_TTF = ttf(QuvMultiLanguageString("LEVEL UP"), "Cheeseburger.ttf", 40);
    else
        Level_Up_Title_Label_BMF = bmf("LEVEL UP");
    addCaption(Level_Up_Panel, {384, 780}, 1, Level_Up_Title_Label_TTF, Level_Up_Title_Label_BMF);
    // The title has its final scale by now. Fitting has to follow scaling, because fitWithin turns
    // the panel width into label units with the scale it finds.
    fitWithin(zublabels::current(Level_Up_Title_Label_TTF, Level_Up_Title_Label_BMF), kPanelLineWidth);
    if (ttfText)
        Level_Up_Text_Label_TTF = ttf(QuvMultiLanguageString("ITEMS UNLOCKED"), "Cheseburger", 40, 0.8f);
    else
        Level_Up_Text_Label_BMF = bmf("ITEMS UNLOCKED", 0.7f);
    addCaption(Level_Up_Panel, {384, 500}, 1, Level_Up_Text_Label_TTF, Level_Up_Text_Label_BMF);
    // Both fonts end at the same 540 units on the panel: the TTF line at scale 0.8 gets a fit
    // width of 675, the bitmap line at 0.7 about 771.
    fitWithin(zublabels::current(Level_Up_Text_Label_TTF, Level_Up_Text_Label_BMF), kPanelLineWidth);
    Level_Up_Rays_Sprite = addPicture(Level_Up_Panel, "Zub_rais.png", {384, 650});
    Level_Up_Star_Sprite = addPicture(Level_Up_Panel, "Zub_Star_Big.png", {384, 650});
    Level_Up_Level_Label = engine::LabelTTF::create("01", "Cheeseburger.ttf", 52);
    Level_Up_Level_Label->setColor(kBlack);
    // The number hangs on the star, not on the panel, so the position is half the star's own size
    // and the number moves with the star.
    Level_Up_Level_Label->setPosition(Level_Up_Star_Sprite->contentSize().width / 2,
                                      Level_Up_Star_Sprite->contentSize().height / 2);
    Level_Up_Star_Sprite->addChild(Level_Up_Level_Label);
    Level_Up_Ok_Button = zubnodes::imageItem("Zub_Button.png", this, engine::menuFn(&ZubPlayarea::Level_Up_OK_Action));
    Level_Up_Ok_Label = buttonCaption(Level_Up_Ok_Button, Get_Ok_Label_Text(), 42);
    Level_Up_Ok_Menu = popupMenu(Level_Up_Ok_Button, {384, 180});
    Level_Up_Panel->addChild(Level_Up_Ok_Menu);

    // Daily gift, half dark, under the status bar.
    Gift_Panel = engine::ColorLayer::create({0, 0, 0, 127}, 768, 1024);
    Gift_Panel->setPosition(kParked);
    addChild(Gift_Panel, overDim);
    Gift_Panel_Sprite = addPicture(Gift_Panel, "Zub_Panel.png", {384, 462});
    Gift_Box_Sprite = addPicture(Gift_Panel, "Zub_Box.png", {384, 640});
    if (ttfText) {
        Gift_Title_Label_TTF = ttf(QuvMultiLanguageString("CONGRATULATION"), "Cheeseburger.ttf", 58, 0.65f);
        Gift_Title_Label_TTF->setColor(kBlack);
    } else {
        Gift_Title_Label_BMF = bmf("CONGRATULATION", 0.65f, 0, engine::TextAlign::Center);
    }
    addCaption(Gift_Panel, {384, 810}, 0, Gift_Title_Label_TTF, Gift_Title_Label_BMF);
    fitWithin(zublabels::current(Gift_Title_Label_TTF, Gift_Title_Label_BMF), kPanelLineWidth);
    if (ttfText)
        Gift_Text_Label_TTF = ttf(QuvMultiLanguageString("YOU GOT A NEW GIFT"), "Cheeseburger.ttf", 59, 0.6f);
    else
        Gift_Text_Label_BMF = bmf("YOU GOT A NEW GIFT !!!", 0.6f, 0, engine::TextAlign::Center);
    addCaption(Gift_Panel, {384, 480}, 0, Gift_Text_Label_TTF, Gift_Text_Label_BMF);
    fitWithin(zublabels::current(Gift_Text_Label_TTF, Gift_Text_Label_BMF), kPanelLineWidth);
    Gift_Share_Button =
        zubnodes::imageItem("Zub_Share.png", this, engine::menuFn(&ZubPlayarea::Facebook_Share_Gift_Action));
    // Gift_Panel is a plain ColorLayer, not a SwellingLayer, so its menus come straight from
    // menuWith and keep the priority they get there instead of the popup priority.
    Gift_Share_Menu = zubnodes::menuWith(Gift_Share_Button, {504, 300});
    // The button is built but starts hidden. The visibility is set on the menu, so showing it
    // again has to go through Gift_Share_Menu, not through the button.
    Gift_Share_Menu->setVisible(false);
    Gift_Panel->addChild(Gift_Share_Menu);
    Gift_Use_Button = zubnodes::imageItem("Buy_Empty_Button.png", this, engine::menuFn(&ZubPlayarea::Use_Gift_Action));
    buttonCaption(Gift_Use_Button, QuvMultiLanguageString("USE IT"), 40);
    Gift_Use_Menu = zubnodes::menuWith(Gift_Use_Button, {260, 200});
    Gift_Panel->addChild(Gift_Use_Menu);
    // Takes the box's position, so the box must exist first. The coins picture below copies the
    // rays in turn, which puts all three at (384, 640).
    Gift_Rays_Sprite = addPicture(Gift_Panel, "Zub_rais.png", Gift_Box_Sprite->position());
    // 15 degrees every 0.3 seconds is 50 degrees a second, a full turn in 7.2 seconds. RotateBy
    // adds to the current angle, so the repeats join without a jump. The action is started once
    // here and not by the opening of the popup.
    Gift_Rays_Sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.3f, 15)));
    Gift_Later_Button =
        zubnodes::imageItem("Buy_Empty_Button.png", this, engine::menuFn(&ZubPlayarea::Use_Gift_Later_Action));
    buttonCaption(Gift_Later_Button, QuvMultiLanguageString("LATER"), 40);
    Gift_Later_Menu = zubnodes::menuWith(Gift_Later_Button, {520, 200});
    Gift_Panel->addChild(Gift_Later_Menu);
    // z 2 keeps the coins in front of the box, the rays and the captions, which are all at 0.
    Gift_Coins_Sprite = addPicture(Gift_Panel, "CoinsGift.png", Gift_Rays_Sprite->position(), 2);

    // Not enough coins, under the status bar; only its two buttons react while it is shown.
    Not_Enough_Coins_Popup = SwellingLayer::create();
    Not_Enough_Coins_Popup->setPosition(kParked);
    addChild(Not_Enough_Coins_Popup, overDim);
    Not_Enough_Coins_Panel_Sprite = addPicture(Not_Enough_Coins_Popup, "Zub_ScoreCard_panel.png", {384, 512});
    Nec_Play_Button = zubnodes::imageItem("Buy_Empty_Button.png", this,
                                          engine::menuFn(&ZubPlayarea::Not_Enough_Coins_Popup_Action));
    // Both buttons of this popup lead to the same handler, and neither is given a tag here.
    Get_Coins_Menu = popupMenu(Nec_Play_Button, {250, 320});
    Not_Enough_Coins_Popup->addChild(Get_Coins_Menu);
    Nec_Close_Button = zubnodes::imageItem("Buy_Empty_Button.png", this,
                                           engine::menuFn(&ZubPlayarea::Not_Enough_Coins_Popup_Action));
    Cancel_Coins_Menu = popupMenu(Nec_Close_Button, {500, 320});
    Not_Enough_Coins_Popup->addChild(Cancel_Coins_Menu);
    if (ttfText) {
        Get_Coins_Label_TTF = ttf(Get_Get_It_Text(), "Cheeseburger.ttf", 34, 0.8f);
        Cancel_Coins_Label_TTF = ttf(QuvMultiLanguageString("CANCEL"), "Cheeseburger.ttf", 36, 0.8f);
    } else {
        Get_Coins_Label_BMF = bmf(Get_Get_It_Text(), 0.8f, 250, engine::TextAlign::Center);
        Cancel_Coins_Label_BMF = bmf("Cancel", 0.8f, 250, engine::TextAlign::Center);
    }
    // Drawn over the buttons they name.
    addCaption(Not_Enough_Coins_Popup, Get_Coins_Menu->position(), 1, Get_Coins_Label_TTF, Get_Coins_Label_BMF);
    // The captions are children of the popup, not of the buttons, so they copy the menus'
    // positions. The menus must be placed before this, and moving one later leaves its caption
    // behind.
    addCaption(Not_Enough_Coins_Popup, Cancel_Coins_Menu->position(), 1, Cancel_Coins_Label_TTF,
               Cancel_Coins_Label_BMF);
    // One width serves both captions because both buttons use the same picture. At scale 0.8 the
    // fit width becomes 0.85 / 0.8, about 1.06 times the button's width in label units, which
    // still covers 85% of the button.
    const float onButton = Nec_Close_Button->contentSize().width * kOnButtonShare;
    fitWithin(zublabels::current(Get_Coins_Label_TTF, Get_Coins_Label_BMF), onButton);
    fitWithin(zublabels::current(Cancel_Coins_Label_TTF, Cancel_Coins_Label_BMF), onButton);
    // Both kinds are made on the spot for this line and the next, and addCaption keeps the one for
    // the current mode. No field remembers them, so their text is fixed once built.
    addCaption(Not_Enough_Coins_Popup, {384, 700}, 0,
               ttf(QuvMultiLanguageString("NOT ENOUGH COINS ?"), "Cheeseburger.ttf", 36, 0.9f),
               bmf("NOT ENOUGH COINS ?", 0.9f));
    addCaption(Not_Enough_Coins_Popup, {384, 530}, 0,
               ttf(QuvMultiLanguageString("WOULD YOU LIKE TO GET MORE COINS ?"), "Cheeseburger.ttf", 36, 0.8f),
               bmf("WOULD YOU LIKE TO GET MORE COINS ?", 0.7f, 500, engine::TextAlign::Center));

    // The pet's particles, ready and still, inside its body.
    auto* body = Zub_Part_Sprites[0];
    // Gives null when the file yields no system or the pet has no body, so the three particle
    // fields may be null and need a check before use, as in Potion_Drop.
    auto particles = [body](const char* file, engine::Vec2 at) -> engine::ParticleSystem* {
        auto* system = engine::ParticleSystem::create(file);
        if (!system || !body) return nullptr;
        // Stopped before it joins the body, so nothing is emitted until a later reset() starts it.
        system->stop();
        system->setPosition(at);
        // As a child of the body the system uses the body's coordinates and follows its movement
        // and scale, for instance when a potion resizes the pet.
        body->addChild(system);
        return system;
    };
    const engine::Vec2 lips = Zub_Part_Rest_Positions[9];
    Eat_Particles = particles("EatingParticle.plist", lips);
    Potion_Particles = particles("Potion_Particle.plist", lips);
    // The empty fallback is never used as a position: without a body the lambda returns null
    // first.
    const engine::Vec2 centre = body ? engine::Vec2{body->contentSize().width / 2, body->contentSize().height / 2}
                                     : engine::Vec2{};
    Selection_Particle = particles("SelectionParticle.plist", centre);
}

// No sound: the purchase that was refused has played its own.
void ZubPlayarea::Open_NEC_Popup() {
    if (!Not_Enough_Coins_Popup) return;
    // Room touches go off while the popup is up; whatever closes it has to turn them on again.
    Is_Room_Touch_On = false;
    Not_Enough_Coins_Popup->Switch_On_Touch();
    // A move still running would carry the popup away from the place set next, so it is stopped
    // first.
    Not_Enough_Coins_Popup->stopAllActions();
    // y must be exactly 0: Buy_Potions_Action compares it with 0 to know that this popup is open.
    Not_Enough_Coins_Popup->setPosition(0, 0);
}

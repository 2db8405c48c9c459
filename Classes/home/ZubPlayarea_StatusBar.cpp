// The status bar along the top: four meter buttons with their fill bars, the level on the star,
// the coin balance with its spinning coin, the room-title panel with the save-photo and customise
// buttons under it; and the two room arrows at the screen's sides.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Animate.h>
#include <engine/Animation.h>
#include <engine/ProgressTimer.h>
#include <engine/ActionInterval.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Repeat.h>
#include <engine/Sequence.h>

#include <string>

namespace {

// Wider than the 768 units of the screen, so the bar runs past the right edge.
constexpr float kHudWidth = 795;
constexpr float kHudHeight = 159;
// Draws the bar above the room arrows (10) and below the loading cover (1000).
constexpr int kHudZ = 15;
constexpr int kArrowZ = 10;
constexpr const char* kStatusFont = "Arial Rounded MT Bold.ttf";

} // namespace

// Needs Zub_Level, Coin_Count and the label kind to be set already, as it builds its texts from
// them. Children with the same z are drawn in the order they are added, so moving an addChild call
// can change what covers what.
void ZubPlayarea::Create_Status_Bar() {
    Hud_Layer = engine::ColorLayer::create({0, 0, 0, 0}, kHudWidth, kHudHeight);
    // The lower edge lies at 1024 - 159 + 10 = 875, which puts the top edge at 1034, 10 units
    // above the screen.
    Hud_Layer->setPosition(0, 1024 - kHudHeight + 10);
    addChild(Hud_Layer, kHudZ);

    Top_Panel_Sprite = zubnodes::image("Zub_top_panel_bg.png");
    Top_Panel_Sprite->setPosition(kHudWidth / 2 - 18.5f, kHudHeight / 2);
    Hud_Layer->addChild(Top_Panel_Sprite);

    // One row for each meter. The double pointers hold the addresses of the home's own fields, so
    // the loop below can fill them. Inside this method the name hides the class's Meter enum.
    struct Meter {
        const char* name;
        engine::Vec2 at;
        engine::MenuFn action;
        engine::Menu** menu;
        engine::MenuItem** button;
        engine::Sprite** front;
        engine::ProgressTimer** bar;
    };
    const Meter meters[] = {
        {"star", {70.672859f, 64}, engine::menuFn(&ZubPlayarea::Zub_Level_Menu_Action), &Star_Bar_Menu, &Star_Button,
         &Star_Bar_Front, &Star_Bar},
        {"heart", {186.407761f, 67.304749f}, engine::menuFn(&ZubPlayarea::Zub_Love_Menu_Action), &Love_Bar_Menu,
         &Love_Button, &Love_Bar_Front, &Love_Bar},
        {"battery", {325, 67}, engine::menuFn(&ZubPlayarea::Zub_Energy_Menu_Action), &Energy_Bar_Menu,
         &Energy_Button, &Energy_Bar_Front, &Energy_Bar},
        {"food", {488, 66}, engine::menuFn(&ZubPlayarea::Zub_Food_Menu_Action), &Food_Bar_Menu, &Food_Button,
         &Food_Bar_Front, &Food_Bar},
    };
    // Each pass adds the button, then the fill, then the front picture, so the fill shows between
    // the two. Create_Meter_Bar adds the fill to the bar itself, which is why no addChild for it
    // appears here.
    for (const Meter& meter : meters) {
        // The name picks three pictures: "heart" gives Zub_heart-back.png, Zub_heart-middle.png
        // and Zub_heart-front.png.
        const std::string stem = std::string("Zub_") + meter.name;
        *meter.button = zubnodes::imageItem(stem + "-back.png", this, meter.action);
        *meter.menu = zubnodes::menuWith(*meter.button, meter.at);
        Hud_Layer->addChild(*meter.menu);
        *meter.bar = Create_Meter_Bar(stem + "-middle.png", meter.at);
        *meter.front = zubnodes::image(stem + "-front.png");
        (*meter.front)->setPosition(meter.at);
        Hud_Layer->addChild(*meter.front);
        // True for the star's row alone, whose pass has just filled Star_Bar_Front. The level
        // label becomes a child of that picture, so its position is measured inside the star and
        // not on the bar.
        if (*meter.front == Star_Bar_Front) {
            Star_Level_Label = engine::LabelTTF::create(std::to_string(Zub_Level), kStatusFont, 36);
            Star_Level_Label->setColor({0, 0, 0});
            auto size = Star_Bar_Front->contentSize();
            Star_Level_Label->setPosition(size.width / 2, size.height / 2);
            Star_Bar_Front->addChild(Star_Level_Label);
        }
    }

    // Present but flat: never seen, only hit-tested by the room touches.
    More_Sprite = zubnodes::image("Zub_more.png");
    More_Sprite->setPosition(624.601074f, 90.213989f);
    More_Sprite->setScale(1, 0);
    Hud_Layer->addChild(More_Sprite);
    More_Label = engine::LabelTTF::create(QuvMultiLanguageString("MORE"), kStatusFont, 15);
    More_Label->setColor({102, 51, 0});
    More_Label->setPosition(624.601074f, 90.213989f);
    More_Label->setScale(1, 0);
    Hud_Layer->addChild(More_Label);

    // Right-aligned against the coin, so a longer balance grows to the left.
    Coin_Label = engine::LabelTTF::create(std::to_string(Coin_Count), kStatusFont, 28);
    Coin_Label->setAnchorPoint({1, 0.5f});
    Coin_Label->setPosition(670, 70);
    Hud_Layer->addChild(Coin_Label);

    Coin_Anim_Sprite = zubnodes::image("Zub_coin-ani01.png");
    Coin_Anim_Sprite->setPosition(707.484985f, 73.356262f);
    Coin_Anim_Sprite->setScale(1, 0.8f);
    Hud_Layer->addChild(Coin_Anim_Sprite);
    // Four frames of 0.15 s make a 0.6 s spin, and the 1 s delay after it gives a cycle of 1.6 s.
    auto* spin = engine::Animation::create({}, 0.15f);
    for (int i = 1; i <= 4; ++i) spin->addFrameWithFile("Zub_coin-ani0" + std::to_string(i) + ".png");
    // With no frames there is nothing to animate, and the coin stays still.
    if (!spin->frames().empty()) {
        Coin_Anim_Sprite->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::Animate::create(spin), engine::DelayTime::create(1.0f)})));
    }

    View_Title_Panel = zubnodes::image("Zub_Up_Panel.png");
    View_Title_Panel->setPosition(383.081482f, -29.618835f);
    // At z -1 the plate hangs out from behind the top panel. The title uses the same z and is
    // added later, so it is drawn on the plate.
    Hud_Layer->addChild(View_Title_Panel, -1);
    engine::Label* title = nullptr;
    // Just one of the two slots is filled: slot 0 with a TrueType label or slot 1 with a
    // bitmap-font label. KITCHEN is a first text that Schedule_Start_Steps replaces with the
    // current view's name.
    if (Check_Multi_Lang()) {
        title = engine::LabelTTF::create(QuvMultiLanguageString("KITCHEN"), "Valken.ttf", 40);
        View_Title_Labels[0] = title;
    } else {
        title = engine::LabelBMFont::create(QuvMultiLanguageString("KITCHEN"), "View_Display_Font.fnt");
        // Must be set before the width limit below, which divides by it because the limit is in
        // the label's unscaled units. On a plate 200 wide, 180 / 0.8 gives 225, which is drawn 180
        // wide.
        title->setScale(0.8f);
        View_Title_Labels[1] = title;
    }
    title->setPosition(385, -55);
    // The room's name stays on its plate.
    title->setFitWidth(View_Title_Panel->contentSize().width * 0.9f / title->scaleX());
    Hud_Layer->addChild(title, -1);

    // Its touch is switched on by the second builder, once the photo panel behind it exists.
    Save_Photo_Button = zubnodes::imageItem("Zub_Save_Picture_Button.png", this,
                                            engine::menuFn(&ZubPlayarea::Save_Photo_Action));
    Save_Photo_Menu = zubnodes::menuWith(Save_Photo_Button, {688.574097f, -65.447449f});
    Save_Photo_Menu->setTouchEnabled(false);
    Hud_Layer->addChild(Save_Photo_Menu);

    Customize_Button = zubnodes::imageItem("Zub_customize_button.png", this,
                                           engine::menuFn(&ZubPlayarea::Customization_Action));
    Customize_Menu = zubnodes::menuWith(Customize_Button, {84.612915f, -65.447449f});
    Hud_Layer->addChild(Customize_Menu);
}

// The arrows are children of the home and not of the status bar, so their positions are screen
// positions: half-way up and 50 units in from each side.
void ZubPlayarea::Create_View_Arrows() {
    Next_View_Button = zubnodes::imageItem("Zub_Next_Button.png", this,
                                           engine::menuFn(&ZubPlayarea::Next_Button_Action_Playarea));
    Next_View_Button->setScale(1, 0.8f);
    Next_View_Menu = zubnodes::menuWith(Next_View_Button, {768 - 50, 512});
    addChild(Next_View_Menu, kArrowZ);

    Prev_View_Button = zubnodes::imageItem("Zub_Prev_Button.png", this,
                                           engine::menuFn(&ZubPlayarea::Prev_Button_Action_Playarea));
    Prev_View_Button->setScale(1, 0.8f);
    Prev_View_Menu = zubnodes::menuWith(Prev_View_Button, {50, 512});
    addChild(Prev_View_Menu, kArrowZ);
}

// Writes to whichever label kind was built and skips the empty slot. Before the status bar exists
// it changes nothing.
void ZubPlayarea::Set_View_Title(const std::string& text) {
    for (auto* label : View_Title_Labels)
        if (label) label->setString(text);
}

// A meter's fill: a bar that grows upward from the bottom edge, half full until the load sets it.
engine::ProgressTimer* ZubPlayarea::Create_Meter_Bar(const std::string& picture, engine::Vec2 position) {
    // Hud_Layer must exist before this is called, since the finished bar is added to it.
    auto* bar = engine::ProgressTimer::create(zubnodes::image(picture));
    // The meter's field then stays null, and Meter_Percentage falls back to the pet's own copy of
    // the value.
    if (!bar) return nullptr;
    bar->setType(engine::ProgressType::Bar);
    // The midpoint fixes the fill to the bottom edge, and the change rate lets the height vary but
    // not the width: at 25 the lowest quarter of the picture shows at full width.
    bar->setMidpoint({0.5f, 0});
    bar->setBarChangeRate({0, 1});
    // Sets the bar alone and not the pet's copy of the value. Meter_Percentage reads the bar, so
    // it reports 50 until the saved value is set.
    bar->setPercentage(50);
    bar->setPosition(position);
    Hud_Layer->addChild(bar);
    return bar;
}

// The bedroom (room 3): the closet button, the bedroom-menu button with its caption, the lamp that
// puts the pet to sleep and the night shade that darkens the room while it sleeps.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include "shell/QuvMultiLanguageString.h"

#include <engine/Label.h>
#include <engine/Layer.h>

namespace {
constexpr int kButtonZ = 2;
constexpr int kLampZ = 3;
} // namespace

// The frame comes first because all the menus and the shade hang on Bedroom_View. The three menus
// are kept in members because setBedroomMenusTouch switches them off while a panel is open and on
// again afterwards.
void ZubPlayarea::Create_Bedroom() {
    Bedroom_View = Create_Room_Frame(3, {0, 0, 0, 0}, {-768, 0}, {224, 255, 255}, {255, 248, 220},
                                     {&Bedroom_Panel, &Bedroom_Floor, &Bedroom_Wall, &Bedroom_Wall_Glow,
                                      &Bedroom_Middle});

    Closet_Open_Button = zubnodes::imageItem("Zub_Closet_Button.png", this,
                                             engine::menuFn(&ZubPlayarea::Closet_Button_Action_Bedroom));
    Closet_Open_Menu = zubnodes::menuWith(Closet_Open_Button, {120, 195});
    Bedroom_View->addChild(Closet_Open_Menu, kButtonZ);

    Bedroom_Menu_Open_Button = zubnodes::imageItem("Zub_Menu_button.png", this,
                                                   engine::menuFn(&ZubPlayarea::Menu_Button_Action_Bedroom));
    Bedroom_Menu_Open_Menu = zubnodes::menuWith(Bedroom_Menu_Open_Button, {650, 180});
    Bedroom_View->addChild(Bedroom_Menu_Open_Menu, kButtonZ);

    Bedroom_Menu_Label = engine::LabelTTF::create(QuvMultiLanguageString("MENU"), "Cheeseburger.ttf", 40);
    Bedroom_Menu_Label->setColor({0, 0, 0});
    // The caption is a child of the button, so its position counts from the button's own corner: a
    // 200 by 100 face puts it at (100, 30), centred and 20 below the middle.
    auto size = Bedroom_Menu_Open_Button->contentSize();
    Bedroom_Menu_Label->setPosition(size.width / 2, size.height / 2 - 20);
    Bedroom_Menu_Open_Button->addChild(Bedroom_Menu_Label);

    // Alpha 0 makes the shade invisible at first, though it already covers the full 768 by 1024
    // screen.
    Night_Overlay = engine::ColorLayer::create({0, 0, 0, 0}, 768, 1024);
    Night_Overlay->setPosition(0, 0);
    Bedroom_View->addChild(Night_Overlay, kButtonZ);

    // One z above the shade, so the lamp is drawn over it and is not darkened with the rest of the
    // room.
    Lamp_Button = zubnodes::imageItem("Zub_Lamp_Button.png", this,
                                      engine::menuFn(&ZubPlayarea::Night_Lamp_Button_Action_Bedroom));
    Lamp_Menu = zubnodes::menuWith(Lamp_Button, {380, 195});
    Bedroom_View->addChild(Lamp_Menu, kLampZ);
}

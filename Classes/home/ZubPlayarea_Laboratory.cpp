// The laboratory (room 1, on screen when the home starts): the identity-card button, the pet
// chooser with its two arrows and the preview of the pet it shows, and the "ID" and name captions.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Label.h>
#include <engine/Layer.h>

namespace {
constexpr int kButtonZ = 2;
const char* previewPicture(int zub) {
    return zub == 2 ? "Zub_Character_Laboratory2.png" : "Zub_Character_Laboratory.png";
}
} // namespace

void ZubPlayarea::Create_Laboratory() {
    Laboratory_View = Create_Room_Frame(1, {0, 0, 200, 250}, {0, 0}, {230, 230, 250}, {238, 232, 170},
                                        {&Laboratory_Panel, &Laboratory_Floor, &Laboratory_Wall,
                                         &Laboratory_Wall_Glow, &Laboratory_Middle});

    Zub_Id_Button = zubnodes::imageItem("Zub_ID_BTN.png", this,
                                        engine::menuFn(&ZubPlayarea::Zub_Id_Button_Action_Laboratory));
    Zub_Id_Menu = zubnodes::menuWith(Zub_Id_Button, {170, 175});
    Laboratory_View->addChild(Zub_Id_Menu, kButtonZ);

    // The arrows are made at the arrow scale and then set to 1 (plus the small-screen bonus, 0 on
    // the design canvas); the frame update gives them the arrow scale back.
    Zub_Chooser_Next = zubnodes::imageItem("Zub_Next_Button.png", this,
                                           engine::menuFn(&ZubPlayarea::Next_Btn_Action_Multiple_Zub));
    Zub_Chooser_Next->setScale(1, 0.8f);
    Zub_Chooser_Next_Menu = zubnodes::menuWith(Zub_Chooser_Next, {660, 170});
    Laboratory_View->addChild(Zub_Chooser_Next_Menu, kButtonZ);

    Zub_Chooser_Prev = zubnodes::imageItem("Zub_Prev_Button.png", this,
                                           engine::menuFn(&ZubPlayarea::Prev_Btn_Action_Multiple_Zub));
    Zub_Chooser_Prev->setScale(1, 0.8f);
    Zub_Chooser_Prev_Menu = zubnodes::menuWith(Zub_Chooser_Prev, {400, 170});
    Laboratory_View->addChild(Zub_Chooser_Prev_Menu, kButtonZ);

    Zub_Chooser_Preview = zubnodes::image(previewPicture(Lab_Shown_Zub));
    Zub_Chooser_Preview->setPosition(535, 180);
    Laboratory_View->addChild(Zub_Chooser_Preview, kButtonZ);

    Current_Zub_Tick_Sprite = zubnodes::image("right.png");
    auto size = Zub_Chooser_Preview->contentSize();
    Current_Zub_Tick_Sprite->setPosition(size.width / 2, size.height / 2);
    Zub_Chooser_Preview->addChild(Current_Zub_Tick_Sprite, 0);

    Zub_Chooser_Next->setScale(1 + Get_Iphone_Scale());
    Zub_Chooser_Prev->setScale(1 + Get_Iphone_Scale());
    Zub_Chooser_Preview->setScale(0.5f);
    Current_Zub_Tick_Sprite->setVisible(true);

    Id_Label = engine::LabelTTF::create("ID", "Gort's Fair Hand normal.ttf", 56);
    Id_Label->setAnchorPoint({0, 0});
    Id_Label->setColor({102, 0, 0});
    Id_Label->setPosition(190, 155);
    Laboratory_View->addChild(Id_Label, kButtonZ);

    Zub_Name_Label = engine::LabelTTF::create("VUM", "Gort's Fair Hand normal.ttf", 40);
    Zub_Name_Label->setColor({51, 51, 51});
    Zub_Name_Label->setPosition(170, 120);
    Laboratory_View->addChild(Zub_Name_Label, kButtonZ);
}

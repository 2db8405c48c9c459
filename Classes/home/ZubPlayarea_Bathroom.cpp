// The bathroom (room 5): the potion-shop button, the potion arrows, the soap/shower button and the
// potion on show; the soap, shower head and water wait off screen on the home layer, so they stay
// put while rooms slide. Also the pee and poo marks, which belong to no room.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Label.h>
#include <engine/Layer.h>

namespace {
// Buttons are ordered inside Bathroom_View; the three values below order children of the home
// layer instead, so the two scales are never compared with each other.
constexpr int kButtonZ = 2;
constexpr int kToolZ = 4;
constexpr int kWaterZ = 3;
constexpr int kMessZ = 3;   // one above the pet's body
} // namespace

// The room frame has to come first: the three menus and the soap button are its children, and
// Create_Bathroom_Potion_Display later adds to the same Bathroom_View. The soap, shower head and
// water are children of the home layer.
void ZubPlayarea::Create_Bathroom() {
    Bathroom_View = Create_Room_Frame(5, {0, 0, 200, 250}, {-768, 0}, {255, 248, 220}, {216, 191, 216},
                                      {&Bathroom_Panel, &Bathroom_Floor, &Bathroom_Wall, &Bathroom_Wall_Glow,
                                       &Bathroom_Middle});

    Potion_Shop_Open_Button = zubnodes::imageItem("Zub_buy_potions_Button.png", this,
                                                  engine::menuFn(&ZubPlayarea::Potion_Button_Action_Bathroom));
    Potion_Shop_Open_Menu = zubnodes::menuWith(Potion_Shop_Open_Button, {127.438583f, 210});
    Bathroom_View->addChild(Potion_Shop_Open_Menu, kButtonZ);

    Potion_Next_Button = zubnodes::imageItem("Zub_Next_Button.png", this,
                                             engine::menuFn(&ZubPlayarea::Next_Button_Action_Bathroom));
    Potion_Next_Button->setScale(1, 0.8f);
    Potion_Next_Menu = zubnodes::menuWith(Potion_Next_Button, {514, 170});
    Bathroom_View->addChild(Potion_Next_Menu, kButtonZ);

    Potion_Prev_Button = zubnodes::imageItem("Zub_Prev_Button.png", this,
                                             engine::menuFn(&ZubPlayarea::Prev_Button_Action_Bathroom));
    Potion_Prev_Button->setScale(1, 0.8f);
    Potion_Prev_Menu = zubnodes::menuWith(Potion_Prev_Button, {260, 170});
    Bathroom_View->addChild(Potion_Prev_Menu, kButtonZ);

    Soap_Shower_Button = zubnodes::image("Zub_Soap_Button.png");
    Soap_Shower_Button->setPosition(650, 170);
    // Read back after setPosition, so the home point is (650, 170) in Bathroom_View coordinates;
    // moving the button's start position moves this with it.
    Soap_Button_Home = Soap_Shower_Button->position();
    Bathroom_View->addChild(Soap_Shower_Button, kButtonZ);

    Soap_Sprite = zubnodes::image("Zub_Soap_Use.png");
    Soap_Sprite->setPosition(Offscreen_Point);
    addChild(Soap_Sprite, kToolZ);

    Shower_Head = zubnodes::image("Zub_Shower.png");
    // The anchor lies nine tenths of the way up, so an image 100 units high reaches 90 below its
    // position and 10 above. The water uses the same anchor, and the two line up when given the
    // same point.
    Shower_Head->setAnchorPoint({0.5f, 0.9f});
    Shower_Head->setPosition(Offscreen_Point);
    addChild(Shower_Head, kToolZ);

    Shower_Water = zubnodes::image("Zub_Shower_Water_Animation_1.png");
    Shower_Water->setAnchorPoint({0.5f, 0.9f});
    Shower_Water->setPosition(Offscreen_Point);
    addChild(Shower_Water, kWaterZ);
}

// Needs Bathroom_View, so Create_Bathroom must have run. At x 387.77 the potion stands midway
// between the arrows at 260 and 514, with its label 55 units lower.
void ZubPlayarea::Create_Bathroom_Potion_Display() {
    Potion_Sprite = zubnodes::image("Zub_Potion_0.png");
    Potion_Sprite->setScale(1, 0.8f);
    Potion_Sprite->setPosition(387.768677f, 175);
    // Taken after the position is set; read any earlier it would not hold the display spot.
    Potion_Home = Potion_Sprite->position();
    Bathroom_View->addChild(Potion_Sprite, kButtonZ);

    // A single space keeps the label blank until it is given real text.
    Potion_Label = engine::LabelTTF::create(" ", "Arial Rounded MT Bold.ttf", 24);
    Potion_Label->setPosition(387.768677f, 120);
    Bathroom_View->addChild(Potion_Label, kButtonZ);
}

void ZubPlayarea::Create_Pee_And_Poo() {
    Pee_Sprite = zubnodes::image("Zub_Pee.png");
    // Anchored at the bottom centre, so the position is where the mark meets the floor, whatever
    // the picture's height.
    Pee_Sprite->setAnchorPoint({0.5f, 0});
    Pee_Sprite->setPosition(120, 330);
    Pee_Sprite->setVisible(false);
    addChild(Pee_Sprite, kMessZ);

    Poo_Sprite = zubnodes::image("Zub_Poo.png");
    Poo_Sprite->setAnchorPoint({0.5f, 0});
    Poo_Sprite->setPosition(680, 350);
    Poo_Sprite->setVisible(false);
    addChild(Poo_Sprite, kMessZ);
}

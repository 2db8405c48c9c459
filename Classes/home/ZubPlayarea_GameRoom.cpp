// The game room (room 2): the mini-game list button, the activity picture with its two arrows and
// lock star, the trampoline with its bounce frames, and the rope, which hangs on the home layer so
// the pet can jump it wherever the room has slid.
#include "home/GameroomUnlocks.h"
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Animate.h>
#include <engine/Animation.h>
#include <engine/Label.h>
#include <engine/Layer.h>

#include <string>

namespace {
constexpr int kButtonZ = 2;
} // namespace

void ZubPlayarea::Create_Gameroom() {
    // Create_Room_Frame fills the five listed fields through their addresses and returns the
    // room's node, which must exist before anything below is added to it.
    Gameroom_View = Create_Room_Frame(2, {0, 0, 0, 0}, {-768, 0}, {216, 191, 216}, {224, 255, 255},
                                      {&Gameroom_Panel, &Gameroom_Floor, &Gameroom_Wall, &Gameroom_Wall_Glow,
                                       &Gameroom_Middle});

    Minigame_Open_Button = zubnodes::imageItem("Zub_Mini_Game_Button.png", this,
                                               engine::menuFn(&ZubPlayarea::MiniGame_Button_Action_Gameroom));
    Minigame_Open_Menu = zubnodes::menuWith(Minigame_Open_Button, {140, 195});
    Gameroom_View->addChild(Minigame_Open_Menu, kButtonZ);

    Gameroom_Next_Button = zubnodes::imageItem("Zub_Next_Button.png", this,
                                               engine::menuFn(&ZubPlayarea::Next_Button_Action_Gameroom));
    Gameroom_Next_Button->setScale(1, 0.8f);
    Gameroom_Next_Menu = zubnodes::menuWith(Gameroom_Next_Button, {688.524292f, 155});
    Gameroom_View->addChild(Gameroom_Next_Menu, kButtonZ);

    Gameroom_Prev_Button = zubnodes::imageItem("Zub_Prev_Button.png", this,
                                               engine::menuFn(&ZubPlayarea::Prev_Button_Action_Gameroom));
    Gameroom_Prev_Button->setScale(1, 0.8f);
    Gameroom_Prev_Menu = zubnodes::menuWith(Gameroom_Prev_Button, {410, 155});
    Gameroom_View->addChild(Gameroom_Prev_Menu, kButtonZ);

    // Activity 1 is pictured first, in step with Lock_Label(1) below; Page_Gameroom_Activity swaps
    // picture and label together from then on.
    Gameroom_Picture = zubnodes::image("Zub_Game_GameRoom_1.png");
    Gameroom_Picture->setScale(1, 0.8f);
    Gameroom_Picture->setPosition(547.768677f, 157.490082f);
    Gameroom_View->addChild(Gameroom_Picture, kButtonZ);

    Gameroom_Lock_Sprite = zubnodes::image("Zub_Star_Button.png");
    auto pictureBox = Gameroom_Picture->boundingBox().size;
    // The star goes two thirds of the way along and up the picture's box: a box of 300 by 180 puts
    // it at 200, 120.
    Gameroom_Lock_Sprite->setPosition(pictureBox.width / 1.5f, pictureBox.height / 1.5f);
    Gameroom_Picture->addChild(Gameroom_Lock_Sprite, 0);

    // The level of the first activity, shown first; the game room rewrites it as activities change.
    Gameroom_Lock_Label = engine::LabelTTF::create(gameroom::Lock_Label(1), "Cheeseburger.ttf", 40);
    Gameroom_Lock_Label->setColor({0, 0, 0});
    auto starBox = Gameroom_Lock_Sprite->boundingBox().size;
    Gameroom_Lock_Label->setPosition(starBox.width / 2, starBox.height / 2);
    // As a child of the star, the number disappears with it, so the paging and unlocking code
    // needs to hide or show the star alone.
    Gameroom_Lock_Sprite->addChild(Gameroom_Lock_Label, 0);
}

// Has to run after Create_Gameroom, because the trampoline is added to Gameroom_View.
void ZubPlayarea::Create_Gameroom_Toys() {
    Rope_Sprite = zubnodes::image("Zub_Roap_Use.png");
    Rope_Sprite->setPosition(378.110596f, 400);
    // Remembered as the place the rope returns to when the player pages away from it.
    Rope_Home = Rope_Sprite->position();
    Rope_Sprite->setVisible(false);
    // setRopeDown and setRopeUp reorder the rope among this node's children, so it must stay a
    // direct child here.
    addChild(Rope_Sprite, 0);

    Trampoline_Sprite = zubnodes::image("Zub_zub-bounce01.png");
    Trampoline_Sprite->setPosition(380, 350);
    Trampoline_Sprite->setVisible(false);
    Gameroom_View->addChild(Trampoline_Sprite, 0);

    Bounce_Animation = engine::Animation::create({}, 0.1f);
    // The zero is part of the fixed name, so the numbering works for single digits. Three frames
    // at 0.1 seconds make a bounce of 0.3.
    for (int i = 1; i <= 3; ++i) Bounce_Animation->addFrameWithFile("Zub_zub-bounce0" + std::to_string(i) + ".png");
    // Made once and kept, then run again for each jump.
    Trampoline_Bounce = engine::Animate::create(Bounce_Animation);
}

// The kitchen (room 4): the food-menu button, the food arrows, the plate that shows the food the
// pet can be given (or the empty-cart mark) and the plate's caption.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/SpriteFrameCache.h>

namespace {
constexpr int kButtonZ = 2;
constexpr int kPlateLabelZ = 4;
} // namespace

void ZubPlayarea::Create_Kitchen() {
    Kitchen_View = Create_Room_Frame(4, {0, 0, 0, 0}, {-768, 0}, {238, 232, 170}, {230, 230, 250},
                                     {&Kitchen_Panel, &Kitchen_Floor, &Kitchen_Wall, &Kitchen_Wall_Glow,
                                      &Kitchen_Middle});

    Kitchen_Food_Button = zubnodes::imageItem("Zub_Food_Button.png", this,
                                              engine::menuFn(&ZubPlayarea::Food_Button_Action_Kitchen));
    Kitchen_Food_Menu = zubnodes::menuWith(Kitchen_Food_Button, {177.438583f, 187.538208f});
    Kitchen_View->addChild(Kitchen_Food_Menu, kButtonZ);

    Food_Next_Button = zubnodes::imageItem("Zub_Next_Button.png", this,
                                           engine::menuFn(&ZubPlayarea::Next_Button_Action_Kitchen));
    Food_Next_Button->setScaleY(0.8f);
    Food_Next_Menu = zubnodes::menuWith(Food_Next_Button, {678.524292f, 170});
    Food_Next_Menu->setVisible(false);
    Kitchen_View->addChild(Food_Next_Menu, kButtonZ);

    Food_Prev_Button = zubnodes::imageItem("Zub_Prev_Button.png", this,
                                           engine::menuFn(&ZubPlayarea::Prev_Button_Action_Kitchen));
    Food_Prev_Button->setScaleY(0.8f);
    Food_Prev_Menu = zubnodes::menuWith(Food_Prev_Button, {420, 170});
    Food_Prev_Menu->setVisible(false);
    Kitchen_View->addChild(Food_Prev_Menu, kButtonZ);

    Food_Empty_Sprite = zubnodes::image("Zub_Remove_Button.png");
    Food_Empty_Sprite->setScaleY(0.8f);
    Food_Empty_Sprite->setPosition(547.768677f, 172);
    Kitchen_View->addChild(Food_Empty_Sprite, kButtonZ);

    // Holds no sprites; the engine's batches grow as needed, so no capacity is given.
    if (auto* batch = engine::SpriteBatchNode::create("Food_On_Panel_Sheet.png")) {
        Food_Batch_Node = batch;
        addChild(batch);
    }
    Food_Frame_Cache = &engine::Director::get().spriteFrames();
    Food_Frame_Cache->addFramesFromFile("Food_On_Panel_Sheet.plist");

    // Held by the home: the plate moves between the kitchen and the home layer while it is dragged.
    Food_Plate_Sprite = zubnodes::frame("Zub_Food_On_Panel_0.png");
    Food_Plate_Sprite->setPosition(547.768677f, 172);
    Food_Plate_Home = Food_Plate_Sprite->position();
    Food_Plate_Sprite->setVisible(false);
    Kitchen_View->addChild(Food_Plate_Sprite.get(), kButtonZ);

    Food_Plate_Label = engine::LabelTTF::create(" ", "Arial Rounded MT Bold.ttf", 20);
    Food_Plate_Label->setPosition(547.768677f, 120);
    Kitchen_View->addChild(Food_Plate_Label, kPlateLabelZ);
}

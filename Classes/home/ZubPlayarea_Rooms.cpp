// What the five rooms share: the frame of panel, floor, wall, glow and middle strip on a room
// layer tagged with the room's number, the lookup of a room by that number, and the second builder,
// which makes the kitchen, the bedroom and the panels that need them.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Layer.h>

namespace {
constexpr float kWidth = 768;
constexpr float kHeight = 1024;
} // namespace

engine::Layer* ZubPlayarea::Create_Room_Frame(int view, engine::Color4B colour, engine::Vec2 at,
                                              engine::Color3B floorTint, engine::Color3B wallTint,
                                              std::array<engine::Sprite**, 5> parts) {
    auto* room = engine::ColorLayer::create(colour, kWidth, kHeight);
    room->setPosition(at);
    addChild(room, 0, view);

    auto* panel = zubnodes::image("Zub_Panel_All_View.png");
    panel->setAnchorPoint({0.5f, 0});
    panel->setPosition(384, -10);
    room->addChild(panel, 1);

    auto* floor = zubnodes::image("Zub_floor1.png");
    floor->setAnchorPoint({0.5f, 0});
    floor->setPosition(384, -50);
    floor->setColor(floorTint);
    room->addChild(floor, 0);

    auto* wall = zubnodes::image("Zub_wall_1.png");
    wall->setPosition(384, 750);
    wall->setColor(wallTint);
    room->addChild(wall, 0);

    auto* glow = zubnodes::image("Zub_wall_glow_1_to_7.png");
    glow->setPosition(384, 750);
    glow->setColor(wallTint);
    room->addChild(glow, 0);

    auto* middle = zubnodes::image("Zub_middle.png");
    middle->setPosition(384, kHeight / 2 - 25);
    room->addChild(middle, 0);

    *parts[0] = panel;
    *parts[1] = floor;
    *parts[2] = wall;
    *parts[3] = glow;
    *parts[4] = middle;
    return room;
}

engine::Layer* ZubPlayarea::Get_View(int view) const {
    switch (view) {
    case 1: return Laboratory_View;
    case 2: return Gameroom_View;
    case 3: return Bedroom_View;
    case 4: return Kitchen_View;
    case 5: return Bathroom_View;
    default: return nullptr;
    }
}

void ZubPlayarea::Create_Other_Sprites(float) {
    Create_Kitchen();
    Create_Food_Menu();
    Create_Bedroom();
    Create_Closet_Panel();
    Create_Bedroom_Menu_Panels();
    Create_Decor_Panel();
    Create_Level_Up_Gift_Nec_Popups();
    // The photo panel exists from the first builder on; its button waits for the rest of the home.
    Save_Photo_Menu->setTouchEnabled(true);
}

// Two groups of popup nodes built with the pet: the backdrop that hides the room while a popup is
// open, and the unlock and buy tags the closet and the decoration picker show under the pet.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Label.h>
#include <engine/Layer.h>

namespace {
constexpr int kBackdropZ = 11;
constexpr float kTagAngle = -15;
} // namespace

void ZubPlayarea::Create_Dim_Overlay() {
    Dim_Overlay = engine::Layer::create();
    Dim_Overlay->setContentSize({768, 1024});
    Dim_Overlay->setPosition(0, -1024);
    addChild(Dim_Overlay, kBackdropZ);
    // The room's background again, so an open popup hides the room and the pet.
    Popup_Backdrop_Sprite = zubnodes::image("Zub_game_background.png");
    Popup_Backdrop_Sprite->setScale(1);
    Popup_Backdrop_Sprite->setPosition(384, 512);
    Dim_Overlay->addChild(Popup_Backdrop_Sprite);
}

// The widest a caption on a tag is drawn: across the tag, clear of its hole, and low enough when
// turned to stay below the tag's top edge.
constexpr float kTagCaptionWidth = 110;

// Entries: 0 unlock tag, 1 buy tag, 2 unlock caption, 3 buy caption, 4 unlock cost, 5 price.
void ZubPlayarea::Create_Unlock_Panel_Nodes() {
    auto* body = Zub_Part_Sprites[0];
    const int z = (body ? body->zOrder() : 2) + 1;
    auto add = [&](engine::Node* node, engine::Vec2 at) {
        node->setPosition(at);
        node->setVisible(false);
        addChild(node, z);
        Unlock_Panel_Nodes.push_back(node);
    };
    auto label = [](const std::string& text, float size) {
        auto* l = engine::LabelTTF::create(text, "Cheeseburger.ttf", size);
        l->setColor({0, 0, 0});
        l->setRotation(kTagAngle);
        l->setFitWidth(kTagCaptionWidth);
        return l;
    };
    Unlock_Panel_Nodes.clear();
    add(zubnodes::image("Zub_Unlock_Text_Panel.png"), {150, 720});
    add(zubnodes::image("Zub_Text_Panel.png"), {630, 720});
    add(label(Get_Unlock_Label_Text(), 40), {145, 755});
    add(label(Get_Get_It_Text(), 34), {625, 755});
    add(label("1", 44), {160, 705});
    add(label(Get_Get_It_Text(), 34), {640, 705});
}

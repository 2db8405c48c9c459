// The photo: the status bar's photo button draws the room on screen, its decorations, the pet, the
// status bar and the toy in play into a picture of the window's size, saves it as "Image_Save.png"
// in the writable folder and shows it small in the photo panel, whose one visible button leads on
// to the identity card.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/RenderTexture.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kPopupZ = 12;
constexpr int kPhotoButtons = 5;
constexpr const char* kPhotoFile = "Image_Save.png";
const engine::Vec2 kShown{0, 0};
const engine::Vec2 kParked{0, -1024};

void play(const char* sound) { engine::Director::get().audio().playEffect(sound); }

} // namespace

void ZubPlayarea::Create_Photo_Panel() {
    Photo_Panel = zubnodes::parkedPopup(this, kPopupZ);

    Photo_Frame_Sprite = zubnodes::image("Zub_Photo_Fram.png");
    Photo_Frame_Sprite->setPosition(384, 512);
    Photo_Panel->addChild(Photo_Frame_Sprite);

    Photo_Frame_Up_Sprite = zubnodes::image("Zub_Photo_Frame_Up.png");
    Photo_Frame_Up_Sprite->setScale(0.8f, 1);
    Photo_Frame_Up_Sprite->setPosition(384, 512);
    Photo_Panel->addChild(Photo_Frame_Up_Sprite, 5);

    // Only the first button is ever seen and tapped; the other four exist at zero size.
    for (std::size_t k = 0; k < kPhotoButtons; ++k) {
        Photo_Buttons[k] = zubnodes::imageItem("Zub_Photosave_Btn_1.png", this, engine::menuFn(&ZubPlayarea::Photosave_Action));
        Photo_Buttons[k]->setScale(k == 0 ? 0.8f : 0.0f);
        Photo_Menus[k] = zubnodes::menuWith(Photo_Buttons[k], {100 + 145 * float(k), 140});
        Photo_Panel->addChild(Photo_Menus[k]);
    }

    Photo_Close_Menu = zubnodes::closeButton(Photo_Panel, [this](engine::Ref*) { Close_Photosave_Action(); }, Photo_Close_Button);
}

void ZubPlayarea::Save_Photo_Action(engine::Ref*) {
    if (!Photo_Panel) return;
    auto& director = engine::Director::get();
    play("SAVE PHOTO.ogg");
    if (Photo_Render_Texture) {
        Photo_Render_Texture->removeFromParent();
        Photo_Render_Texture = nullptr;
    }

    Is_Room_Touch_On = false;
    zubnodes::placeAt(Photo_Panel, kShown);
    if (Save_Photo_Menu) Save_Photo_Menu->setTouchEnabled(false);
    zubnodes::placeAt(Dim_Overlay, kShown);
    Hide_Buttons();

    director.files().purgeCachedEntries();
    director.textures().removeAll();

    const engine::Size window = director.winSize();
    auto* photo = engine::RenderTexture::create(int(window.width), int(window.height));
    if (!photo) return;
    Photo_Render_Texture = photo;

    std::array<engine::Sprite*, 4> room{};
    switch (Current_View) {
    case 1: room = {Laboratory_Wall, Laboratory_Wall_Glow, Laboratory_Floor, Laboratory_Middle}; break;
    case 2: room = {Gameroom_Wall, Gameroom_Wall_Glow, Gameroom_Floor, Gameroom_Middle}; break;
    case 3: room = {Bedroom_Wall, Bedroom_Wall_Glow, Bedroom_Floor, Bedroom_Middle}; break;
    case 4: room = {Kitchen_Wall, Kitchen_Wall_Glow, Kitchen_Floor, Kitchen_Middle}; break;
    case 5: room = {Bathroom_Wall, Bathroom_Wall_Glow, Bathroom_Floor, Bathroom_Middle}; break;
    default: break;
    }
    // Back to front: the room, its decorations, the pet, the status bar, the toy in play.
    const std::size_t r = std::size_t(std::clamp(Current_View, 1, 5) - 1);
    const std::vector<engine::Node*> drawn = {
        room[0], room[1], room[2], room[3],
        Room_Wall_Dec_1_Down[r], Room_Wall_Dec_1_Mid[r], Room_Wall_Dec_1_Up[r], Room_Wall_Dec_2_Down[r],
        Room_Wall_Dec_2_Mid[r], Room_Wall_Dec_2_Up[r], Room_Floor_Dec_2_Shadow[r], Room_Floor_Dec_2_Mid[r],
        Room_Floor_Dec_2_Up[r], Room_Floor_Dec_1_Shadow[r], Room_Floor_Dec_1_Mid[r], Room_Floor_Dec_1_Up[r],
        Room_Rug_Down[r], Room_Rug[r],
        Zub_Part_Sprites[0], Hud_Layer,
        Is_Ball_Game_On ? childByTag(kBallTag) : nullptr, Is_Rope_Game_On ? Rope_Sprite : nullptr,
        Is_Jump_Game_On ? Trampoline_Sprite : nullptr};
    photo->begin();
    for (engine::Node* node : drawn)
        if (node) photo->visit(node);
    photo->end();
    photo->saveToFile(kPhotoFile);

    const float scale = (window.width / 768 + window.height / 1024) / 2;
    photo->setScale(0.32f * scale);
    const float frameHalfWidth = Photo_Frame_Sprite ? Photo_Frame_Sprite->boundingBox().size.width / 2 : 0;
    photo->setPosition(frameHalfWidth + 13 * window.width / 768, 529 * window.height / 1024);
    Photo_Panel->addChild(photo, 1);

    Disable_Button_Touches();
}

void ZubPlayarea::Photosave_Action(engine::Ref* sender) {
    Is_Room_Touch_On = false;
    play("menu box button.ogg");
    engine::Director::get().textures().removeAll();
    if (sender != Photo_Buttons[0]) return;
    Close_Photosave_Action();
    Zub_Id_Button_Action_Laboratory(nullptr);
}

// The photo stays in the panel until the next one replaces it.
void ZubPlayarea::Close_Photosave_Action() {
    if (!Photo_Panel) return;
    Is_Room_Touch_On = true;
    if (Save_Photo_Menu) Save_Photo_Menu->setTouchEnabled(true);
    play("close button.ogg");
    zubnodes::placeAt(Photo_Panel, kParked);
    zubnodes::placeAt(Dim_Overlay, kParked);
    Show_Buttons();
    Enable_Button_Touches();
}

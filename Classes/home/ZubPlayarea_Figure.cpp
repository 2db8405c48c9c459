// The pet figure: a transparent body layer carrying shadows, face, ears, eyes, eyelids, nose and
// lips as separate sprites, fifteen hidden worn items, the dirt overlay and thirty soap bubbles.
// Also Create_Sprites, the builder of the first half of the scene.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>

namespace {

// Indices into Zub_Part_Sprites. Mouth_Area reads the body and the face by the bare numbers 0 and
// 11, and the rest positions at the end of Create_Zub are copied from Body up to Face, so a part
// inserted before Face shifts both.
enum Part {
    Body = 0, Ground_Shadow, Face_Shadow, Ear_L, Ear_R, Eyeball_L, Eyeball_R, Eye_White_L, Eye_White_R,
    Lips, Nose, Face, Shine_L, Shine_R, Eyelid_L, Eyelid_R
};
// Indices into Worn_Item_Sprites, a separate array from the parts, so Ears here (14) and Ear_L or
// Ear_R in Part are different sprites.
enum Worn {
    Cloth_Down = 0, Cloth_Up, Costume, Eyelashes, Face_Pattern, Goggles, Hair, Hat, Muffler, Mustache,
    Nose_Wear, Pattern, Tail, Wings, Ears
};

// The unscaled box of the body. The part positions in Create_Zub that have the body as parent
// count from its lower left corner.
constexpr float kBodyWidth = 357;
constexpr float kBodyHeight = 279;

// The middle of a node in its own unscaled coordinates, which is where a child must sit to be
// centred on it. The node must not be null.
engine::Vec2 contentCentre(const engine::Node* node) {
    auto size = node->contentSize();
    return {size.width / 2, size.height / 2};
}

// Body coordinates of the soap bubbles.
constexpr engine::Vec2 kBubblePositions[ZubPlayarea::kSoapBubbleCount] = {
    {51.796753f, 236.323975f},  {99.668427f, 235.243347f},  {76.759186f, 212.334106f},
    {130.682343f, 239.349731f}, {149.593292f, 190.505493f}, {170.557404f, 263.3396f},
    {191.521515f, 218.38562f},  {231.504639f, 250.37207f},  {275.378021f, 238.269104f},
    {245.444702f, 214.279236f}, {308.337036f, 121.561615f}, {194.547272f, 171.486511f},
    {255.386444f, 105.56839f},  {174.555725f, 140.580627f}, {212.485657f, 101.462006f},
    {49.743561f, 186.399109f},  {64.764252f, 141.445129f},  {97.723297f, 105.56839f},
    {147.648163f, 107.513519f}, {116.634247f, 67.530396f},  {290.398682f, 211.469604f},
    {316.333679f, 172.351013f}, {278.403748f, 78.552765f},  {182.552338f, 55.643524f},
    {227.506317f, 64.720764f},  {151.646484f, 35.76004f},   {208.487335f, 21.711914f},
    {75.786621f, 54.562897f},   {60.76593f, 103.62326f},    {260.35733f, 47.646912f},
};

} // namespace

// With both potion values at 0 the scale is 1; a growth of 0.25 with a shrink of 0.1 gives 1.15.
float ZubPlayarea::Zub_Body_Scale() const { return 1 + Growth_Potion_Value - Shrink_Potion_Value; }

// The order matters for the pet: Create_Soap_Bubbles hangs the bubbles on the body layer that
// Create_Zub makes, so it has to come later.
void ZubPlayarea::Create_Sprites() {
    Background_Sprite = zubnodes::image("Zub_game_background.png");
    Background_Sprite->setPosition(384, 512);
    addChild(Background_Sprite);
    Create_Dim_Overlay();
    Create_Zub();
    Create_Status_Bar();
    Create_View_Arrows();
    Create_Unlock_Panel_Nodes();
    Create_Bathroom();
    Create_Soap_Bubbles();
    // the potion shop: built with the popups
    Create_Bathroom_Potion_Display();
    Create_Pee_And_Poo();
    Create_Laboratory();
    // the identity card: built with the popups
    Create_Gameroom();
    Create_Minigame_List();
    Create_Gameroom_Toys();
    // the photo panel: built with the popups
}

void ZubPlayarea::Create_Zub() {
    Zub_Color = {104, 211, 255};
    auto& parts = Zub_Part_Sprites;
    auto& worn = Worn_Item_Sprites;

    // The height is scaled by 0.1 less than the width, so a pet without potions is drawn 1.0 wide
    // and 0.9 high. The parts hang on this layer and take the scale with it, so their own
    // positions stay the same for every size of pet.
    const float b = Zub_Body_Scale();
    auto* body = engine::ColorLayer::create({0, 0, 0, 0}, kBodyWidth, kBodyHeight);
    // Centres the unscaled box on (384, 512): its corner lands at (205.5, 372.5).
    body->setPosition(384 - kBodyWidth / 2, 512 - kBodyHeight / 2);
    body->setAnchorPoint({0.5f, 0});
    body->setScale(b, b - 0.1f);
    addChild(body, 2);
    parts[Body] = body;

    if (auto* batch = engine::SpriteBatchNode::create("Zub_Character_Tex.png")) {
        Character_Batch = batch;
        addChild(batch);
    }
    Sprite_Frame_Cache = &engine::Director::get().spriteFrames();
    Sprite_Frame_Cache->addFramesFromFile("Zub_Character.plist");

    // The ground shadow is a child of the play area, not of the body, so the body's scale does not
    // reach it. At z 1 it lies under the body's 2. Its x is the body's x plus the width divided by
    // 1.65: a shadow 330 wide is placed 200 to the right.
    auto* shadow = zubnodes::frame("Zub_down_shadow.png");
    shadow->setPosition(body->position() + engine::Vec2{shadow->boundingBox().size.width / 1.65f, 0});
    addChild(shadow, 1);
    parts[Ground_Shadow] = shadow;

    // Adds a part to a parent at a position; tinted parts take the body colour.
    auto place = [this](engine::Node* node, engine::Node* parent, engine::Vec2 at, bool tinted, int z = 0) {
        node->setPosition(at);
        if (tinted) node->setColor(Zub_Color);
        parent->addChild(node, z);
        // Handing the node back lets one statement create a part, place it and store it in its
        // slot.
        return node;
    };
    // Worn items start hidden; all but the ears take the body colour.
    auto wear = [&](int k, const char* file, engine::Node* parent, engine::Vec2 at, int z) {
        worn[std::size_t(k)] = zubnodes::image(file);
        place(worn[std::size_t(k)], parent, at, k != Ears, z);
        worn[std::size_t(k)]->setVisible(false);
    };

    wear(Cloth_Down, "Zub_Cloth_Part_Down_2.png", body, {175, 105}, -1);
    parts[Face_Shadow] = place(zubnodes::frame("Zub_face_sadow.png"), body, {179, 137}, false);
    wear(Ears, "Zub_Ear (1).png", body, {body->contentSize().width / 2, 200}, 1);

    // The face is anchored at its lower edge, so half its height is taken off the y to keep its
    // middle at 137. A face 200 high is placed at 37 and reaches up to 237. The rest position
    // saved for it is therefore that of the lower edge.
    auto* face = zubnodes::frame("Zub_face.png");
    face->setAnchorPoint({0.5f, 0});
    place(face, body, {179, 137 - face->boundingBox().size.height / 2}, true);
    parts[Face] = face;
    // Both patterns are children of the face and so move with it, unlike the worn items that hang
    // on the body.
    wear(Pattern, "Zub_Patterns (3).png", face, contentCentre(face), 0);
    wear(Face_Pattern, "Zub_Face_Pattern_1.png", face, contentCentre(face), 0);

    parts[Ear_L] = place(zubnodes::frame("Zub_ear_L.png"), body, {54, 213}, true);
    parts[Ear_R] = place(zubnodes::frame("Zub_ear_R.png"), body, {305, 214}, true);
    parts[Eye_White_L] = place(zubnodes::frame("Zub_eye_whitepart_L.png"), body, {113, 151}, false);
    parts[Eye_White_R] = place(zubnodes::frame("Zub_eye_whitepart_R.png"), body, {250, 151}, false);
    parts[Eyeball_L] = place(zubnodes::frame("Zub_eyeball_L.png"), body, {113, 151}, false, 0);
    parts[Eyeball_R] = place(zubnodes::frame("Zub_eyeball_R.png"), body, {250, 151}, false);
    parts[Nose] = place(zubnodes::frame("Zub_nose.png"), body, {182, 100}, true);
    // Placed from the nose, 40 below it at (182, 60), so the nose has to exist first.
    wear(Nose_Wear, "Zub_nose-01.png", body, parts[Nose]->position() - engine::Vec2{0, 40}, 1);
    parts[Lips] = place(zubnodes::frame("Zub_lips_happy_1.png"), body, {192, 45}, false);

    auto* eyeballL = parts[Eyeball_L];
    auto* eyeballR = parts[Eyeball_R];
    // The shines are children of the eyeballs and follow them when they move. The offsets mirror
    // each other: on eyeballs 50 wide they sit at x 39 on the left one and x 11 on the right one.
    parts[Shine_L] = place(zubnodes::frame("Zub_eyaball_white.png"), eyeballL,
                           {0.78f * eyeballL->contentSize().width, 0.37f * eyeballL->contentSize().height}, false);
    parts[Shine_R] = place(zubnodes::frame("Zub_eyaball_white.png"), eyeballR,
                           {0.22f * eyeballR->contentSize().width, 0.37f * eyeballR->contentSize().height}, false);

    parts[Eyelid_L] = place(zubnodes::frame("Zub_EyeAnim_0.png"), body, {113.714844f, 150.5f}, true);
    auto* eyelidR = zubnodes::frame("Zub_EyeAnim_0.png");
    eyelidR->setFlipX(true);
    parts[Eyelid_R] = place(eyelidR, body, {249.3f, 150.5f}, true);

    // z orders count from the left ear, the face and the left eyelid, all at z 0 here.
    wear(Cloth_Up, "Zub_Cloth_Part_Up_2.png", body, {175, 100}, 5);
    wear(Costume, "Zub_Costume (3).png", body, {200, 185}, 8);
    wear(Eyelashes, "Zub_Eyelashes_wear (3).png", body, {182, 181}, 1);
    wear(Goggles, "Zub_Goggles (4).png", body, {182, 150}, 3);
    wear(Hair, "Zub_Hair (10).png", body, {172, 250}, 4);
    wear(Hat, "Zub_Hat (6).png", body, {200, 300}, 5);
    wear(Muffler, "Zub_Mafler (1).png", body, {135, 40}, 6);
    wear(Mustache, "Zub_Mustache (8).png", body, {181, 78}, 2);
    // The tail follows the scaled body: a grown pet's tail sits further out.
    auto bodyBox = body->boundingBox().size;
    // The box is the scaled one: at scale 1 it is 357 by 251.1, which puts the tail at (357,
    // 75.55).
    wear(Tail, "Zub_Tail (7).png", body, {bodyBox.width, bodyBox.height / 2 - 50}, -1);
    wear(Wings, "Zub_Wings (9).png", body, {175, 140}, -1);

    // The dirt hangs on the face and takes the body colour. It is not hidden here as the worn
    // items are.
    Dust_Sprite = zubnodes::image("Zub_Character_Dust.png");
    place(Dust_Sprite, face, contentCentre(face), true);

    // The slots 0 to 11 match the part numbers. The shines get no slot, as they ride on the
    // eyeballs, and the eyelids move up into 12 and 13 although their part numbers are 14 and 15,
    // so a part number above Face must not be used as an index here.
    for (int i = 0; i <= Face; ++i) Zub_Part_Rest_Positions[std::size_t(i)] = parts[std::size_t(i)]->position();
    Zub_Part_Rest_Positions[12] = parts[Eyelid_L]->position();
    Zub_Part_Rest_Positions[13] = parts[Eyelid_R]->position();
}

// Needs the body from Create_Zub. The bubbles start fully transparent rather than hidden, so
// raising the opacity is enough to show one, and z 500 keeps them above the worn items, whose
// highest z on the body is 8.
void ZubPlayarea::Create_Soap_Bubbles() {
    auto* body = Zub_Part_Sprites[Body];
    for (auto& bubble : Soap_Bubbles) {
        bubble = zubnodes::image("Zub_Bubble_Shower.png");
        bubble->setOpacity(0);
        body->addChild(bubble, 500);
    }
    for (std::size_t j = 0; j < Soap_Bubbles.size(); ++j) Soap_Bubbles[j]->setPosition(kBubblePositions[j]);
}

// Washing in the bathroom with one tool button: the soap, rubbed over the pet, raises foam bubbles
// on its body; the shower, moved over the pet, washes the foam off and takes the dirt down, paying
// a star step and love while the pet is still very dirty. The dirt is stored when the shower is
// put back.
#include "home/ZubFrames.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include <engine/ActionInterval.h>
#include <engine/Animate.h>
#include <engine/Animation.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/FadeActions.h>
#include <engine/Repeat.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>

#include <algorithm>

namespace {

// Both constants are positions in Zub_Part_Sprites, so they must follow the order in which that
// array is filled.
constexpr int kBody = 0;
constexpr int kFace = 11;
// Added to the touch point in both Shower_Pick_Up and Shower_Rub, so the water keeps the same
// place relative to the head, 160 left and 100 up.
const engine::Vec2 kWaterOffset{-160, 100};
// A bubble this faint counts as washed off.
constexpr int kWashedBelow = 10;

engine::Audio& audio() { return engine::Director::get().audio(); }

// The running actions are the only record that a bubble is foam: the endless pulse started in
// Soap_Rub keeps this true until stopAllActions is called. A null bubble counts as not raised, so
// callers may use the pointer after a true result.
bool raised(const engine::Node* bubble) { return bubble && bubble->numberOfRunningActions() > 0; }

// The water's pictures 1, 2, 3, 3, 2, 1 at 0.05 s each; a wait of that length without them.
engine::ActionInterval* waterAnimation() {
    constexpr float kFrame = 0.05f;
    auto* animation = engine::Animation::create({}, kFrame);
    for (const auto& name : zubframes::numbered("Zub_Shower_Water_Animation_", {1, 2, 3, 3, 2, 1}))
        animation->addFrameWithFile(name);
    // The wait lasts 6 x 0.05 = 0.3 s, so the RepeatForever in Shower_Pick_Up still gets an action
    // with a real duration when there are no pictures.
    if (animation->frames().empty()) return engine::DelayTime::create(kFrame * 6);
    return engine::Animate::create(animation);
}

} // namespace

void ZubPlayarea::Soap_Pick_Up() {
    audio().playEffect("menu box button.ogg");
    Soap_State = 1;
    if (Soap_Shower_Button) Soap_Shower_Button->setPosition(Offscreen_Point);
    if (Soap_Sprite) Soap_Sprite->setPosition(Touch_Point);
}

void ZubPlayarea::Soap_Rub() {
    if (Soap_Sprite) Soap_Sprite->setPosition(Touch_Point);
    auto* body = Zub_Part_Sprites[kBody];
    auto* face = Zub_Part_Sprites[kFace];
    if (!body) return;

    // The touch goes through world space into the body's space, because the bubble boxes it is
    // tested against are taken in the body's coordinates.
    const engine::Vec2 onBody = body->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    for (auto* bubble : Soap_Bubbles) {
        // Bubbles already raised are skipped; otherwise each finger move would stack another fade
        // and pulse on them.
        if (!bubble || raised(bubble) || !bubble->boundingBox().containsPoint(onBody)) continue;
        const float r = Generate_Float_Value(0, 1);
        // The fade takes a second to reach opacity 255, and Shower_Rub washes only bubbles at
        // exactly 255, so fresh foam cannot be rinsed before it is fully visible.
        bubble->runAction(engine::FadeIn::create(1));
        bubble->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::ScaleTo::create(0.5f, r), engine::ScaleTo::create(0.5f, 1)})));
        // The squash starts only when the soap is at rest, so several bubbles raised by one move
        // give a single squash.
        if (Soap_Sprite && Soap_Sprite->numberOfRunningActions() == 0)
            Soap_Sprite->runAction(engine::Sequence::create(
                {engine::ScaleTo::create(0.2f, 1.1f, 0.95f), engine::ScaleTo::create(0.2f, 1)}));
    }

    if (!face) return;
    const auto faceSize = face->boundingBox().size;
    // The area has the size of the face but starts 50 right of and 50 above the body's position;
    // it is tested in this node's coordinates, unlike the bubbles.
    const engine::Rect soundArea{body->position().x + 50, body->position().y + 50, faceSize.width, faceSize.height};
    if (soundArea.containsPoint(Touch_Point)) {
        // The flag keeps the looped sound from being started again on each move inside the area.
        if (!Is_Soap_Sound_On) {
            audio().playEffect("soap.ogg", true);
            Is_Soap_Sound_On = true;
        }
    } else {
        Is_Soap_Sound_On = false;
        audio().stopAllEffects();
    }
}

void ZubPlayarea::Soap_Put_Back() {
    Soap_State = 0;
    if (Soap_Shower_Button) Soap_Shower_Button->setPosition(Soap_Button_Home);
    if (Soap_Sprite) Soap_Sprite->setPosition(Offscreen_Point);
    // One raised bubble is enough to turn the button into the shower, with Soap_State at -1.
    // Without foam the soap stays on offer at state 0.
    if (std::any_of(Soap_Bubbles.begin(), Soap_Bubbles.end(), raised)) {
        if (Soap_Shower_Button) Soap_Shower_Button->setImage("Zub_Shower_Button.png");
        Shower_State = 1;
        Soap_State = -1;
    }
    Is_Soap_Sound_On = false;
    audio().stopAllEffects();
}

void ZubPlayarea::Shower_Pick_Up() {
    audio().playEffect("menu box button.ogg");
    Shower_State = 2;
    if (Soap_Shower_Button) Soap_Shower_Button->setPosition(Offscreen_Point);
    if (Shower_Head) Shower_Head->setPosition(Touch_Point);
    if (Shower_Water) {
        // Clears the animation of an earlier pick-up, so that two loops never run on the water
        // together.
        Shower_Water->stopAllActions();
        Shower_Water->setPosition(Touch_Point + kWaterOffset);
        Shower_Water->runAction(engine::RepeatForever::create(waterAnimation()));
    }
    audio().playEffect("shower.m4a", true);
}

void ZubPlayarea::Shower_Rub() {
    if (Shower_Head) Shower_Head->setPosition(Touch_Point);
    if (Shower_Water) Shower_Water->setPosition(Touch_Point + kWaterOffset);

    if (Shower_Water) {
        // This box is in the coordinates of the water's parent, so each bubble is carried from its
        // own parent through world space into this node's space before the test.
        const engine::Rect water = Shower_Water->boundingBox();
        for (auto* bubble : Soap_Bubbles) {
            if (!raised(bubble) || bubble->opacity() != 255) continue;
            const engine::Vec2 world = bubble->parent()->convertToWorldSpace(bubble->position());
            if (!water.containsPoint(convertToNodeSpace(world))) continue;
            // 254 marks a bubble being washed, so the next move does not start it again.
            bubble->setOpacity(254);
            bubble->runAction(engine::FadeOut::create(0.5f));
        }
    }

    if (!Dust_Sprite) return;
    const int dirt = Dust_Sprite->opacity();
    // Dirt falls by 2 a move and stops at 3 or 4 (5 becomes 3, 6 becomes 4), so washing never
    // takes it to 0.
    if (dirt > 4) Dust_Sprite->setOpacity(std::uint8_t(dirt - 2));
    // The test reads the opacity after the step: from 255, the moves to 253 and 251 pay and the
    // move to 249 does not.
    if (Dust_Sprite->opacity() > 249) {
        Update_Zub_Level();
        Update_Zub_Love();
    }
}

void ZubPlayarea::Shower_Put_Back() {
    Shower_State = 1;
    if (Soap_Shower_Button) Soap_Shower_Button->setPosition(Soap_Button_Home);
    if (Shower_Head) Shower_Head->setPosition(Offscreen_Point);
    if (Shower_Water) {
        Shower_Water->stopAllActions();
        Shower_Water->setPosition(Offscreen_Point);
    }
    // A bubble still fading at opacity 10 or more fails the test, which leaves the button as the
    // shower so that the player can go on rinsing. Null entries count as washed.
    const bool allWashed = std::all_of(Soap_Bubbles.begin(), Soap_Bubbles.end(),
                                       [](const engine::Sprite* b) { return !b || b->opacity() < kWashedBelow; });
    if (allWashed) {
        Shower_State = 0;
        Soap_State = 0;
        if (Soap_Shower_Button) Soap_Shower_Button->setImage("Zub_Soap_Button.png");
        // Washed bubbles are invisible but still pulsing; unless the pulse is stopped, raised()
        // stays true and Soap_Rub would skip them next time.
        for (auto* bubble : Soap_Bubbles)
            if (raised(bubble)) bubble->stopAllActions();
    }
    Is_Soap_Sound_On = false;
    audio().stopAllEffects();
    // writeInt flushes the store on each call, so writing here costs one flush per use of the
    // shower instead of one per finger move.
    if (Dust_Sprite) zubstore::writeInt(zubkeys::dustOpacity(Zub_Number), Dust_Sprite->opacity());
    Reset_All_Expression();
}

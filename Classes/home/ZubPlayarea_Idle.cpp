// The idle pet: a blink every 5 s, a breath every 3.5 s, and the reset that puts the pet back at
// rest after every expression.
#include "home/ZubFrames.h"
#include "home/ZubPlayarea.h"

#include <engine/MoveActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>

namespace {

// Keeps the resting pet alive and brings it back to a known pose. Blink and breath start only
// while Idle_Animation_On is set, which expressions clear and Reset_All_Expression sets again at
// its end. All of them work on Zub_Part_Sprites through the indices below, and skip parts that are
// null.
enum Part {
    Body = 0, Ground_Shadow, Face_Shadow, Ear_L, Ear_R, Eyeball_L, Eyeball_R, Eye_White_L, Eye_White_R,
    Lips, Nose, Face, Shine_L, Shine_R, Eyelid_L, Eyelid_R
};

constexpr float kSadMouthBelowLove = 10;

} // namespace

void ZubPlayarea::Blink_Eye_Animation_Only(float) {
    if (!Idle_Animation_On || Is_Rotate_Expression_On || Is_Sleeping) return;
    // Closes and opens again: twelve frames of 0.05 s, so 0.6 s in all.
    auto names = zubframes::numbered("Zub_EyeAnim_", {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0});
    for (int lid : {Eyelid_L, Eyelid_R})
        if (auto* part = Zub_Part_Sprites[std::size_t(lid)]) part->runAction(zubframes::frames(names, 0.05f));
}

void ZubPlayarea::Breath_Expression(float) {
    // The left eyelid stands for both eyes: it is busy during a blink and during a breath, so
    // neither is overlaid by a new breath.
    auto* lid = Zub_Part_Sprites[Eyelid_L];
    if (!Idle_Animation_On || Is_Rotate_Expression_On || (lid && lid->numberOfRunningActions() > 0)) return;
    Run_Breath_Expression();
}

void ZubPlayarea::Run_Breath_Expression() {
    if (auto* face = Zub_Part_Sprites[Face])
        face->runAction(engine::Sequence::create({engine::ScaleTo::create(1.0f, 1.02f), engine::ScaleTo::create(1.0f, 1.0f)}));
    for (int p : {Ear_L, Ear_R, Eyeball_L, Eyeball_R, Eye_White_L, Eye_White_R, Eyelid_L, Eyelid_R, Nose, Lips}) {
        auto* part = Zub_Part_Sprites[std::size_t(p)];
        if (!part) continue;
        // A relative move and its reverse cancel out, 5 up and 5 down, so each part ends where it
        // started unless it is stopped halfway.
        auto* rise = engine::MoveBy::create(1.0f, {0, 5});
        part->runAction(engine::Sequence::create({rise, rise->reverse()}));
    }
}

// A reset that lands during the roll also ends the roll: the body turns about its bottom centre
// again and the shadow stops following it.
void ZubPlayarea::Reset_All_Expression(float) {
    // Stopped first, or a running move or scale would overwrite the pose set below.
    for (auto* part : Zub_Part_Sprites)
        if (part) part->stopAllActions();
    // Up to Face, sprites and rest positions share an index. The rest table then holds the eyelids
    // at 12 and 13, where the enum has the shines, so the eyelids (14 and 15) are placed by hand.
    for (int i = 0; i <= Face; ++i)
        if (auto* part = Zub_Part_Sprites[std::size_t(i)]) part->setPosition(Zub_Part_Rest_Positions[std::size_t(i)]);
    if (auto* lid = Zub_Part_Sprites[Eyelid_L]) lid->setPosition(Zub_Part_Rest_Positions[12]);
    if (auto* lid = Zub_Part_Sprites[Eyelid_R]) lid->setPosition(Zub_Part_Rest_Positions[13]);

    if (auto* body = Zub_Part_Sprites[Body]) {
        const float b = Zub_Body_Scale();
        body->stopAllActions();
        // The resting body is slightly squashed, 0.1 lower than wide.
        body->runAction(engine::ScaleTo::create(0.1f, b, b - 0.1f));
        body->setRotation(0);
        if (Is_Shadow_Following) {
            Is_Shadow_Following = false;
            body->setAnchorPoint({0.5f, 0});
        }
    }
    for (int p : {Ground_Shadow, Face_Shadow, Face, Ear_L, Ear_R, Eye_White_L, Eye_White_R, Eyeball_L, Eyeball_R, Nose,
                  Lips, Eyelid_L, Eyelid_R})
        if (auto* part = Zub_Part_Sprites[std::size_t(p)]) part->setScale(1);

    zubframes::show(Zub_Part_Sprites[Lips],
                    Meter_Percentage(Meter::Love) < kSadMouthBelowLove ? "Zub_lips_sad_3.png" : "Zub_lips_happy_1.png");
    zubframes::show(Zub_Part_Sprites[Eyelid_L], "Zub_EyeAnim_0.png");
    zubframes::show(Zub_Part_Sprites[Eyelid_R], "Zub_EyeAnim_0.png");

    // From here blinking, breathing and the next trampoline jump are allowed again.
    Idle_Animation_On = true;
    Is_Tap_Hold_On = false;
    Is_Sick_Shown = false;
    Is_Rotate_Expression_On = false;
}

// Ends the roll alone, leaving expressions and flags other than the shadow's untouched.
void ZubPlayarea::Reset_Zub_AnchorPoint() {
    Is_Shadow_Following = false;
    auto* body = Zub_Part_Sprites[Body];
    auto* shadow = Zub_Part_Sprites[Ground_Shadow];
    if (!body) return;
    // The shadow goes right of the body by its width over 1.65: a width of 165 gives 100.
    if (shadow) shadow->setPosition(body->position() + engine::Vec2{shadow->contentSize().width / 1.65f, 0});
    body->setAnchorPoint({0.5f, 0});
}

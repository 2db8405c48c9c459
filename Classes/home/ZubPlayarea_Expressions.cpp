// Expressions of the pet: short animations of its parts with a sound, picked at random by a tap
// on the idle pet (which also pays tap coins while the window lasts) or started by care actions.
// Every expression that takes the pet over clears Idle_Animation_On; Reset_All_Expression gives
// it back.
#include "home/CoinRules.h"
#include "home/MeterSteps.h"
#include "home/ZubFrames.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include <engine/ActionInstant.h>
#include <engine/Audio.h>
#include <engine/CallFunc.h>
#include <engine/Clock.h>
#include <engine/Label.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>

#include <string>

using engine::FiniteTimeAction;
using engine::Vec2;
using zubframes::frames;
using zubframes::numbered;

namespace {

// The values index Zub_Part_Sprites, so their order is fixed: Mouth_Area reads the body and the
// face as plain 0 and 11. Zub_Part_Rest_Positions has no places for the two shines, so the
// eyelids, 14 and 15 here, find their rest at 12 and 13. The look-at-the-finger code makes that
// step of 2 with `part >= Eyelid_L`, which holds only while the eyelids come last.
enum Part {
    Body = 0, Ground_Shadow, Face_Shadow, Ear_L, Ear_R, Eyeball_L, Eyeball_R, Eye_White_L, Eye_White_R,
    Lips, Nose, Face, Shine_L, Shine_R, Eyelid_L, Eyelid_R
};
constexpr int kEyelashes = 3;
constexpr float W = 768;
constexpr float kResetTapWindowAfter = 600;
// The eyelashes are a worn item and not a part, so their rest position is kept here and not in
// Zub_Part_Rest_Positions.
const Vec2 kEyelashesRest{182, 181};

std::uint32_t random32() { return engine::Director::get().random().arc4random(); }
// Gives -1 or 1 with equal chance. An expression draws it once and uses it for body and shadow
// alike, so both go to the same side.
float randomSign() { return (random32() & 1u) ? 1.0f : -1.0f; }
void play(const char* sound) { engine::Director::get().audio().playEffect(sound); }

FiniteTimeAction* seq(std::initializer_list<FiniteTimeAction*> actions) { return engine::Sequence::create(actions); }
FiniteTimeAction* together(std::initializer_list<FiniteTimeAction*> actions) { return engine::Spawn::create(actions); }
FiniteTimeAction* wait(float t) { return engine::DelayTime::create(t); }
FiniteTimeAction* moveBy(float t, Vec2 d) { return engine::MoveBy::create(t, d); }
// Takes 2 * t in all, t for each way. Both moves are relative, so a bounce that is stopped
// half-way leaves its target off its place.
FiniteTimeAction* bounce(Vec2 d, float t) { return seq({moveBy(t, d), moveBy(t, -d)}); }
// The offset runs -d, 0, d, 0 in 0.4 s, so the target ends where it began and the shake can be
// repeated without drifting.
FiniteTimeAction* shake(float d) {
    return seq({moveBy(0.1f, {-d, 0}), moveBy(0.1f, {d, 0}), moveBy(0.1f, {d, 0}), moveBy(0.1f, {-d, 0})});
}
FiniteTimeAction* repeat(FiniteTimeAction* action, unsigned times) { return engine::Repeat::create(action, times); }
// Moves the target by an offset at once.
FiniteTimeAction* shiftBy(Vec2 d) {
    // The offset is captured by value, because the lambda runs when the sequence reaches it, after
    // shiftBy has returned.
    return engine::CallFuncN::create([d](engine::Node* node) { node->setPosition(node->position() + d); });
}

} // namespace

// --- Body scales of the jumps, from the scale the pet has at rest ----------------------------------

namespace {
// Only the height changes: with b = 1 the squash is 0.8, the normal height 0.9 and the stretch 1,
// while the width stays 1. The targets are absolute, so steps do not add up, and a body sequence
// has to end with normal() to leave the resting scale. Each call builds a new action.
struct Body_Scales {
    float b;
    FiniteTimeAction* squash(float t = 0.1f) const { return engine::ScaleTo::create(t, b, b - 0.2f); }
    FiniteTimeAction* normal(float t = 0.1f) const { return engine::ScaleTo::create(t, b, b - 0.1f); }
    FiniteTimeAction* stretch(float t = 0.1f) const { return engine::ScaleTo::create(t, b, b); }
};
} // namespace

// The delay has to cover the longest action of the expression that asks for it. Lip_Out_Expression
// takes back a pending request before it makes its own.
void ZubPlayarea::Request_Expression_Reset(float delay) { scheduleOnce(&ZubPlayarea::Reset_All_Expression, delay); }

// --- The tap on the pet -------------------------------------------------------------------------------

void ZubPlayarea::Random_Expression() {
    // A running expression has cleared the flag, so a tap during it neither pays coins nor starts
    // a second set of actions on the same parts.
    if (!Idle_Animation_On) return;

    // The count is compared before it is raised: from 0 and with a limit of 5, the taps that find
    // 0 to 5 are paid.
    if (Tap_Count <= Taps_For_Coins) {
        ++Tap_Count;
        Coin_Count = coins::Earned(Coin_Count, Generate_Int_Value(1, 3));
        if (Coin_Label) Coin_Label->setString(std::to_string(Coin_Count));
        // The new total is stored at once, before any of the reward's animation runs.
        zubstore::writeInt(zubkeys::Coins, Coin_Count);
        // The tap's love reward replaces the coin's own love step: +5 up to 60, nothing above. It
        // is stored at its end value, since the frame update reads love back from the store.
        const float love = Love_Value;
        // The reward is worked out from the love read before Update_Zub_Food, so nothing that call
        // does can enter it: a love of 40 gives 45 as the end of the animation and as the stored
        // value.
        const float rewarded = Tap_Love_Reward(love);
        Update_Zub_Food();
        play("borrowing any material.ogg");
        Show_Coin_Reward({384, 562});
        if (rewarded != love) {
            Animate_Meter(Meter::Love, love, rewarded, 0.1f);
            zubstore::writeInt(zubkeys::loveProgress(Zub_Number), int(rewarded));
        }
    } else if (!Is_Tap_Reset_Pending) {
        // The flag lets only the first unpaid tap start the wait of 600 s. Later taps still play
        // an expression but do not push the end of the wait further away.
        Is_Tap_Reset_Pending = true;
        scheduleOnce(&ZubPlayarea::Reset_Coins_For_Tap, kResetTapWindowAfter);
    }

    // Pairs an expression with the seconds after which the pet is given back.
    struct Pick {
        void (ZubPlayarea::*expression)();
        float resetAfter;
    };
    // An entry that stands here more than once is drawn more often: Zub_Jump_Main has 4 chances in
    // 15, Happy_Expression and Eye_Close_Lip_Out have 2 each and the other seven 1 each. The
    // delays are no shorter than the actions they wait for; Zub_Jump_Expression_5, for example,
    // runs exactly 1.0 s.
    static constexpr Pick kPicks[15] = {
        {&ZubPlayarea::Zub_Jump_Main, 1.0f},          {&ZubPlayarea::Lip_Out_Expression, 1.0f},
        {&ZubPlayarea::Happy_Expression, 1.0f},       {&ZubPlayarea::Zub_Jump_Expression_1, 1.6f},
        {&ZubPlayarea::Zub_Jump_Expression_2, 2.0f},  {&ZubPlayarea::Zub_Jump_Expression_3, 1.5f},
        {&ZubPlayarea::Zub_Jump_Main, 0.7f},          {&ZubPlayarea::Zub_Sliding_Expression, 2.0f},
        {&ZubPlayarea::Zub_Jump_Expression_4, 1.5f},  {&ZubPlayarea::Zub_Jump_Expression_5, 1.0f},
        {&ZubPlayarea::Eye_Close_Lip_Out, 1.5f},      {&ZubPlayarea::Zub_Jump_Main, 0.7f},
        {&ZubPlayarea::Zub_Jump_Main, 0.7f},          {&ZubPlayarea::Happy_Expression, 1.0f},
        {&ZubPlayarea::Eye_Close_Lip_Out, 1.5f},
    };
    // The divisor has to stay equal to the number of entries in kPicks.
    const Pick& pick = kPicks[random32() % 15];
    (this->*pick.expression)();
    // Asked for after the expression has started, so the longer reset that Lip_Out_Expression
    // requests for itself is already pending by then.
    Request_Expression_Reset(pick.resetAfter);
}

// --- Jumps ----------------------------------------------------------------------------------------

void ZubPlayarea::Zub_Jump_Main() {
    Idle_Animation_On = false;
    play("When removes tongue (2).ogg");
    auto& p = Zub_Part_Sprites;
    const float b = Zub_Body_Scale();
    // With b = 1 the scale goes through (1.1, 0.8) and (0.9, 1) to (1, 0.9), which is the same
    // resting scale that Body_Scales::normal gives.
    p[Body]->runAction(seq({engine::ScaleTo::create(0.1f, b + 0.1f, b - 0.2f), engine::ScaleTo::create(0.1f, b - 0.1f, b),
                            engine::ScaleTo::create(0.1f, b, b - 0.1f)}));
    for (int part : {Eye_White_L, Eye_White_R, Eyelid_L, Eyelid_R}) p[std::size_t(part)]->runAction(repeat(bounce({0, 5}, 0.05f), 2));
    // The eyeballs hop twice as high as the whites and lids in the same 0.2 s, so they visibly
    // move within the eyes.
    for (int part : {Eyeball_L, Eyeball_R}) p[std::size_t(part)]->runAction(repeat(bounce({0, 10}, 0.05f), 2));
    p[Lips]->runAction(frames(numbered("Zub_lips_no_eating_", {1, 2}), 0.1f, true, 2));
}

void ZubPlayarea::Zub_Jump_Expression_1() {
    Idle_Animation_On = false;
    play("When jumps on wall and come back.ogg");
    const float s = randomSign();
    const Body_Scales body{Zub_Body_Scale()};
    auto* jump = engine::JumpBy::create(0.3f, {s * W / 2, 250}, 150, 1);
    auto* turn = engine::RotateBy::create(0.3f, -s * 90);
    // The way back is the reverse of the same jump and turn, so offset and angle both add up to
    // zero and no rest position is needed. The whole sequence lasts 1.2 s, inside the 1.6 s that
    // Random_Expression allows it.
    Zub_Part_Sprites[Body]->runAction(seq({body.squash(), body.normal(), together({jump, turn}), body.squash(), body.normal(),
                                           together({jump->reverse(), turn->reverse()}), body.squash(), body.normal()}));
    // The shadow goes half as far as the body, 192 against 384, and shrinks to 0.3 while the pet
    // is up. Its first wait of 0.2 s matches the body's squash and normal before take-off.
    auto* slide = engine::MoveBy::create(0.3f, {s * W / 4, 0});
    Zub_Part_Sprites[Ground_Shadow]->runAction(
        seq({wait(0.2f), together({slide, engine::ScaleTo::create(0.3f, 0.3f)}), wait(0.2f),
             together({slide->reverse(), engine::ScaleTo::create(0.3f, 1)})}));
}

void ZubPlayarea::Zub_Jump_Expression_2() {
    Idle_Animation_On = false;
    play("hu hu huuuuu.ogg");
    const float s = randomSign();
    const Body_Scales body{Zub_Body_Scale()};
    const Vec2 rest = Zub_Part_Rest_Positions[Body];
    auto* turn = engine::RotateBy::create(0.3f, -s * 90);
    // The body jumps to the side of s and then sweeps across to the other one. With s = 1 and a
    // rest height of 300 it goes 384 to the right and then to x = -768, y = 550; with s = -1 the
    // sweep ends at x = 1152.
    const Vec2 offSide = s > 0 ? Vec2{-W, rest.y + 250} : Vec2{1.5f * W, rest.y + 250};
    // After the relative first jump the steps have absolute targets, so the last jump lands
    // exactly on rest wherever the first one ended. The turn is undone by its reverse during that
    // landing.
    Zub_Part_Sprites[Body]->runAction(
        seq({body.squash(), body.normal(), together({engine::JumpBy::create(0.3f, {s * W / 2, 250}, 150, 1), turn}),
             body.squash(), body.normal(), engine::MoveTo::create(0.2f, offSide),
             together({engine::JumpTo::create(0.3f, rest, 100, 1), turn->reverse()}), body.squash(), body.normal()}));
    // The moves add up to zero, 192 - 384 + 192, which brings the shadow back to its place. At
    // scale 0 it is invisible while it changes sides.
    Zub_Part_Sprites[Ground_Shadow]->runAction(
        seq({wait(0.2f), together({moveBy(0.3f, {s * W / 4, 0}), engine::ScaleTo::create(0.3f, 0)}),
             moveBy(0.5f, {-s * W / 2, 0}), together({moveBy(0.3f, {s * W / 4, 0}), engine::ScaleTo::create(0.3f, 1)})}));
    Zub_Part_Sprites[Lips]->runAction(seq({wait(0.5f), frames(numbered("Zub_lips_ooo_", {1, 2}), 0.05f),
                                           frames({"Zub_lips_ooo_2.png", "Zub_lips_ooo_1.png", "Zub_lips_happy_1.png"}, 0.05f)}));
}

void ZubPlayarea::Zub_Jump_Expression_3() {
    Idle_Animation_On = false;
    play("When jumps on wall and come back.ogg");
    const float s = randomSign();
    const Body_Scales body{Zub_Body_Scale()};
    auto* jump = engine::JumpBy::create(0.3f, {s * W / 3, 250}, 150, 1);
    // The stretch lasts as long as the jump, so the body is at full height at the top. It keeps
    // that height on the way back until the landing squash.
    Zub_Part_Sprites[Body]->runAction(
        seq({body.squash(), body.normal(), together({jump, body.stretch(0.3f)}), jump->reverse(), body.squash(), body.normal()}));
    auto* slide = engine::MoveBy::create(0.3f, {s * W / 4, 0});
    Zub_Part_Sprites[Ground_Shadow]->runAction(
        seq({wait(0.2f), together({slide, engine::ScaleTo::create(0.3f, 0.3f)}), wait(0.1f),
             together({slide->reverse(), engine::ScaleTo::create(0.3f, 1)})}));
    // The lids close in one frame, are pressed to 0.9 of their height for the flight, then open
    // through the frames 4 to 0. This takes 1.1 s, a little longer than the body's 1.0 s, and
    // still fits the reset after 1.5 s.
    for (int lid : {Eyelid_L, Eyelid_R})
        Zub_Part_Sprites[std::size_t(lid)]->runAction(
            seq({frames({"Zub_EyeAnim_5.png"}, 0.05f), engine::ScaleTo::create(0.1f, 1, 0.9f), wait(0.6f),
                 engine::ScaleTo::create(0.1f, 1), frames(numbered("Zub_EyeAnim_", {4, 3, 2, 1, 0}), 0.05f)}));
    // The whites shrink by the same factor and for the same time as the lids over them, so the two
    // keep matching in size.
    for (int white : {Eye_White_L, Eye_White_R})
        Zub_Part_Sprites[std::size_t(white)]->runAction(
            seq({engine::ScaleTo::create(0.1f, 1, 0.9f), wait(0.6f), engine::ScaleTo::create(0.1f, 1)}));
    Zub_Part_Sprites[Lips]->runAction(seq({frames(numbered("Zub_lips_ooo_", {1, 2}), 0.05f), wait(0.5f),
                                           frames({"Zub_lips_ooo_2.png", "Zub_lips_ooo_1.png", "Zub_lips_happy_1.png"}, 0.05f)}));
}

void ZubPlayarea::Zub_Jump_Expression_4() {
    Idle_Animation_On = false;
    play("hu hooo.ogg");
    const Body_Scales body{Zub_Body_Scale()};
    // The jump's target is the rest position itself, so the pet hops straight up by 200 and lands
    // where it stood. Being absolute, the target also removes any small offset the body had.
    Zub_Part_Sprites[Body]->runAction(
        seq({body.squash(), together({body.stretch(), engine::JumpTo::create(0.7f, Zub_Part_Rest_Positions[Body], 200, 1)}),
             body.squash(), wait(0.1f), body.normal()}));
    Zub_Part_Sprites[Lips]->runAction(seq({wait(0.2f), frames(numbered("Zub_lips_ooo_", {1, 2, 2, 1}), 0.15f, true)}));
    // The wait of 0.1 s covers the body's squash, and the two halves of 0.35 s make up the jump's
    // 0.7 s, so the shadow is smallest at the top.
    Zub_Part_Sprites[Ground_Shadow]->runAction(
        seq({wait(0.1f), engine::ScaleTo::create(0.35f, 0.45f), engine::ScaleTo::create(0.35f, 1)}));
}

void ZubPlayarea::Zub_Jump_Expression_5() {
    Idle_Animation_On = false;
    play("hmmm uhh.ogg");
    // Two random bits give four equally likely flights: 0 and 1 leave and return on the same side,
    // 2 and 3 leave on one side and come back from the other.
    const unsigned k = random32() & 3u;
    const Body_Scales body{Zub_Body_Scale()};
    const Vec2 rest = Zub_Part_Rest_Positions[Body];
    const float high = rest.y + 150;

    FiniteTimeAction* flight = nullptr;
    FiniteTimeAction* shadow = nullptr;
    if (k < 2) {
        // A relative jump that also rises by y0 + 150: the pet leaves the top of the screen.
        const float dx = k == 0 ? 1.5f * W : -W;
        // The reverse of the relative jump brings the body back to its start without using rest.
        // The shadow below gets the same dx and the same times.
        auto* jump = engine::JumpBy::create(0.3f, {dx, high}, 200, 1);
        flight = seq({jump, jump->reverse()});
        auto* slide = engine::MoveBy::create(0.3f, {dx, 0});
        shadow = seq({slide, slide->reverse()});
    } else {
        // For k = 2 the pet leaves to x = 1152 and comes back from x = -768; k = 3 is the mirror
        // image, with dir turning the shadow's moves round as well.
        const float out = k == 2 ? 1.5f * W : -W;
        const float back = k == 2 ? -W : 1.5f * W;
        const float dir = k == 2 ? 1.0f : -1.0f;
        // Place takes no time, so this flight lasts 0.6 s like the one in the other branch, and
        // the common steps below fit both.
        flight = seq({engine::JumpTo::create(0.3f, {out, high}, 200, 1), engine::Place::create({back, high}),
                      engine::JumpTo::create(0.3f, rest, 200, 1)});
        // The three offsets add up to zero: for k = 2 they are 768, then -1152 at once, then 384.
        // A change to one of them has to be balanced in the others, or the shadow is left beside
        // the pet.
        shadow = seq({moveBy(0.3f, {dir * W, 0}), shiftBy({-dir * 1.5f * W, 0}), moveBy(0.3f, {dir * 0.5f * W, 0})});
    }
    Zub_Part_Sprites[Body]->runAction(seq({body.squash(), body.stretch(), flight, body.squash(), body.normal()}));
    // The wait of 0.2 s lets the body's squash and stretch finish before the shadow sets off with
    // the flight.
    Zub_Part_Sprites[Ground_Shadow]->runAction(seq({wait(0.2f), shadow}));
    Zub_Part_Sprites[Lips]->runAction(seq({frames({"Zub_lips_happy_3.png", "Zub_lips_happy_3.png"}, 0.05f), wait(0.7f),
                                           frames({"Zub_lips_happy_1.png", "Zub_lips_happy_1.png"}, 0.05f)}));
}

// The roll turns the body about its centre; its last step puts the anchor back.
void ZubPlayarea::Zub_Sliding_Expression() {
    Idle_Animation_On = false;
    play("Rolling and coming.ogg");
    const float s = randomSign();
    const Vec2 rest = Zub_Part_Rest_Positions[Body];
    const Vec2 away = s > 0 ? Vec2{1.5f * W, rest.y} : Vec2{-W, rest.y};
    const Vec2 opposite = s > 0 ? Vec2{-W, rest.y} : Vec2{1.5f * W, rest.y};
    auto* body = Zub_Part_Sprites[Body];
    // Has to come before the turn starts. If the sequence below is stopped early, its last step is
    // skipped and the anchor stays in the centre until Reset_Zub_AnchorPoint is called.
    body->setAnchorPoint({0.5f, 0.5f});
    // The body rolls out on the side of s, is set down unseen on the opposite side and rolls on in
    // the same direction. Two full turns leave the angle as it was, and the 1.8 s fit the reset
    // after 2.0 s.
    body->runAction(seq({together({engine::MoveTo::create(0.9f, away), engine::RotateBy::create(0.9f, s * 360)}),
                         engine::Place::create(opposite),
                         together({engine::MoveTo::create(0.9f, rest), engine::RotateBy::create(0.9f, s * 360)}),
                         engine::CallFunc::create(this, &ZubPlayarea::Reset_Zub_AnchorPoint)}));
    Zub_Part_Sprites[Lips]->runAction(seq({frames({"Zub_lips_happy_3.png", "Zub_lips_happy_3.png"}, 0.05f), wait(1.6f),
                                           frames({"Zub_lips_happy_1.png", "Zub_lips_happy_1.png"}, 0.05f)}));
    // Unlike in the jumps, no action is started on the ground shadow; this flag is all that the
    // roll sets for it.
    Is_Shadow_Following = true;
}

// --- Faces ----------------------------------------------------------------------------------------

void ZubPlayarea::Happy_Expression() {
    Idle_Animation_On = false;
    play("aahhh.ogg");
    auto& p = Zub_Part_Sprites;
    p[Lips]->runAction(seq({frames(numbered("Zub_lips_happy_", {1, 2, 3, 4, 5}), 0.03f), wait(0.4f),
                            frames({"Zub_lips_happy_1.png", "Zub_lips_happy_1.png"}, 0.1f)}));
    p[Face]->runAction(seq({engine::ScaleTo::create(0.3f, 1.05f, 1.02f), engine::ScaleTo::create(0.3f, 1)}));
    p[Ear_L]->runAction(bounce({-5, 5}, 0.3f));
    p[Ear_R]->runAction(bounce({5, 5}, 0.3f));
    // Up in 0.3 s and down in 0.5 s, the same distance both ways. These 0.8 s are the longest part
    // of the expression and stay below its reset after 1.0 s.
    for (int part : {Eyeball_L, Eyeball_R, Eye_White_L, Eye_White_R, Eyelid_L, Eyelid_R})
        p[std::size_t(part)]->runAction(seq({moveBy(0.3f, {0, 5}), moveBy(0.5f, {0, -5})}));
    p[Nose]->runAction(seq({moveBy(0.3f, {0, 10}), moveBy(0.5f, {0, -10})}));
    // Runs beside the move started above: one changes the scale and the other the position, so
    // they do not disturb each other.
    for (int part : {Eyeball_L, Eyeball_R})
        p[std::size_t(part)]->runAction(seq({engine::ScaleTo::create(0.3f, 1.02f), engine::ScaleTo::create(0.3f, 1)}));
}

void ZubPlayarea::Eye_Close_Lip_Out() {
    Idle_Animation_On = false;
    play("o ohh.ogg");
    const Body_Scales body{Zub_Body_Scale()};
    Zub_Part_Sprites[Body]->runAction(seq({body.squash(0.2f), body.normal(0.2f)}));
    // Only one eye winks, the left or the right with equal chance.
    auto* lid = Zub_Part_Sprites[(random32() & 1u) ? Eyelid_R : Eyelid_L];
    // The closing frames 0 to 5 are played backwards to open, so the lid ends on the frame it
    // started from, after 0.62 s.
    lid->runAction(seq({frames(numbered("Zub_EyeAnim_", {0, 1, 2, 3, 4, 5}), 0.01f), wait(0.5f),
                        frames(numbered("Zub_EyeAnim_", {5, 4, 3, 2, 1, 0}), 0.01f)}));
    Zub_Part_Sprites[Lips]->runAction(frames(numbered("Zub_lips_no_eating_", {1, 2}), 0.15f, true, 3));
}

// The refusal keeps its pet for 1.5 s, whoever asked for a shorter reset.
void ZubPlayarea::Lip_Out_Expression() {
    Idle_Animation_On = false;
    play("When removes tongue.ogg");
    auto& p = Zub_Part_Sprites;
    p[Lips]->runAction(frames(numbered("Zub_lips_no_eating_", {1, 2}), 0.15f, true, 3));
    // The lips carry three actions at once, on picture, scale and position (the shake below). No
    // two of them write the same property, so they can overlap.
    p[Lips]->runAction(repeat(seq({engine::ScaleTo::create(0.3f, 1.05f), engine::ScaleTo::create(0.3f, 1)}), 2));
    // Face and ears shake by 5 and the features below by 10, all for 1.2 s and in step, so the
    // features seem to slide over the head. Each part gets a shake of its own, as a running action
    // belongs to one target.
    for (int part : {Face, Face_Shadow, Ear_L, Ear_R}) p[std::size_t(part)]->runAction(repeat(shake(5), 3));
    for (int part : {Eyeball_L, Eyeball_R, Eye_White_L, Eye_White_R, Eyelid_L, Eyelid_R, Nose, Lips})
        p[std::size_t(part)]->runAction(repeat(shake(10), 3));
    for (int lid : {Eyelid_L, Eyelid_R})
        p[std::size_t(lid)]->runAction(seq({frames(numbered("Zub_EyeAnim_", {3, 4, 5}), 0.01f), wait(0.9f),
                                            frames(numbered("Zub_EyeAnim_", {3, 2, 1, 0}), 0.01f)}));
    // A reset still pending from before would cut the refusal short. It is dropped first, and the
    // 1.5 s leave room for the 1.2 s of shaking.
    unschedule(&ZubPlayarea::Reset_All_Expression);
    Request_Expression_Reset(1.5f);
}

// A bite while the pet is not yet well fed earns a star step first.
void ZubPlayarea::Eating_Expression() {
    // Food_Drop calls this before Do_Food_Progress raises the bar, so the food value from before
    // the bite decides: a bite that lifts the bar from 85 to 95 still earns the step.
    if (Meter_Percentage(Meter::Food) < 90) Update_Zub_Level();
    Is_Mouth_Open = false;
    Idle_Animation_On = false;
    Zub_Part_Sprites[Lips]->runAction(frames(numbered("Zub_lips_happy_", {1, 2, 3, 3, 2, 1}), 0.04f, false, 2));
    // Exactly the length of the chewing: 6 frames of 0.04 s, played twice. A change to the frames
    // above has to change this too.
    Request_Expression_Reset(0.48f);
}

// Leaves Idle_Animation_On alone and asks for no reset. Is_Mouth_Open stays set until the mouth
// closes or the food is dropped, where Food_Drop uses it to choose between a refusal and a silent
// return of the plate.
void ZubPlayarea::Mouth_Open_Expression() {
    Is_Mouth_Open = true;
    Zub_Part_Sprites[Lips]->runAction(frames(numbered("Zub_lips_happy_", {1, 2, 3, 4, 5}), 0.05f));
}

void ZubPlayarea::Mouth_Close_Expression() {
    Is_Mouth_Open = false;
    Zub_Part_Sprites[Lips]->runAction(frames(numbered("Zub_lips_happy_", {5, 4, 3, 2, 1}), 0.05f));
}

// The endless squeeze was started second, so it sets the body's scale last in every frame.
void ZubPlayarea::Tap_And_Hold_Expression() {
    Idle_Animation_On = false;
    Is_Tap_Hold_On = true;
    auto* body = Zub_Part_Sprites[Body];
    // Both scales are read before any action starts, as the middle of the squeeze. From (1, 0.9)
    // the endless part swings between (1.04, 0.86) and (0.97, 0.93).
    const float sx = body->scaleX();
    const float sy = body->scaleY();
    body->runAction(engine::ScaleTo::create(0.1f, sx + 0.01f, sy - 0.01f));
    for (int lid : {Eyelid_L, Eyelid_R})
        Zub_Part_Sprites[std::size_t(lid)]->runAction(engine::RepeatForever::create(
            frames({"Zub_EyeAnim_5.png", "Zub_EyeAnim_6.png"}, 0.5f)));
    body->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, sx + 0.04f, sy - 0.04f), engine::ScaleTo::create(0.2f, sx - 0.03f, sy + 0.03f)})));
    Zub_Part_Sprites[Lips]->runAction(frames(numbered("Zub_lips_happy_", {1, 2, 3}), 0.05f));
}

// The lids and lips run without end and no reset is requested here, so the sick look lasts until
// other code stops these actions.
void ZubPlayarea::ThermoMeterExpression() {
    Idle_Animation_On = false;
    Is_Sick_Shown = true;
    for (int lid : {Eyelid_L, Eyelid_R})
        Zub_Part_Sprites[std::size_t(lid)]->runAction(engine::RepeatForever::create(
            frames(numbered("Zub_EyeAnim_", {2, 3, 4, 3, 2}), 0.2f)));
    Zub_Part_Sprites[Lips]->runAction(
        engine::RepeatForever::create(frames({"Zub_thrmo_2.png", "Zub_thrmo_1.png", "Zub_thrmo_2.png"}, 0.2f)));
}

void ZubPlayarea::Hungry_Expression() {
    // A part counts as idle when it exists and runs no action. That makes repeated calls harmless:
    // a wobble already running is not started again, and a part busy with another expression is
    // left alone.
    auto idle = [](engine::Node* part) { return part && part->numberOfRunningActions() == 0; };
    auto& p = Zub_Part_Sprites;
    if (idle(p[Eyeball_L])) {
        // A turn and its reverse cancel out, so the endless wobble does not drift. The right
        // eyeball gets -5 and turns the opposite way.
        auto* turn = engine::RotateBy::create(0.1f, 5);
        p[Eyeball_L]->runAction(engine::RepeatForever::create(engine::Sequence::create({turn, turn->reverse()})));
    }
    if (idle(p[Eyeball_R])) {
        auto* turn = engine::RotateBy::create(0.1f, -5);
        p[Eyeball_R]->runAction(engine::RepeatForever::create(engine::Sequence::create({turn, turn->reverse()})));
    }
    if (idle(p[Lips]))
        p[Lips]->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.2f, 1.1f, 1), engine::ScaleTo::create(0.2f, 1)})));
}

// --- Look at the finger ---------------------------------------------------------------------------

void ZubPlayarea::StartRotateExpression() {
    // Only an idle, waking pet looks at the finger; otherwise these positions would clash with the
    // moves of a running expression.
    if (!Idle_Animation_On || Is_Sleeping) return;
    Is_Rotate_Expression_On = true;
    const Vec2 t = Touch_Point;
    // Moves a part from its rest towards the finger by a fraction of the distance. It starts from
    // rest and not from the current position, so calls during one drag do not add up: rest x 100,
    // finger x 300 and factor 0.02 give 104.
    auto follow = [&](int part, float factor) {
        if (auto* node = Zub_Part_Sprites[std::size_t(part)]) {
            const Vec2 rest = Zub_Part_Rest_Positions[std::size_t(part >= Eyelid_L ? part - 2 : part)];
            node->setPosition(rest + (t - rest) * factor);
        }
    };
    // Both eyeballs measure the finger from one common point, so they shift by the same amount and
    // do not squint: a finger 250 to the right of it moves each by 10.
    for (int eye : {Eyeball_L, Eyeball_R}) {
        const Vec2 rest = Zub_Part_Rest_Positions[std::size_t(eye)];
        Zub_Part_Sprites[std::size_t(eye)]->setPosition(rest + (t - Vec2{284, 312}) * 0.04f);
    }
    // The factors grow from the ears and shadow over the face to the eyes, nose and lips, and the
    // eyeballs move most. The difference makes the head seem to turn.
    for (int part : {Ear_L, Ear_R, Ground_Shadow}) follow(part, 0.005f);
    for (int part : {Face, Face_Shadow}) follow(part, 0.01f);
    for (int part : {Eye_White_L, Eye_White_R, Eyelid_L, Eyelid_R, Nose, Lips}) follow(part, 0.02f);
    // The lashes may not be worn, so slot and visibility are checked. They use the factor of the
    // whites and lids to stay on the eyes.
    if (auto* lashes = Worn_Item_Sprites[kEyelashes]; lashes && lashes->isVisible())
        lashes->setPosition(kEyelashesRest + (t - kEyelashesRest) * 0.02f);
}

void ZubPlayarea::StopRotateExpression() {
    if (!Idle_Animation_On || Is_Sleeping) return;
    Is_Rotate_Expression_On = false;
    // Ends an endless wobble from Hungry_Expression too, which can start it again because the
    // eyeballs are then without actions.
    for (int eye : {Eyeball_L, Eyeball_R}) Zub_Part_Sprites[std::size_t(eye)]->stopAllActions();
    // Covers the parts that StartRotateExpression moves and uses the same index step for the
    // eyelids. A part added there has to be added here, or it stays displaced.
    for (int part : {Eyeball_L, Eyeball_R, Ear_L, Ear_R, Face, Nose, Lips, Eye_White_L, Eye_White_R, Face_Shadow,
                     Ground_Shadow, Eyelid_L, Eyelid_R})
        if (auto* node = Zub_Part_Sprites[std::size_t(part)])
            node->setPosition(Zub_Part_Rest_Positions[std::size_t(part >= Eyelid_L ? part - 2 : part)]);
    if (auto* lashes = Worn_Item_Sprites[kEyelashes]; lashes && lashes->isVisible()) lashes->setPosition(kEyelashesRest);
}

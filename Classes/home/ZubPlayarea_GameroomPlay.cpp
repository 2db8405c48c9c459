// The game room's three activities, one shown at a time with two arrows: the wool ball kicked
// about in its physics world (a kick on the pet pays a reward), the skipping rope that sweeps
// under the pet until it catches it, and the trampoline, on which more taps make higher jumps.
// Playing costs energy and food and gives love and, two times in five, a star step.
#include "home/CoinRules.h"
#include "home/GameroomUnlocks.h"
#include "home/ZubFrames.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include <engine/ActionInstant.h>
#include <engine/Audio.h>
#include <engine/CallFunc.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/MoveActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>

#include <algorithm>

using engine::FiniteTimeAction;

namespace {

// Indexes into Zub_Part_Sprites and Zub_Part_Rest_Positions.
enum Part { Body = 0, Ground_Shadow = 1, Lips = 9 };
// Counted from 1, as in the picture file names; Gameroom_Unlocked is indexed by the number minus
// 1.
enum Activity { Ball = 1, Rope = 2, Trampoline = 3 };
constexpr int kActivities = gameroom::kActivityCount;
constexpr float kFirstSwing = 1.2f;
constexpr float kRopeX = 378.110596f;
constexpr float kRopeTopY = 700;
constexpr float kCaughtBelow = 10;
// Love above this earns no kick reward.
constexpr float kKickLoveUpTo = 95;
constexpr float kKickLove = 5;
constexpr float kKickTorque = 30;
constexpr float kKickForce = 2000;
constexpr float kKickSpin = 10;
constexpr float kJumpSeconds = 0.5f;
constexpr float kResetAfterJump = 0.6f;
constexpr float kRopeJumpHeight = 100;
// One height for each count of taps from 1 to 4.
constexpr float kJumpHeights[] = {100, 150, 200, 250};

void play(const char* sound) { engine::Director::get().audio().playEffect(sound); }

FiniteTimeAction* seq(std::initializer_list<FiniteTimeAction*> actions) { return engine::Sequence::create(actions); }
FiniteTimeAction* call(std::function<void()> fn) { return engine::CallFunc::create(std::move(fn)); }

} // namespace

// --- Paging and starting --------------------------------------------------------------------------

void ZubPlayarea::Next_Button_Action_Gameroom(engine::Ref*) { Page_Gameroom_Activity(+1); }
void ZubPlayarea::Prev_Button_Action_Gameroom(engine::Ref*) { Page_Gameroom_Activity(-1); }

// The level-up and the load both open what the pet's level has reached; the lock goes from the
// activity on show.
void ZubPlayarea::Unlock_Gameroom_Activities() {
    // Activities are opened here and not closed again, so a call with a lower level leaves earlier
    // unlocks in place.
    for (int activity = 1; activity <= kActivities; ++activity) {
        if (!gameroom::Is_Open_At(activity, Zub_Level)) continue;
        Gameroom_Unlocked[std::size_t(activity - 1)] = true;
        if (activity == Gameroom_Activity && Gameroom_Lock_Sprite) Gameroom_Lock_Sprite->setVisible(false);
    }
}

void ZubPlayarea::Page_Gameroom_Activity(int direction) {
    play("NEXT PREV BTW.ogg");
    // C++ keeps the sign of the left operand in a remainder, hence the added kActivities. With
    // three activities, going back from 1 gives -1, then 2, then activity 3; going on from 3 gives
    // 0, then activity 1.
    Gameroom_Activity = ((Gameroom_Activity - 1 + direction) % kActivities + kActivities) % kActivities + 1;
    const int shown = Gameroom_Activity;
    if (Gameroom_Picture) Gameroom_Picture->setImage(engine::format("Zub_Game_GameRoom_%d.png", shown));
    if (Gameroom_Lock_Sprite) Gameroom_Lock_Sprite->setVisible(!Gameroom_Unlocked[std::size_t(shown - 1)]);
    if (Gameroom_Lock_Label) Gameroom_Lock_Label->setString(gameroom::Lock_Label(shown));

    // Paging just switches off the activities that aren't on show; the one on show waits for
    // Gameroom_Start_Activity.
    if (shown != Ball) {
        Is_Ball_Game_On = false;
        if (auto* ball = childByTag(kBallTag)) ball->setVisible(false);
    }
    if (shown != Rope) {
        Is_Rope_Game_On = false;
        if (Rope_Sprite) {
            Rope_Sprite->setVisible(false);
            // The swing must be stopped before the rope is put home, or its move would pull the
            // rope away again.
            Rope_Sprite->stopAllActions();
            Rope_Sprite->setPosition(Rope_Home);
            setRopeDown();
        }
        Rope_Swing_Time = kFirstSwing;
    }
    if (shown != Trampoline) {
        Is_Jump_Game_On = false;
        if (Trampoline_Sprite) Trampoline_Sprite->setVisible(false);
    }
    // The ball and every jump leave this false, and the trampoline ignores taps as jumps while it
    // is, so paging has to restore it.
    Idle_Animation_On = true;
}

// Doesn't look at Gameroom_Unlocked, so a caller has to settle that first. Numbers outside the
// three activities do nothing.
void ZubPlayarea::Gameroom_Start_Activity(int activity) {
    switch (activity) {
    case Ball:
        Is_Ball_Game_On = true;
        Idle_Animation_On = false;
        if (auto* ball = childByTag(kBallTag)) ball->setVisible(true);
        break;
    case Rope:
        Is_Rope_Game_On = true;
        if (Rope_Sprite) Rope_Sprite->setVisible(true);
        break;
    case Trampoline:
        Is_Jump_Game_On = true;
        if (Trampoline_Sprite) Trampoline_Sprite->setVisible(true);
        break;
    default: break;
    }
}

void ZubPlayarea::Maybe_Update_Zub_Level() {
    if (Generate_Int_Value(1, 5) <= 2) Update_Zub_Level();
}

// --- The ball ---------------------------------------------------------------------------------------

void ZubPlayarea::Gameroom_Kick_Ball(bool petReacts) {
    // The final true wakes a sleeping body, which Box2D would otherwise leave unmoved. The force
    // acts at the centre of mass and so lifts without turning; the spin comes from the random
    // torque and the angular impulse.
    if (Ball_Body) {
        Ball_Body->ApplyTorque(Generate_Float_Value(-int(kKickTorque), int(kKickTorque)), true);
        Ball_Body->ApplyForce({0, kKickForce}, Ball_Body->GetWorldCenter(), true);
        Ball_Body->ApplyAngularImpulse(kKickSpin, true);
    }
    if (!petReacts) return;

    Ohh_Expression_Rope_Game();
    Do_Coin_Animation();
    // Decided before Update_Zub_Love can change the meter, so a kick that starts at exactly 95
    // still earns the reward.
    const bool loveReward = Meter_Percentage(Meter::Love) <= kKickLoveUpTo;
    Coin_Count = coins::Earned(Coin_Count, Generate_Int_Value(1, 5));
    if (Coin_Label) Coin_Label->setString(engine::format("%d", Coin_Count));
    zubstore::writeInt(zubkeys::Coins, Coin_Count);
    Update_Zub_Love();
    Update_Zub_Energy();
    // The +5 comes last, so the love stored (which the frame update reads back) keeps it.
    if (loveReward) {
        // Read again because the updates above may have moved it. If love now stands at 97, the
        // cap makes the result 100 rather than 102.
        const float love = Meter_Percentage(Meter::Love);
        const float rewarded = std::min(100.0f, love + kKickLove);
        Animate_Meter(Meter::Love, love, rewarded, 0.1f);
        // The stored value drops the fraction while Love_Value keeps it: 77.6 is stored as 77.
        zubstore::writeInt(zubkeys::loveProgress(Zub_Number), int(rewarded));
        Love_Value = rewarded;
    }
    Maybe_Update_Zub_Level();
}

// --- The rope ------------------------------------------------------------------------------------------

void ZubPlayarea::restartRope(float) { schedule(&ZubPlayarea::Start_Rope_Game, 0.0f); }

// Z 0 puts the rope behind the pet for the upward half of a swing; setRopeUp brings it in front
// for the sweep down.
void ZubPlayarea::setRopeDown() {
    if (Rope_Sprite) reorderChild(Rope_Sprite, 0);
}

void ZubPlayarea::setRopeUp() {
    auto* body = Zub_Part_Sprites[Body];
    if (Rope_Sprite && body) reorderChild(Rope_Sprite, body->zOrder() + 1);
}

void ZubPlayarea::Start_Rope_Game(float) {
    // Scheduled with interval 0, this runs every frame, and the check on running actions lets a
    // new swing begin once the last has finished.
    if (!Rope_Sprite || Rope_Sprite->numberOfRunningActions() > 0) return;
    const float t = Rope_Swing_Time;
    // From the tenth swing on the sweep to the pet's feet takes a random time below a second.
    const bool fast = double(t) <= 0.3 + 1e-6;
    const float restY = Zub_Part_Rest_Positions[Body].y;
    // The random time is drawn here, when the swing is put together, so it is fixed before the
    // rope starts to rise.
    Rope_Sprite->runAction(seq({
        call([this] { setRopeDown(); }),
        engine::Spawn::create({engine::MoveTo::create(fast ? 0.5f : t, {kRopeX, kRopeTopY}), engine::ScaleTo::create(0.5f, 0.8f)}),
        call([this] { setRopeUp(); }),
        engine::Spawn::create({engine::MoveTo::create(fast ? Generate_Float_Value(0, 1) : t, {kRopeX, restY}),
                               engine::ScaleTo::create(0.5f, 1.1f)}),
    }));
    // The time runs on below zero in a long game; that has no effect, since fast swings don't use
    // it.
    Rope_Swing_Time = float(double(t) - 0.1);
    // A catch unschedules this check, so each swing schedules it again.
    schedule(&ZubPlayarea::Check_Rope_Game_Collision, 0.0f);
}

// The rope caught the pet on the ground as it swept past its feet: start over in two seconds.
void ZubPlayarea::Check_Rope_Game_Collision(float) {
    auto* body = Zub_Part_Sprites[Body];
    if (!Rope_Sprite || !body) return;
    const float restY = Zub_Part_Rest_Positions[Body].y;
    // A catch needs both the rope and the pet less than 10 above the pet's rest height. With rest
    // at 300, a rope at 305 catches a pet at 300 but misses one that has jumped to 310.
    if (Rope_Sprite->positionY() >= restY + kCaughtBelow || body->positionY() >= restY + kCaughtBelow) return;
    Rope_Swing_Time = kFirstSwing;
    unschedule(&ZubPlayarea::Check_Rope_Game_Collision);
    // Without this the next frame would find the rope with no running action and start a swing at
    // once, cutting out the two second pause.
    unschedule(&ZubPlayarea::Start_Rope_Game);
    scheduleOnce(&ZubPlayarea::restartRope, 2.0f);
    Rope_Sprite->stopAllActions();
    // One above the catch limit, so the check doesn't count a second catch before the rope has
    // moved again.
    Rope_Sprite->setPosition(Rope_Home.x, restY + kCaughtBelow + 1);
}

// Moves the pet and settles the rewards and costs; the rope isn't touched, and whether the jump
// clears it is left to Check_Rope_Game_Collision.
void ZubPlayarea::Gameroom_Rope_Jump() {
    Maybe_Update_Zub_Level();
    play("Jumping Rope.ogg");
    Update_Zub_Love();
    Update_Zub_Energy();
    Update_Zub_Food();
    Ohh_Expression_Rope_Game();
    Request_Expression_Reset(kResetAfterJump);
}

// --- The trampoline -----------------------------------------------------------------------------------

// Taps while the pet is in the air only count toward the next, higher jump.
void ZubPlayarea::Gameroom_Trampoline_Jump() {
    // Each jump uses up one counted tap. From 0, a tap on the ground counts 1, jumps 100 and
    // returns to 0; two taps in the air make 2, so the next ground tap makes 3, jumps 200 and
    // leaves 2. At Jump_Limit further taps aren't counted, and a jump then updates love alone.
    if (Jump_Count < Jump_Limit) {
        ++Jump_Count;
        if (!Idle_Animation_On) return;
        play("Jump.ogg");
        Maybe_Update_Zub_Level();
        Update_Zub_Love();
        Update_Zub_Energy();
        Update_Zub_Food();
    } else {
        if (!Idle_Animation_On) return;
        Update_Zub_Love();
    }
    Ohh_Expression_Jump_Game(Jump_Count);
}

// --- The pet's jumps ------------------------------------------------------------------------------------

void ZubPlayarea::Run_Activity_Jump(float height) {
    // Marks the pet as busy, which is what keeps trampoline taps from starting a second jump.
    Idle_Animation_On = false;
    const float s = Zub_Body_Scale();
    if (auto* lips = Zub_Part_Sprites[Lips])
        lips->runAction(seq({engine::DelayTime::create(0.1f),
                             zubframes::frames(zubframes::numbered("Zub_lips_ooo_", {1, 2, 2, 1}), 0.1f, true)}));
    if (auto* body = Zub_Part_Sprites[Body]) {
        // An earlier move or idle action would fight the jump. JumpTo ends at the rest position,
        // so the pet lands in place even if it was stopped in mid-air.
        body->stopAllActions();
        body->runAction(seq({engine::ScaleTo::create(0.05f, s, s - 0.2f), engine::ScaleTo::create(0.05f, s, s),
                             engine::JumpTo::create(kJumpSeconds, Zub_Part_Rest_Positions[Body], height, 1),
                             engine::ScaleTo::create(0.05f, s, s - 0.2f), engine::ScaleTo::create(0.05f, s, s - 0.1f)}));
    }
    if (auto* shadow = Zub_Part_Sprites[Ground_Shadow])
        shadow->runAction(seq({engine::ScaleTo::create(0.3f, 0.1f), engine::ScaleTo::create(0.3f, 1)}));
}

void ZubPlayarea::Ohh_Expression_Rope_Game() { Run_Activity_Jump(kRopeJumpHeight); }

void ZubPlayarea::Ohh_Expression_Jump_Game(int taps) {
    // With any other count the height of the previous jump is used again.
    if (taps >= 1 && taps <= 4) Jump_Height = int(kJumpHeights[taps - 1]);
    Run_Activity_Jump(float(Jump_Height));
    // The bounce is one retained animation: stopped before it runs again.
    if (Trampoline_Sprite && Trampoline_Bounce)
        Trampoline_Sprite->runAction(seq({engine::DelayTime::create(0.2f), call([this] {
                                              // Checked again because this runs 0.2 seconds after
                                              // the jump was started.
                                              if (!Trampoline_Sprite || !Trampoline_Bounce) return;
                                              Trampoline_Sprite->stopAction(Trampoline_Bounce.get());
                                              Trampoline_Sprite->runAction(Trampoline_Bounce.get());
                                          })}));
    Request_Expression_Reset(kResetAfterJump);
    // Takes off the tap this jump has used, keeping those saved up in the air.
    --Jump_Count;
}

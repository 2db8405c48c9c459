// The frame of play: the world step, sliding baskets, goals, the clock and the bird, the voices
// and the scenery that moves.
#include "minigames/Basketball/Basketball1.h"
#include "minigames/Physics/Draws.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Animate.h>
#include <engine/Animation.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace ph = engine::physics;
using basketball::kBaskets;

namespace {

engine::Audio& audio() { return engine::Director::get().audio(); }
using physicsgames::Draw32;
using physicsgames::Unit_Draw_Closed;
// Compares upright bounding boxes, not outlines, so the corners of a round ball's box count as a
// touch. A null node meets nothing.
bool meets(const engine::Node* a, const engine::Node* b) { return a && b && a->boundingBox().intersects(b->boundingBox()); }

constexpr int kNetShakeTag = 7001;

} // namespace

// The order matters: bodies move first, then their sprites follow, and only then do the tests
// compare sprite boxes, so they see this frame's positions. Velocities set by Slide_Baskets take
// effect in the next step.
void Basketball1::update(float dt) {
    Physics_World.step(dt, 8, 3);
    ph::followAll(Physics_World.get());
    Remove_Balls_Below_Screen();
    Slide_Baskets();
    Test_Goals();
    Test_Clock_And_Bird();
    Shake_Net_On_Rim_Contacts();
}

void Basketball1::Slide_Baskets() {
    for (int k = 0; k < basketball::kBasketCount; ++k) {
        b2Body* left = Rim_Bodies[2 * k];
        b2Body* right = Rim_Bodies[2 * k + 1];
        float vx = 0;
        if (Basket_Moving[k])
            vx = basketball::Basket_Velocity_X(ph::pointsOf(left).x, ph::pointsOf(right).x, kBaskets[k].speed,
                                               left->GetLinearVelocity().x);
        // Both rims get the same velocity, which keeps the opening at its width; a basket without
        // a goal yet is held at 0.
        left->SetLinearVelocity({vx, 0});
        right->SetLinearVelocity({vx, 0});
    }
}

// A goal needs the falling ball to touch the marker 60 above the rim and then the one 60 below:
// for the top basket, heights 719 and 599. Entering from below therefore scores nothing. Disarming
// at the upper marker limits each basket to one goal per ball, though one ball may score in
// several baskets.
void Basketball1::Test_Goals() {
    for (int k = 0; k < basketball::kBasketCount; ++k) {
        const engine::Vec2 rim = ph::pointsOf(Rim_Bodies[2 * k]);
        Goal_Markers_Below[k]->setPosition(rim.x + 60, rim.y - 60);
        Goal_Markers_Above[k]->setPosition(rim.x + 60, rim.y + 60);
        if (meets(Ball_Sprite, Goal_Markers_Above[k]) && Ball_Falling && Basket_Armed[k]) {
            Basket_Armed[k] = false;
            Basket_Entering[k] = true;
        }
        if (meets(Ball_Sprite, Goal_Markers_Below[k]) && Basket_Entering[k]) Score_Goal(k);
    }
}

void Basketball1::Score_Goal(int k) {
    if (Basket_Moving[k] == 0) {
        Basket_Moving[k] = 1;
        // The first push has to come from here: between the screen limits Basket_Velocity_X keeps
        // the current velocity, so a basket at rest would stay at rest. The lowest basket starts
        // with -1 * 4 = -4 m/s, to the left.
        const float vx = kBaskets[k].firstDirection * kBaskets[k].speed;
        Rim_Bodies[2 * k]->SetLinearVelocity({vx, 0});
        Rim_Bodies[2 * k + 1]->SetLinearVelocity({vx, 0});
        // One movement sound serves all three baskets, so it starts with the first basket to move
        // and not again.
        if (Movement_Sound_Started == 0) {
            audio().playEffect("basket_basket movements.ogg", true);
            Movement_Sound_Started = 1;
        }
    }
    Goal_Scored = true;
    // With Time_Left at 0 a goal still gets its net, label and good voice, but no point.
    if (Time_Left > 0) {
        ++Game_Score;
        if (Score_Label) Score_Label->setString(std::to_string(Game_Score));
    }
    Basket_Entering[k] = false;
    Basket_Nets[k]->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 1, 1.1f), engine::ScaleTo::create(0.2f, 1, 1)}));
    // A second goal may come while the label is still flying; without this, the Hide of the
    // earlier sequence would cut the new one short.
    Goal_Label->stopAllActions();
    Goal_Label->setPosition(Goal_Markers_Below[k]->position());
    Goal_Label->setVisible(true);
    Goal_Label->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(0.3f, 1.3f), engine::MoveBy::create(0.3f, {0, 200}),
                               engine::RotateTo::create(0.3f, 760)}),
        engine::DelayTime::create(k == 2 ? 0.5f : 0.3f), engine::Hide::create()}));
}

// The live flags make each bonus count once per ball, although the boxes can overlap for many
// frames; Make_Ball sets them again.
void Basketball1::Test_Clock_And_Bird() {
    if (Clock_Live && meets(Ball_Sprite, Clock_Sprite)) {
        Clock_Sprite->stopAllActions();
        // The clock flies to the time button, hides, and is then placed far outside the court,
        // because a hidden sprite still has a bounding box that the next ball could meet.
        Clock_Sprite->runAction(engine::Sequence::create({engine::MoveTo::create(0.1f, Clock_Target()), engine::Hide::create(),
                                                          engine::Place::create({10000000, 1000000})}));
        Time_Left += 5;
        Plus_Five_Label->stopAllActions();
        Plus_Five_Label->setVisible(true);
        Plus_Five_Label->runAction(engine::Sequence::create({engine::ScaleTo::create(1.0f, 2), engine::Hide::create(),
                                                             engine::ScaleTo::create(0, 0)}));
        Clock_Live = false;
    }
    if (Bird_Live && meets(Ball_Sprite, Bird_Sprite)) {
        audio().stopEffect(Bird_Effect_Id);
        Bird_Effect_Id = audio().playEffect("basket_bird hit by ball.ogg");
        Bird_Sprite->stopAllActions();
        // The bird shoots straight up out of reach within 0.2 s and stays there until fun_BirdFly
        // brings it back.
        Bird_Sprite->runAction(engine::MoveTo::create(0.2f, {Bird_Sprite->positionX(), 10000}));
        Game_Score += 5;
        if (Score_Label) Score_Label->setString(std::to_string(Game_Score));
        Bird_Live = false;
    }
}

// Only the top basket's net shakes. A contact can last many frames, so the tag keeps further
// shakes from piling up while one runs; a shake takes 3 * (0.05 + 0.05) = 0.3 s.
void Basketball1::Shake_Net_On_Rim_Contacts() {
    if (!Contact_Listener || !Ball_Fixture) return;
    engine::Sprite* net = Basket_Nets[0];
    for (const MyContact& pair : Contact_Listener->Touching_Pairs) {
        const bool rimOfFirst = pair.fixtureB == Rim_Fixtures[0] || pair.fixtureB == Rim_Fixtures[1];
        if (pair.fixtureA != Ball_Fixture || !rimOfFirst || net->actionByTag(kNetShakeTag)) continue;
        auto* shake = engine::Repeat::create(
            engine::Sequence::create({engine::RotateTo::create(0.05f, -1), engine::RotateTo::create(0.05f, 1)}), 3);
        shake->setTag(kNetShakeTag);
        net->runAction(shake);
    }
}

// --- Voices --------------------------------------------------------------------------------------------

void Basketball1::fun_Sound_Playing_Good() {
    // Good and bad voices share one id, so a new verdict cuts off the previous one instead of
    // talking over it.
    audio().stopEffect(Voice_Effect_Id);
    Voice_Effect_Id = audio().playEffect(basketball::Good_Voice(Draw32()));
}

void Basketball1::fun_Sound_Playing_Bad() {
    audio().stopEffect(Voice_Effect_Id);
    Voice_Effect_Id = audio().playEffect(basketball::Bad_Voice(Draw32()));
}

// The spoken hint follows 1.7 s after this call, about 1.9 s after the scene is set up.
void Basketball1::fun_StartSound(float) {
    audio().playEffect("basket_Go Go go.ogg");
    scheduleOnce(&Basketball1::fun_StartVocal, 1.7f);
}

void Basketball1::fun_StartVocal(float) { audio().playEffect("basket_Tap the ball & throw it in the basket.ogg"); }

// --- The bird, the clock and the clouds -------------------------------------------------------------

void Basketball1::fun_BirdFly(float) {
    auto* flap = engine::Animation::create({}, 0.2f);
    for (const auto& frame : Bird_Frames) flap->addFrameWithFile(frame);
    // The flapping repeats forever and an old flight may still be running, so both are stopped
    // before new ones start.
    Bird_Sprite->stopAllActions();
    Bird_Sprite->setVisible(true);
    Bird_Sprite->runAction(engine::RepeatForever::create(engine::Animate::create(flap)));
    Bird_Sprite->setPosition(1100, 500 + Unit_Draw_Closed() * 200);
    // The move starts from the position set just above, so that line must come first. Start and
    // end heights are drawn separately: draws of 0.5 and 0 give a flight from y 600 down to 500.
    Bird_Sprite->runAction(engine::MoveTo::create(5.0f, {-500, 500 + Unit_Draw_Closed() * 200}));
    if (Bird_Hint_Played == 0) {
        audio().playEffect("basket_Tap on bird and your goal will increase.ogg");
        Bird_Hint_Played = 1;
    }
    scheduleOnce(&Basketball1::fun_Sound_Bird_OneTime, 0.8f);
}

void Basketball1::fun_Sound_Bird_OneTime(float) {
    audio().stopEffect(Bird_Effect_Id);
    Bird_Effect_Id = audio().playEffect("basket_when bird comes in screen.ogg");
}

void Basketball1::fun_TimeMovement(float) {
    if (Clock_Hint_Played == 0) {
        audio().playEffect("basket_Tap on the clock.ogg");
        Clock_Hint_Played = 1;
    }
    // The clock crosses at the height of a basket's mouth, so a throw at a basket can hit it: a
    // draw of 7 gives row 1 and y 509.
    const float y = kBaskets[Draw32() % 3].mouthY;
    // Ends an earlier flight or the move to the time button, which would otherwise pull the clock
    // away from its new path.
    Clock_Sprite->stopAllActions();
    Clock_Sprite->setPosition(-500, y);
    Clock_Sprite->setVisible(true);
    Clock_Sprite->runAction(engine::MoveTo::create(4.0f, {1400, y}));
}

// Heights and duration are drawn once per cloud, so each cloud repeats its own path. With all
// draws at 0.5 it crosses at y 675.5 in 45 s, and Place then puts it back at the left. A cloud
// whose sprite cannot be created is left out.
void Basketball1::fun_setCloud() {
    for (int n = 1; n <= 3; ++n) {
        auto* cloud = engine::Sprite::create("Zub_Cloud_" + std::to_string(n) + ".png");
        if (!cloud) continue;
        addChild(cloud, 3);
        const float y1 = 619 + Unit_Draw_Closed() * 113, y2 = 619 + Unit_Draw_Closed() * 113, d = 30 + Unit_Draw_Closed() * 30;
        cloud->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::Place::create({-500, y1}), engine::MoveTo::create(d, {2000, y2})})));
    }
}

/*
 * Draws the bowling table and passes touches to it, while BowlingTable holds the bodies and does
 * the physics. Setup ties each sprite to a body, and after each step the sprites are moved to
 * their bodies and the points returned are added to the score. A grab leads to drags and then to
 * Release_Ball, which schedules the reset for the next throw.
 */
#include "minigames/Bowling/Bowling.h"

#include "home/ZubNodes.h"
#include "minigames/Physics/DragRules.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/ActionInterval.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/FadeActions.h>
#include <engine/Label.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <string>

namespace ph = engine::physics;

namespace {

const MiniGameRegistration kRegistration{Bowling::kListIndex, &Bowling::scene};

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 7;
    s.Screen_Name = "Bowling";
    s.Countdown_Seconds = 60;
    s.Coins_Divisor = 121;
    return s;
}

// Hidden at once, then shown after 0.2 s of waiting and 0.5 s of fading, which covers the jump to
// the new spot.
void fadeInAfterReset(engine::Sprite* sprite) {
    sprite->setOpacity(0);
    sprite->runAction(engine::Sequence::create({engine::DelayTime::create(0.2f), engine::FadeIn::create(0.5f)}));
}

} // namespace

// The table is built here because initPhysics needs its bodies to tie the sprites to.
Bowling::Bowling() : MiniGameFrame(settings()), Table_(std::make_unique<BowlingTable>()) {}

void Bowling::Setup_Scene() {
    auto& textures = engine::Director::get().textures();
    // Done before this game creates its sprites; later it would drop textures they had just
    // loaded.
    textures.removeAll();
    textures.purge();
    initPhysics();
    Time_Left = 60;
    Show_Time();
}

void Bowling::initPhysics() {
    Table_Sprite = zubnodes::image("Zub_BG_slide.png");
    Table_Sprite->setPosition(384, 512);
    addChild(Table_Sprite, 0);

    Ball_Sprite = zubnodes::image("collecting chart.png");
    Ball_Sprite->setColor({0, 255, 255});
    addChild(Ball_Sprite, 0);
    ph::setBodyNode(Table_->Ball_Body, Ball_Sprite);
    for (int i = 0; i < bowling::kPinCount; ++i) {
        Pin_Sprites[i] = zubnodes::image("collecting chart.png");
        Pin_Sprites[i]->setColor({255, 0, 0});
        addChild(Pin_Sprites[i], 0);
        ph::setBodyNode(Table_->Pin_Bodies[i], Pin_Sprites[i]);
    }
    Create_Top_Bar();
    // Must follow the sprite creation, since the reset fades in the ball and all pins without null
    // checks.
    ResetPhysics();
}

void Bowling::ResetPhysics(float) {
    Table_->ResetPhysics(engine::Director::get().random());
    for (auto* pin : Pin_Sprites) fadeInAfterReset(pin);
    fadeInAfterReset(Ball_Sprite);
    // Places the sprites right away, because before Start_Game no update runs to do it.
    ph::followAll(Table_->Physics_World.get());
}

void Bowling::Start_Game() {
    // The table stands still until the game starts, as only update steps it.
    scheduleUpdate();
    MiniGameFrame::Start_Game();
}

// The frame time is ignored; Step takes no time argument.
void Bowling::update(float) {
    const int points = Table_->Step();
    ph::followAll(Table_->Physics_World.get());
    Game_Score += points;
    if (Score_Label) Score_Label->setString(std::to_string(Game_Score));
}

void Bowling::Game_Touches_Began(const engine::TouchSet& touches) {
    // One finger holds the ball: a second finger finds it taken and makes no second joint.
    if (Table_->Grab(Touch_Point)) Holding_Finger_ = touches.front()->id();
}

void Bowling::onTouchesMoved(const engine::TouchSet& touches) {
    engine::Touch* touch = physicsgames::Touch_Of_Finger(touches, Holding_Finger_);
    if (!touch || !Table_->Is_Dragging) return;
    Touch_Point = convertTouchToNodeSpace(touch);
    // When Drag refuses the new point, the ball is let go although the finger is still down.
    if (!Table_->Drag(Touch_Point)) Release_Ball();
}

void Bowling::onTouchesEnded(const engine::TouchSet& touches) {
    engine::Touch* touch = physicsgames::Touch_Of_Finger(touches, Holding_Finger_);
    if (!touch) return;
    Touch_Point = convertTouchToNodeSpace(touch);
    // A lift without a joint has nothing to release and schedules no reset.
    if (Table_->Drag_Joint) Release_Ball();
}

// A cancelled hold lets the ball go as a lift would, so no joint is left behind.
void Bowling::onTouchesCancelled(const engine::TouchSet& touches) { onTouchesEnded(touches); }

void Bowling::Release_Ball() {
    Holding_Finger_ = -1;
    Table_->Release();
    scheduleOnce(&Bowling::ResetPhysics, bowling::kResetDelay);
    engine::Director::get().audio().playEffect("bowling.ogg");
}

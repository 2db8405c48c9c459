/*
 * Runs a bubble shooter round: touches set the aim and launch the waiting ball, while the
 * per-frame update moves the balls and keeps the score equal to the grid's popped count. A shot
 * starts in onTouchesEnded, which gives it a velocity and marks it active; update then moves it
 * until the grid reports a catch and a new ball replaces it. Setup_Scene has to run before either,
 * because both use the grid and the aim node without a null test.
 */
#include "minigames/BubbleShooter/HelloWorld.h"

#include "home/ZubNodes.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Audio.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/Sprite.h>

#include <cmath>
#include <string>

using namespace bubbleshooter;

namespace {

// Constructed during static initialisation. Its number is one less than the Game_Number set below:
// 11 against 12.
const MiniGameRegistration kRegistration{11, &HelloWorld::scene};

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 12;
    s.Countdown_Seconds = 60;
    s.Coins_Divisor = 3.1;
    s.Play_Button_Position = {384, 302};
    return s;
}

engine::Audio& audio() { return engine::Director::get().audio(); }

} // namespace

HelloWorld::HelloWorld() : MiniGameFrame(settings()) {}

void HelloWorld::Setup_Scene() {
    Time_Left = 60;
    engine::log("%f", double(kRadius));
    auto* sky = zubnodes::image("Zub_Sky.png");
    sky->setPosition(384, 512);
    addChild(sky, 0);
    Create_Top_Bar();
    // The update runs under the tutorial overlay too (nothing moves there yet).
    scheduleUpdate();

    m_pBubbleGrid = BubbleGrid::create();
    addChild(m_pBubbleGrid, 0);
    m_pCannon = Cannon::create();
    addChild(m_pCannon, 0);
    // The first ball is never of the fifth colour.
    const double draw = double(engine::Director::get().random().lrand48()) / 2147483648.0;
    // Dividing by 2^31 keeps draw below 1, so the type is 1 to 4: a draw of 0.75 gives 1 + 3 = 4.
    New_Player_Bubble(1 + int(4 * draw));
}

void HelloWorld::New_Player_Bubble(BUBBLE_TYPE type) {
    m_pPlayerBubble = PlayerBubble::create();
    m_pPlayerBubble->setType(type);
    addChild(m_pPlayerBubble, 0);
}

bool HelloWorld::On_Top_Bar(engine::Vec2 t) const { return Top_Panel && Top_Panel->boundingBox().containsPoint(t); }

void HelloWorld::onTouchesBegan(const engine::TouchSet& touches) {
    Read_Touch(touches);
    if (!Is_Game_Started || On_Top_Bar(Touch_Point) || Time_Left <= 0) return;
    m_pCannon->setDestination(Touch_Point);
    m_pCannon->setEnabled(true);
}

void HelloWorld::onTouchesMoved(const engine::TouchSet& touches) {
    Read_Touch(touches);
    if (Is_Game_Started && Time_Left > 0) m_pCannon->setDestination(Touch_Point);
}

void HelloWorld::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    const engine::Vec2 t = Touch_Point;
    if (Is_Game_Started && On_Top_Bar(t)) return;
    // This game starts when the finger lifts from the play button.
    if (!Is_Game_Started) {
        Start_Test();
        return;
    }
    // An active ball blocks a second shot; firing works again once update has replaced it, since a
    // new ball starts inactive.
    if (!m_pPlayerBubble || m_pPlayerBubble->getActive() || Time_Left <= 0) return;
    m_pCannon->setEnabled(false);
    const engine::Vec2 d = t - m_pPlayerBubble->position();
    const float length = std::hypot(d.x, d.y);
    audio().playEffect("v throw.ogg");
    if (length <= 0 || d.y / length <= 0) return;   // at or below the ball: nothing is fired
    // Dividing by the length makes the speed independent of how far away the finger lifts: 300
    // right and 400 up gives 0.6 and 0.8 of kShotSpeed.
    m_pPlayerBubble->setVelocityX(d.x / length * kShotSpeed);
    m_pPlayerBubble->setVelocityY(d.y / length * kShotSpeed);
    m_pPlayerBubble->setActive(true);
    engine::log("\ncount %d\n", m_pBubbleGrid->Popped_Count());
}

void HelloWorld::update(float dt) {
    Game_Score = m_pBubbleGrid->Popped_Count();
    if (Score_Label) Score_Label->setString(std::to_string(Game_Score));
    m_pBubbleGrid->step(dt);
    if (!m_pPlayerBubble || !m_pPlayerBubble->getActive()) return;
    m_pPlayerBubble->updatePosition(dt);
    if (m_pBubbleGrid->checkForCollision(m_pPlayerBubble) == 1) {
        New_Player_Bubble(1 + int(engine::Director::get().random().arc4random() % kColours));
        // The label was already written at the top of this call, so balls popped by this catch
        // show on the next frame.
        Game_Score = m_pBubbleGrid->Popped_Count();
    }
    // After a catch this is the new waiting ball, not the one that was just caught.
    const auto at = m_pPlayerBubble->position();
    engine::log("m_pPlayerBubble %f,%f", double(at.x), double(at.y));
}

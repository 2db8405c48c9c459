// Building the court, the clock, holding and letting go of the ball, and the game's end.
#include "minigames/Basketball/Basketball1.h"

#include "home/ZubNodes.h"
#include "minigames/Physics/DragRules.h"
#include "minigames/Physics/Draws.h"
#include "minigames/common/MiniGameRegistry.h"
#include "minigames/common/MiniGameRules.h"
#include "shell/QuvMultiLanguageString.h"

#include <engine/ActionInstant.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>
#include <engine/Store.h>

namespace ph = engine::physics;
using basketball::kBaskets;

namespace {

const MiniGameRegistration kRegistration{Basketball1::kListIndex, &Basketball1::scene};

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 2;
    s.Countdown_Seconds = basketball::kStartSeconds;
    s.Play_Button_Position = {384, 302};
    s.Click_Before_Leaving = true;
    s.Coins_Before_Best = true;
    s.Quiet_Refused_Retry = false;   // its click is heard on the way home
    return s;
}

engine::Director& director() { return engine::Director::get(); }
engine::Audio& audio() { return director().audio(); }

engine::Sprite* placed(engine::Node* parent, const std::string& picture, engine::Vec2 at, int z) {
    auto* sprite = zubnodes::image(picture);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace

Basketball1::Basketball1() : MiniGameFrame(settings()) {}

// The world goes with its members; its listener is detached before and freed after it.
Basketball1::~Basketball1() = default;

// The court has a top edge and two side edges but no floor, so a thrown ball always leaves at the
// bottom, and only the small ledge keeps a waiting ball up. Ledge, walls and ball exist before
// scheduleUpdate is called at the end, because update reads the ball, rims, markers, clock and
// bird without creating them.
void Basketball1::Setup_Scene() {
    b2World& world = Physics_World.get();
    Make_Ledge();
    Wall_Body = ph::createBody(world, b2_staticBody, {1, 1});
    ph::addEdge(Wall_Body, {1, 968}, {768, 968}, 2);
    ph::addEdge(Wall_Body, {1, 968}, {1, 0});
    ph::addEdge(Wall_Body, {768, 968}, {768, 0});

    Make_Ball(true);

    placed(this, "Zub_Sky.png", {384, 512}, 1);
    fun_setCloud();
    placed(this, "Zub_Backgraound_basket.png", {384, 384}, 5);
    for (int k = 0; k < basketball::kBasketCount; ++k) Create_Basket(k);

    Create_Top_Bar();
    // The clock shows zeros until the first tick of fun_Timer, one second after Start_Game.
    if (Time_Label) Time_Label->setString("00 : 00");

    Plus_Five_Label = engine::LabelTTF::create("+5 " + QuvMultiLanguageString("seconds"), "Cheeseburger.ttf", 35);
    Plus_Five_Label->setColor({0, 0, 0});
    Plus_Five_Label->setPosition(108.602783f, 846.345276f);
    // Scale 0 keeps the label unseen until Test_Clock_And_Bird grows it; that sequence ends by
    // setting the scale back to 0 for the next bonus.
    Plus_Five_Label->setScale(0);
    addChild(Plus_Five_Label, 20);
    Goal_Label = engine::LabelTTF::create(QuvMultiLanguageString("goal"), "CHEESEBU_1", 30);
    Goal_Label->setScale(0.5f);
    Goal_Label->setColor({0, 0, 0});
    Goal_Label->setVisible(false);
    Goal_Label->setPosition(-1000, -1000);
    addChild(Goal_Label, 20);
    Clock_Sprite = placed(this, "Zub_Clock.png", {-1000, -1000}, 15);
    Bird_Sprite = placed(this, "basket_bird1.png", {-1000, -1000}, 16);

    // The random part is drawn once here, so the interval stays the same for the whole game: a
    // draw of 0.5 brings the bird every 30 s and the clock every 22.5 s.
    schedule(&Basketball1::fun_BirdFly, 25 + physicsgames::Unit_Draw_Closed() * 10);
    schedule(&Basketball1::fun_TimeMovement, 20 + physicsgames::Unit_Draw_Closed() * 5);
    Contact_Listener = Physics_World.setContactListener(std::make_unique<MyContactListener>());
    scheduleOnce(&Basketball1::fun_StartSound, 0.2f);

    auto* sun = placed(this, "Zub_Sun.png", {100, 750}, 1);
    auto* glow = zubnodes::image("Zub_Sun_Back.png");
    glow->setPosition(sun->contentSize().width / 2, sun->contentSize().height / 2);
    sun->addChild(glow);
    placed(this, "Zub_Sun_Rais.png", {346.124115f, 516.970886f}, 1);

    scheduleUpdate();
}

// Each basket is two tiny circles with an opening of 140 points between them (320 to 460). The
// left body carries the board and the right one the net, so the pictures slide with the rims; the
// pipe has no body and stays where it is.
void Basketball1::Create_Basket(int k) {
    const auto& row = kBaskets[k];
    Basket_Pipes[k] = placed(this, "Zub_Basket_Paip.png", {384, row.mouthY}, 6);
    Basket_Pipes[k]->setRotation(0.65f);
    Basket_Boards[k] = placed(this, "Zub_Basket_Bord.png", {row.leftRimX, row.mouthY}, 7);
    Basket_Boards[k]->setAnchorPoint({0.1f, 0.63f});
    Basket_Nets[k] = placed(this, "Zub_Basket_Net.png", {row.rightRimX, row.mouthY}, row.netZ);
    Basket_Nets[k]->setAnchorPoint({0.9f, 0.63f});

    const b2FixtureDef rim = ph::fixtureDef(1.0f, 0.3f, 0, -1);
    const float xs[2] = {row.leftRimX, row.rightRimX};
    engine::Sprite* carried[2] = {Basket_Boards[k], Basket_Nets[k]};
    for (int side = 0; side < 2; ++side) {
        // A kinematic body moves by the velocity it is given and is not pushed by the ball, so a
        // hit cannot shift a basket.
        b2Body* body = ph::createBody(Physics_World.get(), b2_kinematicBody, {xs[side], row.mouthY}, carried[side]);
        body->SetBullet(true);
        body->SetAngularDamping(0.01f);
        // Rims are stored in pairs, left at 2k and right at 2k + 1, so basket 2 owns entries 4 and
        // 5. Slide_Baskets, Test_Goals and Score_Goal rely on this layout.
        Rim_Bodies[2 * k + side] = body;
        Rim_Fixtures[2 * k + side] = ph::addCircle(body, 1, rim);
    }
    // The markers are never shown; only their bounding boxes matter, as the upper and lower gates
    // of the goal test. Test_Goals moves them to their real heights every frame.
    for (auto* markers : {&Goal_Markers_Above, &Goal_Markers_Below}) {
        (*markers)[k] = placed(this, "demo_Touch.png", {row.leftRimX + 60, row.mouthY}, 50);
        (*markers)[k]->setVisible(false);
    }
}

// Overwrites Ball_Body, Ball_Fixture and Ball_Sprite, so a ball still in play must first be handed
// over by Drop_Ball or nothing would track it any more.
void Basketball1::Make_Ball(bool first) {
    Ball_Sprite = zubnodes::image("collecting chart.png");
    Ball_Sprite->setColor({0, 255, 255});
    Ball_Sprite->setPosition(basketball::kBallSpotX, basketball::kBallSpotY);
    addChild(Ball_Sprite, 15);
    Ball_Body = ph::createBody(Physics_World.get(), b2_dynamicBody, {basketball::kBallSpotX, basketball::kBallSpotY}, Ball_Sprite);
    Ball_Body->SetBullet(true);
    Ball_Body->SetLinearDamping(0);
    Ball_Body->SetAngularDamping(first ? 0.01f : 0.05f);
    Ball_Fixture = ph::addCircle(Ball_Body, Ball_Sprite->contentSize().width / 2,
                                 ph::fixtureDef(first ? 1.0f : 3.0f, 0.2f, first ? 0.3f : 0.25f, -1));
    // Every ball, the first one too, may score in each basket once and take the clock and the bird.
    Basket_Armed.fill(true);
    // Clears a goal that the last ball began but did not finish, so the new ball cannot complete
    // it by touching the lower marker alone.
    Basket_Entering.fill(false);
    Clock_Live = true;
    Bird_Live = true;
    Can_Grab = true;
}

// The ledge the waiting ball rests on, in a collision category of its own (see Drop_Ball).
void Basketball1::Make_Ledge() {
    Ledge_Body = ph::createBody(Physics_World.get(), b2_staticBody, {1, 1});
    b2Fixture* ledge = ph::addEdge(Ledge_Body, {374, 80}, {400, 80});
    b2Filter filter = ledge->GetFilterData();
    filter.categoryBits = kLedgeCategory;
    // The filter above is a copy, so the new category takes effect only when it is written back to
    // the fixture.
    ledge->SetFilterData(filter);
}

// The thrown ball falls on in sight until it is below the screen (Remove_Balls_Below_Screen). On
// its way it still bounces off the side walls; only the new ball's ledge, which would catch it,
// lets it pass. It shares the new ball's group -1, so the two never meet.
void Basketball1::Drop_Ball() {
    // The joint is attached to the ball's body, so it goes before the ball is given up.
    Physics_World.destroyJoint(Drag_Joint);
    if (Ball_Body) {
        for (b2Fixture* f = Ball_Body->GetFixtureList(); f; f = f->GetNext()) {
            b2Filter filter = f->GetFilterData();
            // With Box2D's default mask 0xFFFF this leaves 0xFFFD. The mask is consulted here
            // because ball and ledge do not share a nonzero group; a shared group would override
            // it.
            filter.maskBits = uint16(filter.maskBits & ~kLedgeCategory);
            f->SetFilterData(filter);
        }
        Dropped_Balls_.push_back(Ball_Body);
    }
    Ball_Body = nullptr;
    Ball_Fixture = nullptr;
    Ball_Sprite = nullptr;
}

// No body is left falling forever and no sprite stays behind.
void Basketball1::Remove_Balls_Below_Screen() {
    // A ball stays while any part of its picture is at or above y 0. The sprite is looked up
    // through the body, so it is removed before the body is destroyed.
    std::erase_if(Dropped_Balls_, [this](b2Body* body) {
        engine::Node* sprite = ph::bodyNode(body);
        if (sprite && sprite->boundingBox().maxY() >= 0) return false;
        if (sprite) sprite->removeFromParent();
        Physics_World.destroyBody(body);
        return true;
    });
}

// Runs 0.1 s after a ball is out. The rims return to the ball's group -1, and since Box2D never
// collides fixtures sharing a negative group, the next throw can rise through the baskets from
// below. The old ball is dropped before Make_Ball replaces the pointers.
void Basketball1::fun_generateBall(float) {
    Goal_Scored = false;
    Ball_Falling = false;
    for (b2Fixture* rim : Rim_Fixtures) ph::setGroup(rim, -1);
    Drop_Ball();
    Physics_World.destroyBody(Ledge_Body);
    Make_Ledge();
    Make_Ball(false);
}

// --- Holding and letting go ---------------------------------------------------------------------------

void Basketball1::Game_Touches_Began(const engine::TouchSet& touches) {
    // A ball already held cannot be grabbed by a second finger: there is one joint at most.
    if (!Is_Game_Started || !Can_Grab || Is_Holding || Drag_Joint) return;
    if (!physicsgames::Touch_In_Ball(ph::pointsOf(Ball_Body), Ball_Fixture->GetShape()->m_radius * ph::kPointsPerMetre, Touch_Point))
        return;
    const b2Vec2 p = ph::toMetres(Touch_Point);
    // The ball jumps to the finger so that its centre and the joint's first target coincide;
    // otherwise the joint would start with a pull across the gap.
    Ball_Body->SetTransform(p, Ball_Body->GetAngle());
    Is_Holding = 1;
    // Moves and lifts are matched against this id, so other fingers neither drag nor release the
    // ball.
    Holding_Finger_ = touches.front()->id();
    Drag_Joint = ph::createMouseJoint(Physics_World.get(), {Wall_Body, Ball_Body, p, 10000, 100, 0.1f, true});
    Ball_Body->SetFixedRotation(true);
    Ball_Body->SetAngularDamping(0);
}

void Basketball1::onTouchesMoved(const engine::TouchSet& touches) {
    engine::Touch* touch = physicsgames::Touch_Of_Finger(touches, Holding_Finger_);
    if (!touch || !Is_Game_Started || Is_Holding != 1) return;
    Touch_Point = convertTouchToNodeSpace(touch);
    // A drag beyond the allowed limits throws the ball while the finger is still down. Let_Go
    // clears the hold and the finger id, so the later lift of that finger does nothing.
    if (physicsgames::Drag_Keeps_Hold(ph::pointsOf(Ball_Body), Touch_Point)) Drag_Joint->SetTarget(ph::toMetres(Touch_Point));
    else Let_Go();
}

void Basketball1::onTouchesEnded(const engine::TouchSet& touches) {
    engine::Touch* touch = physicsgames::Touch_Of_Finger(touches, Holding_Finger_);
    if (!touch || !Is_Game_Started || Is_Holding != 1) return;
    Touch_Point = convertTouchToNodeSpace(touch);
    Is_Holding = 0;
    if (Drag_Joint) Let_Go();
}

// A cancelled hold lets the ball go as a lift would, so no joint is left behind.
void Basketball1::onTouchesCancelled(const engine::TouchSet& touches) { onTouchesEnded(touches); }

// The throw has no impulse of its own: removing the joint leaves the ball with the speed the drag
// gave it. Can_Grab stays false until Make_Ball, so a ball is thrown once, and the ledge goes so
// that it cannot catch the ball coming down.
void Basketball1::Let_Go() {
    audio().playEffect("zub in basket.ogg");
    Is_Holding = 0;
    Holding_Finger_ = -1;
    Can_Grab = false;
    Physics_World.destroyJoint(Drag_Joint);
    Ball_Body->SetFixedRotation(false);
    Ball_Body->SetAngularDamping(0.5f);
    Physics_World.destroyBody(Ledge_Body);
    // Equal positions make the first call of fun_Ball_Down_Move take a fresh sample instead of
    // reporting a fall.
    Ball_Current_Position = Ball_Last_Position = Ball_Body->GetPosition();
    schedule(&Basketball1::fun_Ball_Down_Move);
}

// Box2D always collides fixtures sharing a positive group and never those sharing a negative one,
// so 1 makes the rims solid for the ball and -1 lets it pass.
void Basketball1::Set_Play_Groups(int16 group) {
    ph::setGroup(Ball_Fixture, group);
    for (b2Fixture* rim : Rim_Fixtures) ph::setGroup(rim, group);
}

// Samples the ball once per call and waits until the newer height is below the older one, which
// marks the top of the throw. Only then do the rims become solid and goals possible.
void Basketball1::fun_Ball_Down_Move(float) {
    if (!(Ball_Current_Position.y < Ball_Last_Position.y)) {
        Ball_Last_Position = Ball_Current_Position;
        Ball_Current_Position = Ball_Body->GetPosition();
        return;
    }
    const int above = basketball::Basket_Above(ph::pointsOf(Ball_Body).y);
    if (above >= 0) {
        // The falling depth is one less than that basket's net. A ball turning at y 600 is above
        // basket index 1 (mouth 509), so it gets z 10, behind that net at 11 but in front of the
        // top net at 9. A ball that turns below all baskets keeps its depth and cannot score.
        reorderChild(Ball_Sprite, kBaskets[above].fallingBallZ);
        Ball_Falling = true;
    }
    Set_Play_Groups(1);
    unschedule(&Basketball1::fun_Ball_Down_Move);
    schedule(&Basketball1::fun_checkball_out);
}

void Basketball1::fun_checkball_out(float) {
    if (ph::pointsOf(Ball_Body).y >= basketball::kOutBelowY) return;
    ph::setGroup(Ball_Fixture, -1);
    unschedule(&Basketball1::fun_checkball_out);
    // The voice is chosen before the new ball is made, since fun_generateBall resets Goal_Scored.
    if (Goal_Scored) fun_Sound_Playing_Good();
    else fun_Sound_Playing_Bad();
    scheduleOnce(&Basketball1::fun_generateBall, 0.1f);
}

// --- Clock and end -------------------------------------------------------------------------------------

void Basketball1::Start_Game() { schedule(&Basketball1::fun_Timer, 1.0f); }

// Shows the time first and then counts down, so from 50 without bonuses the ticks show 50 to 0 and
// the 51st ends the game. Time added by the clock simply delays that tick.
void Basketball1::fun_Timer(float) {
    if (Time_Label) Time_Label->setString(minigame::Get_Timer_String(Time_Left));
    --Time_Left;
    if (Time_Left >= 0) return;
    setTouchEnabled(false);
    unschedule(&Basketball1::fun_Timer);
    stopAllActions();
    unscheduleAllSelectors();
    // Built after the actions and schedules are stopped, so that stop cannot cancel anything the
    // end panel starts on this layer.
    Create_Level_Complete();
    setTouchEnabled(false);
    auto& store = director().store();
    // A score of 0 is never stored, and equalling the best writes nothing.
    if (Game_Score >= 1 && store.getInt(kBestBasketKey) < Game_Score) {
        store.setInt(kBestBasketKey, Game_Score);
        store.flush();
    }
}

engine::Vec2 Basketball1::Clock_Target() const {
    if (!Time_Button || !Top_Panel) return {384, 950};
    // The button's position is in the panel's coordinates, so it goes through world space to reach
    // this layer's. Without a top bar, the fixed point near the top centre is used.
    return convertToNodeSpace(Top_Panel->convertToWorldSpace(Time_Button->position()));
}

/*
 * Runs one level: a held touch grows a bubble, a bee inside it pops it, and a lift turns it into a
 * falling gum that fills the bar. The touch handlers start and stop Schedule_Bubble_Time, which
 * does the growing and the pop test, while update steps the physics world and copies bodies to
 * sprites. Pops and releases both spend a gum through Use_Gum, and End_Level runs when the gums
 * are gone or the bar is full. Bees and gums are ordinary children told apart by tag, so the
 * counters that hand out tags must be reset before the scene is built. BubbleGum_Level_No outlives
 * the layer and carries the number of bees from one level to the next.
 */
#include "minigames/BubbleGum/BubbleGum.h"

#include "home/ZubNodes.h"
#include "minigames/Physics/Draws.h"
#include "minigames/common/MiniGameRegistry.h"
#include "shell/demoClass.h"

#include <engine/ActionInterval.h>
#include <engine/Animate.h>
#include <engine/Animation.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/FadeActions.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/ProgressActions.h>
#include <engine/ProgressTimer.h>
#include <engine/Repeat.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <string>

int BubbleGum_Level_No = 0;

namespace ph = engine::physics;
using namespace bubblegum;

namespace {

const MiniGameRegistration kRegistration{BubbleGum::kListIndex, &BubbleGum::scene};

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 5;
    s.Screen_Name = "BubbleGum";
    s.Play_Button_Position = {384, 302};
    return s;
}

engine::Director& director() { return engine::Director::get(); }
engine::Audio& audio() { return director().audio(); }

// Each picture goes in at z 0, so the order of the calls is all that layers them.
engine::Sprite* placed(engine::Node* parent, const std::string& picture, engine::Vec2 at) {
    auto* sprite = zubnodes::image(picture);
    sprite->setPosition(at);
    parent->addChild(sprite, 0);
    return sprite;
}

} // namespace

BubbleGum::BubbleGum() : MiniGameFrame(settings()) {}

// Every way out ends at the pet home, which releases the whole chain of retried levels; a granted
// retry keeps this layer alive under the next level, so the count survives only that.
BubbleGum::~BubbleGum() { BubbleGum_Level_No = 0; }

// The counters are reset before initPhysics because it reads them: Create_Beee takes its tags from
// Bee_Count and the gums label prints Gums_Left. BubbleGum_Level_No is left alone, as it sets how
// many bees this level gets.
void BubbleGum::Setup_Scene() {
    auto& textures = director().textures();
    textures.removeAll();
    textures.purge();
    Next_Gum_Tag = kFirstGumTag;
    Released_Scale_Total = 0;
    Released_Steps = 0;
    Bee_Count = 0;
    Gums_Left = kGumsPerLevel;
    Is_Level_Over = false;
    Temp_Score = 0;
    initPhysics();
}

void BubbleGum::initPhysics() {
    b2World& world = Physics_World.get();
    // One static body carries the four edges of the pen: floor at y 40, ceiling at 845, sides at x
    // 41 and 727. It is given no sprite, so update skips it.
    Ground_Body = ph::createBody(world, b2_staticBody, {1, 1});
    ph::addEdge(Ground_Body, {768, 40}, {0, 40}, 2);
    ph::addEdge(Ground_Body, {0, 845}, {768, 845}, 2);
    ph::addEdge(Ground_Body, {41, 968}, {41, 0});
    ph::addEdge(Ground_Body, {727, 968}, {727, 0});
    // Ownership goes to the world with the unique_ptr; Contact_Listener is a plain pointer that
    // must not be deleted.
    Contact_Listener = Physics_World.setContactListener(std::make_unique<MyContactListener>());

    placed(this, "Zub_Sky.png", {384, 512});
    Background_Sprite = placed(this, "Zub_Background.png", {384, 512});
    Sun_Rise_Sprite = placed(this, "Zub_Sun_Rais.png", {346.124115f, 516.970886f});
    Sun_Sprite = placed(this, "Zub_Sun.png", {100, 750});
    Sun_Back_Sprite = zubnodes::image("Zub_Sun_Back.png");
    // The position is in the sun sprite's own coordinates, so half its size centres the child on
    // it.
    Sun_Back_Sprite->setPosition(Sun_Sprite->contentSize().width / 2, Sun_Sprite->contentSize().height / 2);
    Sun_Sprite->addChild(Sun_Back_Sprite);

    Blow_Bubble = placed(this, "Zub_Bubble.png", {200, 200});
    Blow_Bubble->setScale(0);

    // The panel has to exist first, since the buttons and labels below are placed by fractions of
    // its size.
    Create_Top_Panel({379, 965});
    const auto panel = Top_Panel->contentSize();
    Hidden_Score_Button = zubnodes::image("Zub_score_Button.png");
    Hidden_Score_Button->setPosition(panel.width / 1.2f, panel.height / 2.1f);
    // The button stays hidden; it serves to give Score_Label its position.
    Hidden_Score_Button->setVisible(false);
    Top_Panel->addChild(Hidden_Score_Button);
    Score_Label = engine::LabelTTF::create(" ", "Verdana", 45);
    Score_Label->setPosition(Hidden_Score_Button->position());
    Top_Panel->addChild(Score_Label);
    Gums_Button = zubnodes::image("Zub_score_Button.png");
    Gums_Button->setPosition(panel.width / 4.7f, panel.height / 2.1f);
    Top_Panel->addChild(Gums_Button);
    Gums_Label = engine::LabelTTF::create(std::to_string(Gums_Left), "Verdana", 45);
    Gums_Label->setPosition(Gums_Button->position());
    Top_Panel->addChild(Gums_Label);
    Create_Pause_And_Leave();

    Progress_Back = placed(this, "progress01.png", {384, 874});
    Progress_Bar = engine::ProgressTimer::create(zubnodes::image("progress02.png"));
    Progress_Bar->setType(engine::ProgressType::Bar);
    // Midpoint x 0 with a change rate along x alone makes the bar grow from its left end to the
    // right.
    Progress_Bar->setMidpoint({0, 0.5f});
    Progress_Bar->setBarChangeRate({1, 0});
    Progress_Bar->setPosition(384, 874);
    addChild(Progress_Bar);

    for (int i = 0; i < BubbleGum_Level_No + 1; ++i) Create_Beee();
}

void BubbleGum::Create_Beee() {
    Last_Bee_Sprite = zubnodes::image("Zub_Bee_1.png");
    // Tags run from 0 without gaps, which lets Schedule_Bubble_Time find the bees by counting up
    // to Bee_Count.
    addChild(Last_Bee_Sprite, 0, Bee_Count++);
    auto* wings = engine::Animation::create({}, 0.05f);
    wings->addFrameWithFile("Zub_Bee_1.png");
    wings->addFrameWithFile("Zub_Bee_2.png");
    Last_Bee_Sprite->runAction(engine::RepeatForever::create(engine::Animate::create(wings)));

    const Bee_Start start = Next_Bee(director().random());
    // The sprite is tied to the body here; update gets it back with bodyNode.
    b2Body* body = ph::createBody(Physics_World.get(), b2_dynamicBody, start.position, Last_Bee_Sprite);
    body->SetLinearDamping(0);
    body->SetAngularDamping(0);
    // Contacts may not turn a bee, because update sets its rotation from its flight.
    body->SetFixedRotation(true);
    ph::addCircle(body, kBeeRadius, ph::fixtureDef(1.0f, 0.1f, 1.0f, 1));
    body->SetLinearVelocity(start.velocity);
}

// Bees hold tags 0 to Bee_Count - 1 and gums start at kFirstGumTag, so the two ranges stay apart
// while there are at most 50 bees. Children with a negative tag are neither.
bool BubbleGum::Is_Bee(const engine::Node* node) const { return node->tag() >= 0 && node->tag() < Bee_Count; }
bool BubbleGum::Is_Gum(const engine::Node* node) const { return node->tag() >= kFirstGumTag && node->tag() < Next_Gum_Tag; }

// Tests the last touch read against each gum's bounding box, so the corners outside the round
// picture count as gum too.
bool BubbleGum::Touch_On_Gum() const {
    for (auto* child : children())
        if (Is_Gum(child) && child->boundingBox().containsPoint(Touch_Point)) return true;
    return false;
}

// --- Blowing -------------------------------------------------------------------------------------------

void BubbleGum::Start_Game() {
    audio().playEffect("bee.ogg", true);
    // Physics is stepped in update alone, so the bees hang still until this call.
    scheduleUpdate();
}

void BubbleGum::onTouchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Read_Touch(touches);
    Blow_Scale = 0;
    Blow_Steps = 0;
    // A pop may have left the bubble faded out or still fading, so the action is stopped before
    // the opacity is restored; in the other order the fade could go on.
    Blow_Bubble->stopAllActions();
    Blow_Bubble->setOpacity(255);
    Is_Bubble_Popped = false;
    // Taken before the base handler runs, so that Game_Touches_Began can tell a touch that starts
    // the game from a later one.
    Was_Started_ = Is_Game_Started;
    MiniGameFrame::onTouchesBegan(touches);
}

void BubbleGum::Game_Touches_Began(const engine::TouchSet&) {
    // The touch that starts the game does nothing more.
    if (!Was_Started_ || Touch_On_Gum()) return;
    if (!Can_Blow(Released_Scale_Total, Gums_Left, Is_Level_Over)) return;
    // One blowing sound at a time: a finger that lands while another blows takes the sound over.
    Stop_Fill_Air();
    Fill_Air_Effect_Id = audio().playEffect("fillair.m4a", true);
    Fill_Air_Playing_ = true;
    schedule(&BubbleGum::Schedule_Bubble_Time);
    // A pop swaps in the burst picture, so each new hold puts the whole one back.
    Blow_Bubble->setImage("Zub_Bubble.png");
    if (Inside_Play_Area(Blow_Bubble->boundingBox())) Blow_Bubble->setPosition(Touch_Point);
}

// The flag, not the id, says whether a sound is running, so a hold can end by pop, lift, cancel or
// resume in any order and a repeated call does nothing.
void BubbleGum::Stop_Fill_Air() {
    if (!Fill_Air_Playing_) return;
    audio().stopEffect(Fill_Air_Effect_Id);
    Fill_Air_Playing_ = false;
}

void BubbleGum::onTouchesMoved(const engine::TouchSet& touches) {
    Read_Touch(touches);
    if (!Is_Game_Started) return;
    Blow_Bubble->setPosition(Touch_Point);
    engine::log("%f,%f", Touch_Point.x, Touch_Point.y);
}

void BubbleGum::Schedule_Bubble_Time(float) {
    // While the finger is over a gum the bubble neither grows nor gets tested against the bees.
    if (Touch_On_Gum()) return;
    // Growth is one step of 0.01 per call and ends at 95 steps, as Scale_Of_Steps(95) equals
    // kMaxBlowScale. A bubble dragged over the border of the play area keeps its size until it is
    // back inside.
    if (Blow_Scale < kMaxBlowScale && Inside_Play_Area(Blow_Bubble->boundingBox())) {
        Blow_Scale = Scale_Of_Steps(++Blow_Steps);
        Blow_Bubble->setScale(Blow_Scale);
    }
    for (int tag = 0; tag < Bee_Count; ++tag) {
        engine::Node* bee = childByTag(tag);
        // A bee counts by its centre, so one that merely brushes the box with its edge does not
        // pop the bubble.
        if (!bee || !Blow_Bubble->boundingBox().containsPoint(bee->position())) continue;
        engine::log("blast");
        Stop_Fill_Air();
        audio().playEffect("Balloon Pop.ogg");
        Blow_Bubble->setImage("Zub_Bubble-blast.png");
        // Blow_Scale keeps its value after a pop, so this flag is what stops the coming lift from
        // releasing a gum as well.
        Is_Bubble_Popped = true;
        unschedule(&BubbleGum::Schedule_Bubble_Time);
        Blow_Bubble->stopAllActions();
        Blow_Bubble->runAction(engine::FadeOut::create(1));
        Use_Gum();
        // Leaving at the first hit makes a pop cost one gum even with two bees inside.
        return;
    }
}

void BubbleGum::Use_Gum() {
    --Gums_Left;
    Gums_Label->setString(std::to_string(Gums_Left));
    if (Gums_Left == 0) End_Level();
}

// Create_Level_Complete raises the level number and draws the score, so it must run once per
// level. Unscheduling first stops update, which would otherwise find the bar still full on the
// next frame and end the level again.
void BubbleGum::End_Level() {
    Is_Level_Over = true;
    unscheduleAllSelectors();
    Create_Level_Complete();
    setTouchEnabled(false);
}

void BubbleGum::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    Stop_Fill_Air();
    if (!Is_Game_Started) return;
    unschedule(&BubbleGum::Schedule_Bubble_Time);
    if (Releases_Gum(Blow_Scale, Touch_Point.y, Released_Scale_Total, Is_Bubble_Popped)) Create_Bubble_Gum();
    Settle_Bubble();
}

// A hold cut short by the system (an incoming call, the notification shade) is not the player
// letting go: it releases nothing and costs no gum.
void BubbleGum::onTouchesCancelled(const engine::TouchSet&) { End_Blow(); }

void BubbleGum::End_Blow() {
    Stop_Fill_Air();
    if (!Is_Game_Started) return;
    unschedule(&BubbleGum::Schedule_Bubble_Time);
    Settle_Bubble();
}

// The rest point (200, 200) lies inside the play area and scale 0 shrinks the box to that point,
// so the border test in Game_Touches_Began passes and the bubble can jump to the next finger.
void BubbleGum::Settle_Bubble() {
    Blow_Bubble->setScale(0);
    Blow_Bubble->setPosition(200, 200);
}

// A finger lifted while the game was paused never reached the layer; without this the bubble
// would go on growing under no finger until a bee popped it.
void BubbleGum::Resume_All_Animation() {
    MiniGameFrame::Resume_All_Animation();
    if (!Fingers_.Any_Finger_Down()) End_Blow();
}

void BubbleGum::Create_Bubble_Gum() {
    const float s = Blow_Scale;
    // On the last gum this ends the level at once, so the lines below must also work with the
    // level already over.
    Use_Gum();

    // The bar runs to what all the gums so far fill, so a release during the last one's 0.1 s
    // run loses nothing of either.
    Released_Steps += Blow_Steps;
    Progress_Bar->stopAllActions();
    // Starting from the percentage now shown avoids a jump. With 40 steps released the bar heads
    // for 25; a further gum of 80 steps makes 120 and sends it to 75.
    Progress_Bar->runAction(engine::ProgressFromTo::create(0.1f, Progress_Bar->percentage(), Progress_For(Released_Steps)));

    Last_Gum_Sprite = zubnodes::image("Zub_Bubble.png");
    Last_Gum_Sprite->setScale(s);
    addChild(Last_Gum_Sprite, 0, Next_Gum_Tag++);
    // A short wobble, wide and then tall, that ends at exactly s so the sprite matches its circle
    // again.
    Last_Gum_Sprite->runAction(engine::Sequence::create({engine::ScaleTo::create(0.3f, s + 0.01f, s - 0.01f),
                                                         engine::ScaleTo::create(0.3f, s - 0.01f, s + 0.01f),
                                                         engine::ScaleTo::create(0.3f, s, s)}));

    b2Body* body = ph::createBody(Physics_World.get(), b2_dynamicBody, Touch_Point, Last_Gum_Sprite);
    body->SetAngularDamping(0);
    body->SetGravityScale(1);
    // The circle grows with the scale: a gum let go at 0.5 gets a radius of 184 design units.
    ph::addCircle(body, kGumRadiusPerScale * s, ph::fixtureDef(5.0f, 0.1f, 0, 1));
    // The world is built with zero gravity, so this push is what makes the gum fall.
    body->SetLinearVelocity({0, -10});
    Released_Scale_Total = Scale_Of_Steps(Released_Steps);
}

// --- The frame of play and the end --------------------------------------------------------------------

void BubbleGum::update(float) {
    // The step is fixed and the frame time ignored: at 60 frames a second the world advances 0.6 s
    // per second.
    Physics_World.step(kStep, 8, 6);
    for (b2Body* body = Physics_World->GetBodyList(); body; body = body->GetNext()) {
        engine::Node* sprite = ph::bodyNode(body);
        if (!sprite) continue;
        ph::follow(sprite, body);
        if (Is_Bee(sprite)) {
            // Set after follow, so the heading is the rotation that stays.
            sprite->setRotation(Bee_Heading(body->GetLinearVelocity()));
            body->SetLinearVelocity(Steer_Bee(body->GetLinearVelocity(), director().random()));
            continue;
        }
        // An upward velocity keeps its x and gets y -5, so (2, 3) becomes (2, -5); this stops a
        // gum that was knocked upward.
        if (Is_Gum(sprite)) body->SetLinearVelocity(Sink_Gum(body->GetLinearVelocity()));
        const engine::Vec2 at = ph::pointsOf(body);
        const engine::Vec2 inside = Keep_In_Arena(at);
        // The body is moved only when the point was corrected. Its sprite was placed above and
        // catches up on the next frame.
        if (inside.x != at.x || inside.y != at.y) body->SetTransform(ph::toMetres(inside), 0);
    }
    // Tested on the bar shown, not on Released_Steps, so the player sees it run full before the
    // level ends.
    if (Progress_Bar->percentage() >= 100) End_Level();
}

void BubbleGum::Create_Level_Complete() {
    Progress_Back->setVisible(false);
    Progress_Bar->setVisible(false);
    ++BubbleGum_Level_No;
    // Two declarators in one statement are evaluated left to right, so r1 is surely the first
    // draw; as two calls inside the argument list their order would be open.
    const std::uint32_t r1 = physicsgames::Draw32(), r2 = physicsgames::Draw32();
    Game_Score = Level_Score(Temp_Score, Gums_Left, r1, r2);
    MiniGameFrame::Create_Level_Complete();
}

void BubbleGum::Leave_To_Home() {
    MiniGameFrame::Leave_To_Home();
    // The click is played and cut at once, as every way out stops the effects.
    audio().playEffect("menu box button.ogg");
    audio().stopAllEffects();
    demoClass::requestInterstitial();
}

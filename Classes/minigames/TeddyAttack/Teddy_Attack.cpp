/*
 * Runs a whacking game on nine boxes as a loop that feeds itself. Level_Counter draws boxes and
 * schedules their timers; an object put up by Throw_Objetc_Chimney_Out runs a sequence whose last
 * step, Throw_Objetc_Chimney_In, removes it and calls Level_Counter again. Touches look only at
 * Object_Up and Object_Sprites, and Throw_Chimney_Object_Mash turns a hit into score or time. The
 * score picks the difficulty row at each draw, so hits change what comes next. TimerClock ends the
 * game, and GameOverAction sets Is_Game_Over 3 s later.
 */
#include "minigames/TeddyAttack/Teddy_Attack.h"

#include "home/ZubNodes.h"
#include "minigames/common/MiniGameRegistry.h"
#include "shell/QuvMultiLanguageString.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Animate.h>
#include <engine/Animation.h>
#include <engine/Audio.h>
#include <engine/CallFunc.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FadeActions.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/MoveActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>
#include <engine/Store.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <string>

// Holds the final score, not a level count: set to 0 at set-up and to Game_Score when the time
// runs out.
int Teddy_Attack_Lvl_Count = 0;

namespace {

const MiniGameRegistration kRegistration{5, &Teddy_Attack::scene};

engine::Director& director() { return engine::Director::get(); }
engine::Audio& audio() { return director().audio(); }

MiniGameSettings teddySettings() {
    MiniGameSettings s;
    s.Game_Number = 6;
    s.Screen_Name = "Teddy_Attack";
    s.Countdown_Seconds = 40;
    s.Coins_Divisor = 2.5;
    s.Play_Button_Position = {384, 302};
    return s;
}

// Far outside the screen, so effect sprites can exist from set-up on and are merely moved into
// place when a hit needs them.
const engine::Vec2 kParked{10000, 10000};

engine::Sprite* parked(engine::Node* parent, const std::string& picture, int z) {
    auto* sprite = zubnodes::image(picture);
    sprite->setPosition(kParked);
    parent->addChild(sprite, z);
    return sprite;
}

engine::LabelTTF* textLabel(engine::Node* parent, const std::string& text, engine::Color3B colour, engine::Vec2 at) {
    auto* label = engine::LabelTTF::create(text, "Cheeseburger.ttf", 40);
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label, 15);
    return label;
}

// A one-time run of the pictures "<prefix><i>_Anim.png" for i = 1..count.
engine::Animate* framesOnce(const std::string& prefix, int count, float delay) {
    auto* animation = engine::Animation::create({}, delay);
    for (int i = 1; i <= count; ++i) animation->addFrameWithFile(prefix + std::to_string(i) + "_Anim.png");
    return engine::Animate::create(animation);
}

} // namespace

// Three rows of three from the top down: boxes 0 to 2 are the highest row, 6 to 8 the lowest. The
// touch search relies on this order.
const std::array<engine::Vec2, Teddy_Attack::kBoxes> Teddy_Attack::Box_Positions{{
    {123.515404f, 466.181519f}, {381.02829f, 465.100891f},  {635.623474f, 465.100891f},
    {121.462219f, 316.406921f}, {376.057404f, 316.406921f}, {639.621765f, 314.245667f},
    {120.489655f, 165.551712f}, {378.002533f, 165.551712f}, {634.542847f, 166.632339f},
}};

Teddy_Attack::Teddy_Attack() : MiniGameFrame(teddySettings()) {}

std::uint32_t Teddy_Attack::Draw() { return director().random().arc4random(); }

// Gives the timer function that belongs to one box. With a separate template instance per box, a
// single box can be scheduled or unscheduled without disturbing the other eight. The box must be 0
// to 8, as the index is not checked.
engine::TimerFn Teddy_Attack::Box_Timer(int box) {
    static const std::array<engine::TimerFn, kBoxes> timers{
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<0>),
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<1>),
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<2>),
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<3>),
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<4>),
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<5>),
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<6>),
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<7>),
        engine::timerFn(&Teddy_Attack::Throw_Objetc_Chimney_Timer<8>),
    };
    return timers[box];
}

// --- Set-up ---------------------------------------------------------------------------------------

void Teddy_Attack::Setup_Scene() {
    Teddy_Attack_Lvl_Count = 0;

    for (const char* picture : {"Zub_Sky.png", "Zub_BG_01.png"}) {
        auto* backdrop = zubnodes::image(picture);
        backdrop->setPosition(384, 512);
        addChild(backdrop, 0);
    }
    for (int box = 0; box < kBoxes; ++box) {
        Box_Sprites[box] = zubnodes::image("Zub_Box_Whack.png");
        Box_Sprites[box]->setPosition(Box_Positions[box]);
        addChild(Box_Sprites[box], Box_Z(box));
    }
    // The strips use pictures 02 to 04, as 01 is the backdrop, and Strip_Z is given the first box
    // of the row: 0, 3 and 6.
    for (int row = 0; row < 3; ++row) {
        Front_Strips[row] = zubnodes::image("Zub_BG_0" + std::to_string(row + 2) + ".png");
        Front_Strips[row]->setPosition(384, 512);
        addChild(Front_Strips[row], Strip_Z(3 * row));
    }

    Create_Top_Panel({379, 1024}, {0.5f, 1}, 15);
    Create_Pause_And_Leave(15);

    Plus_Five_Label = engine::LabelTTF::create("+5 " + QuvMultiLanguageString("seconds"), "Cheeseburger.ttf", 34);
    // At scale 0 the label is invisible until a clock is hit.
    Plus_Five_Label->setScale(0);
    addChild(Plus_Five_Label, 20);

    Time_Button = zubnodes::image("Zub_Time_Button.png");
    Time_Button->setPosition(128, 930);
    addChild(Time_Button, 15);
    // The 40 also stands in Countdown_Seconds and in the two label texts below; they have to
    // agree.
    Time_Left = 40;
    Time_Shadow_Label = textLabel(this, "40", {0, 0, 0}, {153, 930});
    Time_Label = textLabel(this, "40", {255, 255, 255}, {155, 930});

    Score_Button = zubnodes::image("Zub_score_Button.png");
    Score_Button->setPosition(640, 935);
    addChild(Score_Button, 15);
    Game_Score = 0;
    Score_Shadow_Label = textLabel(this, "00", {0, 0, 0}, {640, 935});
    Score_Label = textLabel(this, "00", {255, 255, 255}, {640, 935});

    // One set of effect sprites per box, so hits on different boxes can play at the same time
    // without cutting each other short.
    for (int box = 0; box < kBoxes; ++box) {
        Hit_Effect_Sprites[box] = parked(this, "Tap_Blast_1_Anim.png", 25);
        Time_Effect_Sprites[box] = parked(this, "Time_Plus.png", 30);
        Blast_Sprites[box] = parked(this, "Blast_1_Anim.png", 25);
    }
}

void Teddy_Attack::Start_Game() {
    // The first call finds step 1 not yet entered, so it starts from a count of 0 and draws that
    // step's two boxes.
    Level_Counter();
    schedule(&Teddy_Attack::TimerClock, 1.0f);
}

// --- Displays -----------------------------------------------------------------------------------

void Teddy_Attack::Show_Time() {
    const std::string text = std::to_string(Time_Left);
    if (Time_Label) Time_Label->setString(text);
    if (Time_Shadow_Label) Time_Shadow_Label->setString(text);
}

void Teddy_Attack::Show_Score() {
    const std::string text = std::to_string(Game_Score);
    Score_Label->setString(text);
    Score_Shadow_Label->setString(text);
}

// --- The countdown and the end --------------------------------------------------------------------

void Teddy_Attack::TimerClock(float) {
    if (Time_Left >= 1) {
        --Time_Left;
        // An exact match, so a bomb that takes the time from 12 to 7 passes it by, and a clock
        // that lifts it above 10 again lets the warning sound twice.
        if (Time_Left == 10) audio().playEffect("TA_Quick_Quick_Be_Careful.ogg");
        Show_Time();
        return;
    }
    // Has to come before GameOverAction is scheduled below, or it would cancel that too.
    unscheduleAllSelectors();
    Create_Level_Complete();
    setTouchEnabled(false);
    Time_Left = 0;
    Teddy_Attack_Lvl_Count = Game_Score;
    unschedule(&Teddy_Attack::TimerClock);
    unschedule(&Teddy_Attack::GameOverAction);
    scheduleOnce(&Teddy_Attack::GameOverAction, 3.0f);
    audio().playEffect("Game_Over.ogg");
    auto& store = director().store();
    // A score equal to the stored best is written again, which leaves the value as it was.
    if (store.getInt(kBestKey) <= Game_Score) {
        store.setInt(kBestKey, Game_Score);
        store.flush();
    }
}

void Teddy_Attack::GameOverAction(float) {
    audio().playEffect("TA_Wow_Great_Job.ogg");
    unschedule(&Teddy_Attack::TimerClock);
    // Objects still up at the time-out can finish their run during the 3 s before this call, and
    // their Level_Counter schedules boxes again because Is_Game_Over is not yet set. Those timers
    // are removed here; afterwards Start_Throwing_Object refuses new ones.
    for (int box = 0; box < kBoxes; ++box) unschedule(Box_Timer(box));
    Is_Game_Over = true;
}

// --- Boxes ------------------------------------------------------------------------------------------

void Teddy_Attack::Level_Counter() {
    // One object has gone, so one place is free. In step 1 the count falls from 2 to 1 and a
    // single new box is drawn.
    --Active_Count;
    const int step = teddy::Step_For_Score(Game_Score);
    // The first time a step is reached the count restarts at 0, so its full number of boxes is
    // drawn at once, even with objects of the previous step still up: reaching 31 points brings
    // four new draws. Level_Entered makes this happen once per step.
    if (!Level_Entered[step]) {
        Active_Count = 0;
        Drawn_Boxes.fill(false);
        Level_Entered[step] = true;
    }
    RND_NO_GENERATOR();
}

void Teddy_Attack::RND_NO_GENERATOR() {
    const teddy::Step& row = teddy::Step_Row(teddy::Step_For_Score(Game_Score));
    // Drawn until the count is reached; a count already at or above it draws nothing, and the nine
    // boxes bound the draws however low the count is.
    auto undrawn = [this] { return std::find(Drawn_Boxes.begin(), Drawn_Boxes.end(), false) != Drawn_Boxes.end(); };
    while (Active_Count < row.Boxes && undrawn()) {
        const int k = int(Draw() % kBoxes);
        if (!Drawn_Boxes[k]) {
            Drawn_Boxes[k] = true;
            ++Active_Count;
        }
    }
    // The marks are cleared as they are used, so they only keep one call from drawing a box twice;
    // the next call may draw the same box again.
    for (int k = 0; k < kBoxes; ++k) {
        if (!Drawn_Boxes[k]) continue;
        Drawn_Boxes[k] = false;
        // The quotient runs from 0 to 1, so in step 1 a box waits between 3.0 and 3.5 s.
        Start_Throwing_Object(k, row.Base_Interval + 0.5f * float(double(Draw()) / 4294967295.0));
    }
}

void Teddy_Attack::Start_Throwing_Object(int box, float interval) {
    if (Is_Game_Over) {
        engine::log("Teddy_Attack: box %d stays shut, the game is over", box);
        return;
    }
    // A box with an object showing keeps it and gets no new timer.
    if (Object_Up[box]) return;
    // A box drawn again while its timer is pending starts its wait afresh with the new interval.
    unschedule(Box_Timer(box));
    schedule(Box_Timer(box), interval);
}

// Draws the kind of the next object and, as a side effect, leaves its range of stay in Stay_Min
// and Stay_Max. The caller must therefore read those two after this call and before the next one.
int Teddy_Attack::Complexity_Calculator() {
    const int step = teddy::Step_For_Score(Game_Score);
    const teddy::Step& row = teddy::Step_Row(step);
    const int r = int(Draw() % 50) + 1;
    bool even = true;
    // The second draw is made only inside the bonus band. In step 4 a 35 needs it, while a 43 is a
    // clock straight away and stays 0.3 to 0.55 s.
    if (r > row.Teddy_To && r <= row.Bonus_To) even = Draw() % 2 == 0;
    const teddy::Kind kind = teddy::Object_Kind(step, r, even);
    if (kind == teddy::Clock) {
        Stay_Min = row.Clock_Stay_Min;
        Stay_Max = row.Clock_Stay_Max;
    } else {
        Stay_Min = row.Stay_Min;
        Stay_Max = row.Stay_Max;
    }
    return kind;
}

int Teddy_Attack::ObjectCover_Complexity_Calculator() {
    const int r = int(Draw() % 50) + 1;
    // Asked for a kind that may carry one; the caller keeps bonus teddies and bombs bare.
    return teddy::Gets_Cover(teddy::Step_For_Score(Game_Score), r, teddy::Teddy) ? 1 : 0;
}

engine::Color3B Teddy_Attack::getCharColor() { return teddy::Char_Color(Draw()); }

// Puts one object up from its box and lets its own action sequence bring it down again; the final
// callback is what keeps the game supplied with objects.
void Teddy_Attack::Throw_Objetc_Chimney_Out(int box, int objectZ, int coverZ) {
    const int kind = Complexity_Calculator();
    audio().playEffect(kind == teddy::Bomb ? "bomb peep out.ogg" : "zub comes out.ogg");
    // The same stay is used for the cover below, so object and cover rise and sink together.
    const float stay = Stay_Min + float(double(Draw()) / 4294967296.0) * (Stay_Max - Stay_Min);
    const engine::Vec2 home = Box_Positions[box];

    auto* object = zubnodes::image("Throw_Objetc" + std::to_string(kind) + ".png");
    object->setPosition(home);
    // The tag carries the kind to the touch handler, which passes it on to
    // Throw_Chimney_Object_Mash.
    object->setTag(kind);
    if (kind == teddy::Teddy) object->setColor(getCharColor());
    addChild(object, objectZ);
    Object_Sprites[box] = object;
    Object_Up[box] = true;
    object->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.1f, home + engine::Vec2{0, 70}),
        engine::DelayTime::create(stay),
        engine::MoveTo::create(0.05f, home - engine::Vec2{0, 50}),
        engine::CallFuncN::create([this, box](engine::Node* node) { Throw_Objetc_Chimney_In(node, box); }),
    }));

    // Drawn for all kinds, bombs included; for a kind that takes no cover the result is dropped on
    // the next line.
    const int cover = ObjectCover_Complexity_Calculator();
    if (cover != 1 || (kind != teddy::Teddy && kind != teddy::Clock)) return;
    auto* bubble = zubnodes::image("ObjectCover_Bubble1.png");
    bubble->setColor(getCharColor());
    // The bubble starts at the object's place but rises 100 instead of 70, so it ends up 30
    // higher.
    bubble->setPosition(home);
    addChild(bubble, coverZ);
    Cover_Sprites[box] = bubble;
    // The cover goes when its run ends; left behind, every throw would add one more to the layer.
    bubble->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.1f, home + engine::Vec2{0, 100}),
        engine::DelayTime::create(stay),
        engine::MoveTo::create(0.05f, home - engine::Vec2{0, 50}),
        engine::CallFuncN::create([this, box](engine::Node* node) {
            // Cleared only while it still points at this bubble, so the entry of a later bubble in
            // the same box would be kept.
            if (Cover_Sprites[box] == node) Cover_Sprites[box] = nullptr;
            node->removeFromParent();
        }),
    }));
}

// Ends an object's run, hit or not. The pointer is cleared before the node is removed, so the
// touch search cannot reach a removed sprite, and Level_Counter then fills the free place.
void Teddy_Attack::Throw_Objetc_Chimney_In(engine::Node* node, int box) {
    Object_Up[box] = false;
    if (Object_Sprites[box] == node) Object_Sprites[box] = nullptr;
    node->removeFromParent();
    Level_Counter();
}

// --- Touches and hits -----------------------------------------------------------------------------

void Teddy_Attack::Game_Touches_Began(const engine::TouchSet&) {
    if (!Is_Game_Started) return;
    director().textures().removeUnused();
    // Searched from the lowest row up, and the first match returns: where objects of two rows
    // overlap, the lower one takes the touch, and one touch hits one object at most.
    for (int box = kBoxes - 1; box >= 0; --box) {
        auto* object = Object_Sprites[box];
        if (!Object_Up[box] || !object || !object->boundingBox().containsPoint(Touch_Point)) continue;
        // Marks the object as hit at once, so a second touch during the rest of its run scores
        // nothing.
        Object_Up[box] = false;
        // Hidden rather than removed: its sequence has to reach Throw_Objetc_Chimney_In, or
        // Level_Counter would not be called for it and fewer boxes would be in play.
        object->setVisible(false);
        Throw_Chimney_Object_Mash(box, object->tag(), object->position());
        return;
    }
}

void Teddy_Attack::onTouchesMoved(const engine::TouchSet& touches) {
    Read_Touch(touches);
    director().textures().removeUnused();
}

void Teddy_Attack::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    director().textures().removeUnused();
}

// Applies a hit according to the kind: teddies change the score, clocks and bombs the time. The
// effects start from the place where the object was touched, which may be halfway through its rise
// or fall.
void Teddy_Attack::Throw_Chimney_Object_Mash(int box, int kind, engine::Vec2 position) {
    switch (kind) {
    case teddy::Teddy:
    case teddy::Bonus_Teddy:
        audio().playEffect("hammer beat.ogg");
        Game_Score += kind == teddy::Teddy ? 1 : 2;
        Show_Score();
        Hit_Effect_Sprites[box]->setColor(kind == teddy::Teddy ? engine::Color3B{224, 163, 250} : engine::Color3B{255, 255, 0});
        Bubble_Action(box, position);
        break;
    case teddy::Clock: {
        audio().playEffect("hammer beat.ogg");
        // There is no upper limit, so early clocks can lift the time above the starting 40.
        Time_Left += 5;
        Show_Time();
        // Clocks and bombs share this sign, so its picture is set at each hit.
        Time_Effect_Sprites[box]->setTexture(director().textures().load("Time_Plus.png"));
        Clock_Action(box, position);
        // One label serves all nine boxes; a second clock hit within the second takes it over and
        // moves it.
        Plus_Five_Label->stopAllActions();
        Plus_Five_Label->setPosition(position + engine::Vec2{0, 50});
        Plus_Five_Label->runAction(engine::Sequence::create({
            engine::Show::create(),
            engine::ScaleTo::create(1.0f, 2),
            engine::Hide::create(),
            engine::CallFuncN::create([](engine::Node* label) { label->setScale(0); }),
        }));
        break;
    }
    case teddy::Bomb:
        audio().playEffect("hit on clock.ogg");
        // From 6 the time falls to 1 and play goes on; from 5 or less the game ends at once.
        if (Time_Left >= 6) {
            Time_Left -= 5;
            Show_Time();
        } else {
            // Five seconds or less left: the bomb ends the game rather than show a negative time.
            Time_Left = 0;
            TimerClock();
        }
        // Runs even when the bomb has just ended the game, since that path stops the timers but
        // not the actions, so the blast and the minus sign can still play.
        Bomb_Blast(box, position);
        Time_Effect_Sprites[box]->setTexture(director().textures().load("Time_Minus.png"));
        Clock_Action(box, position);
        break;
    default:
        break;
    }
}

void Teddy_Attack::Bubble_Action(int box, engine::Vec2 at) {
    auto* flash = Hit_Effect_Sprites[box];
    flash->stopAllActions();
    flash->setPosition(at);
    // Nine pictures at 0.05 s each make a flash of 0.45 s; stopping the old run first lets a new
    // hit start from the first picture.
    flash->runAction(framesOnce("Tap_Blast_", 9, 0.05f));
}

void Teddy_Attack::Bomb_Blast(int box, engine::Vec2 at) {
    // Half of the blasts get the spoken warning; the other half take one of four sounds from a
    // second draw, 0 to 3 plus 1.
    if (Draw() % 2 == 0)
        audio().playEffect("Wrong_Tap_" + std::to_string((Draw() & 3) + 1) + ".ogg");
    else
        audio().playEffect("TA_Dont_Hit_Tha_Boom.ogg");
    auto* blast = Blast_Sprites[box];
    blast->stopAllActions();
    blast->setPosition(at);
    blast->runAction(framesOnce("Blast_", 13, 0.1f));
}

void Teddy_Attack::Clock_Action(int box, engine::Vec2 at) {
    auto* sign = Time_Effect_Sprites[box];
    sign->stopAllActions();
    sign->setPosition(at);
    // The three steps run one after another, 0.9 s in all: the sign appears on the spot, rises by
    // 100 and fades. It then stays there unseen until the next hit on this box.
    sign->runAction(engine::Sequence::create({
        engine::FadeIn::create(0.3f),
        engine::MoveTo::create(0.3f, at + engine::Vec2{0, 100}),
        engine::FadeOut::create(0.3f),
    }));
}

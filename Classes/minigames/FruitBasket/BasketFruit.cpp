/*
 * Runs the catching game: scheduled callbacks drop items and clouds, a frequent check compares the
 * items with the basket the finger drags, and a one-second tick ends the game. Items are found by
 * tag: each takes the next number of its kind, and the check walks that kind's range for those
 * still among the children. Tally holds the score and the time, and the frame's Game_Score and
 * Time_Left are copied from it. Setup_Scene must come before Start_Game, whose callbacks use the
 * basket, the cloud batch and the tag counters.
 */
#include "minigames/FruitBasket/BasketFruit.h"

#include "home/ZubNodes.h"
#include "minigames/PictureFrames.h"
#include "minigames/TopBarLayout.h"
#include "minigames/common/MiniGameRegistry.h"
#include "minigames/common/MiniGameRules.h"
#include "shell/QUVSound.h"
#include "shell/QuvMultiLanguageString.h"

#include <engine/ActionInstant.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

namespace {

const MiniGameRegistration kRegistration{12, &BasketFruit::scene};

constexpr float kBasketY = 165;
// The same for every item whatever its starting height, so one dropped from higher up falls
// faster.
constexpr float kFallSeconds = 10;

engine::RepeatForever* turning(float seconds) {
    return engine::RepeatForever::create(engine::RotateBy::create(seconds, 360));
}

} // namespace

MiniGameSettings BasketFruit::settings() {
    MiniGameSettings s;
    s.Game_Number = 13;
    s.Screen_Name = "BasketFruit";
    s.Countdown_Seconds = basket::kStartSeconds;
    s.Coins_Divisor = 90;
    s.Play_Button_Position = {384, 302};
    return s;
}

BasketFruit::BasketFruit() : MiniGameFrame(settings()) {}

void BasketFruit::Setup_Scene() {
    auto& director = engine::Director::get();
    Empty_Texture_Cache();
    Window_Size = director.winSize();
    Scale_X = 1;
    Scale_Y = 1;
    Game_Score = 0;
    Is_Dragging = false;
    // Each counter is the next free tag of its kind; equal to firstTag, it means that none has
    // been dropped yet.
    for (auto kind : basket::kCatchOrder) Next_Tags[kind] = basket::firstTag(kind);

    auto* sky = zubnodes::image("Zub_Sky.png");
    sky->setPosition(384, 512);
    addChild(sky, 0);
    auto* sun = zubnodes::image("Zub_Sun.png");
    sun->setPosition(600, 825);
    addChild(sun, 0);
    sun->runAction(turning(6));
    Cloud_Batch = engine::SpriteBatchNode::create("Zub_Cloud_1.png");
    addChild(Cloud_Batch, 0);

    TopBarLayout bar;
    bar.Panel_Position = {379, 960};
    bar.Panel_Z = 50;
    bar.Score_Y_Divisor = 2.3f;
    Create_Top_Bar_At(*this, bar);

    // Drawn over the first sky, the sun and the clouds, as the scene has always been stacked.
    auto* secondSky = zubnodes::image("Zub_Sky.png");
    secondSky->setPosition(384, 512);
    addChild(secondSky, 0);

    Basket = zubnodes::image("basket-part01.png");
    Basket->setPosition(384, kBasketY);
    addChild(Basket, 5);
}

// The clock, the catch test and the drops run from the play button on.
void BasketFruit::Start_Game() {
    schedule(&BasketFruit::Generate_Cloud, 3.0f);
    schedule(&BasketFruit::Timer_Update, 1.0f);
    schedule(&BasketFruit::InterSect_Update, 0);
    schedule(&BasketFruit::Generate_Zub, 1.5f);
    // Called directly as well, so the first cloud and item appear at once instead of after 3 and
    // 1.5 s.
    Generate_Cloud(0);
    Generate_Zub(0);
}

void BasketFruit::Game_Touches_Began(const engine::TouchSet&) {
    // A drag begins only with a touch on the basket itself; after that the finger may leave it and
    // still steer.
    if (Is_Game_Started && Basket->boundingBox().containsPoint(Touch_Point)) Is_Dragging = true;
}

// The basket follows the finger anywhere along x, beyond the edges too.
void BasketFruit::onTouchesMoved(const engine::TouchSet& touches) {
    Read_Touch(touches);
    if (Is_Dragging) Basket->setPositionX(Touch_Point.x);
}

void BasketFruit::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    Is_Dragging = false;
    engine::log("X==%f ,%f", Touch_Point.x, Touch_Point.y);
}

void BasketFruit::Generate_Zub(float) {
    auto& random = engine::Director::get().random();
    const basket::Kind kind = basket::chooseKind(random);
    const engine::Vec2 at = basket::dropPoint(random);
    const char* picture = kind == basket::Kind::Missile ? "Zub_missiles_1.png"
                          : kind == basket::Kind::Clock ? "Zub_Clock.png"
                                                        : "collecting chart.png";
    auto* item = zubnodes::image(picture);
    if (basket::isBall(kind)) item->setColor(basket::tint(kind));
    item->setPosition(at);
    item->setScale(1);
    // The item takes the current number and the counter moves one past it, so the check in
    // InterSect_Update, which stops before Next_Tags, includes this item.
    addChild(item, 6, Next_Tags[kind]++);
    // Keeping x makes the fall vertical, ending at y -200, below the bottom edge.
    item->runAction(engine::MoveTo::create(kFallSeconds, {at.x, -200}));

    if (kind == basket::Kind::Missile) {
        auto* flame = zubnodes::image("Zub_missiles_Fire_1.png");
        // Given in the missile's own space, since the flame is its child and falls with it; 1.58
        // heights lies above the missile's top, so the flame trails the fall.
        flame->setPosition(item->contentSize().width / 2, 1.58f * item->contentSize().height);
        item->addChild(flame, 6);
        item->runAction(engine::RepeatForever::create(Picture_Frames({"Zub_missiles_1.png", "Zub_missiles_2.png"}, 0.1f)));
        flame->runAction(engine::RepeatForever::create(
            Picture_Frames({"Zub_missiles_Fire_1.png", "Zub_missiles_Fire_2.png"}, 0.1f)));
        // Leaving here keeps missiles from spinning; the turn below is for the other kinds.
        return;
    }
    item->runAction(turning(4));
    // A clock also pulses between 0.9 and full size, one beat taking 0.6 s.
    if (kind == basket::Kind::Clock)
        item->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
            engine::ScaleTo::create(0.3f, 0.9f), engine::ScaleTo::create(0.3f, 1))));
}

void BasketFruit::Generate_Cloud(float) {
    auto* cloud = engine::Sprite::createWithTexture(Cloud_Batch->texture());
    // Falls back to a blank sprite, because the calls below need a node even when none could be
    // made from the texture.
    if (!cloud) cloud = engine::Sprite::create();
    // The remainder is 0 to 300, so clouds cross at heights 700 to 1000.
    const float y = 700 + static_cast<float>(engine::Director::get().random().arc4random() % 301);
    cloud->setPosition(1300, y);
    cloud->setScale(1);
    Cloud_Batch->addChild(cloud);
    // Same y at both ends, so the cloud drifts level: 1900 units in 15 s, about 127 a second.
    cloud->runAction(engine::MoveTo::create(15, {-600, y}));
}

// At most one catch a kind a frame: the first item of the kind, in tag order, over the basket.
void BasketFruit::InterSect_Update(float) {
    const engine::Rect basketBox = Basket->boundingBox();
    for (auto kind : basket::kCatchOrder) {
        // Filled in step, so the index that firstCaught returns for a box also picks its node.
        // Tags without a child are skipped and leave no gap in either list.
        std::vector<engine::Rect> boxes;
        std::vector<engine::Node*> items;
        for (int tag = basket::firstTag(kind); tag < Next_Tags[kind]; ++tag)
            if (auto* item = childByTag(tag)) {
                items.push_back(item);
                boxes.push_back(item->boundingBox());
            }
        if (auto caught = basket::firstCaught(boxes, basketBox)) Caught(kind, items[*caught]);
    }
}

void BasketFruit::Caught(basket::Kind kind, engine::Node* item) {
    // Saved before the item is moved away, because the blast has to appear where the missile was
    // caught.
    const engine::Vec2 at = item->position();
    item->setVisible(false);
    item->setPosition(kCaughtPlace);
    Tally.caught(kind);
    // The frame's copies are refreshed on every catch, whichever kind it was, so they agree with
    // Tally before any label or effect is made.
    Game_Score = Tally.score;
    Time_Left = Tally.timeLeft;
    if (basket::isBall(kind)) {
        Score_Label->setString(std::to_string(Game_Score));
        QUVSound::playEffect("catch in basket.ogg");
    } else if (kind == basket::Kind::Missile) {
        auto* blast = zubnodes::image("Zub_missiles_Blast_Ani_1.png");
        blast->setPosition(at);
        addChild(blast, 0);
        std::vector<std::string> frames;
        for (int i = 1; i <= 5; ++i) frames.push_back("Zub_missiles_Blast_Ani_" + std::to_string(i) + ".png");
        // The five pictures play once; without Hide the last one would stay on the screen.
        blast->runAction(engine::Sequence::createWithTwoActions(Picture_Frames(frames, 0.1f), engine::Hide::create()));
        Float_Seconds("-5 %s", 50, {255, 0, 0});
        QUVSound::playEffect("rocket blast.ogg");
    } else {
        Float_Seconds("+10 %s", 40, {0, 255, 0});
        QUVSound::playEffect("time collect.ogg");
    }
}

// The time won or lost, written over the basket: it grows and then vanishes.
void BasketFruit::Float_Seconds(const char* format, float size, engine::Color3B colour) {
    // The format needs exactly one %s, which receives the word for seconds in the player's
    // language: \"+10 %s\" becomes +10 and that word.
    auto* label = engine::LabelTTF::create(engine::format(format, QuvMultiLanguageString("seconds").c_str()),
                                           "Cheeseburger.ttf", size);
    label->setColor(colour);
    label->setPosition(Basket->position());
    label->setScale(1);
    addChild(label, 50);
    // Grows from 1 to 2.5 times its size in 0.3 s; moving it to kCaughtPlace is what makes it
    // vanish, as the label stays a child.
    label->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.3f, 2.5f),
                                                            engine::Place::create(kCaughtPlace)));
}

// Ends once the time is below 0; the items already falling keep falling behind the score card.
void BasketFruit::Timer_Update(float) {
    const bool over = Tally.tick();
    Time_Left = Tally.timeLeft;
    if (over) {
        // Stops the drops, the clouds, the clock and the catch test together, so an item still
        // falling can no longer change the score or the time.
        unscheduleAllSelectors();
        Create_Level_Complete();
        setTouchEnabled(false);
        return;
    }
    Show_Time();
}

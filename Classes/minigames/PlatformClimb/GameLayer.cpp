/*
 * Puts the platform climb on screen and leaves its decisions to the rules object. Setup_Scene
 * makes the sprites and builds the rules from their picture sizes; once the game starts, each
 * frame hands the rules the elapsed time and copies their positions back onto the sprites. Tilt
 * goes straight to the rules, and they answer through the listener overrides, which play sounds,
 * swap pictures and end the game. Platforms and bonuses are found by tag, so the tags tie a rules
 * record to its node. Rules_ is null until Setup_Scene has run.
 */
#include "minigames/PlatformClimb/GameLayer.h"

#include "home/ZubNodes.h"
#include "minigames/PictureFrames.h"
#include "minigames/TopBarLayout.h"
#include "minigames/common/MiniGameRegistry.h"
#include "shell/QUVSound.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FadeActions.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>

#include <string>

namespace {

// This is list entry 0, while settings() gives game number 1: the two numberings differ by one.
const MiniGameRegistration kRegistration{0, &GameLayer::scene};

constexpr int kBackdropTag = 1000;

std::string pictureOf(climb::PlatformKind kind) {
    switch (kind) {
    case climb::PlatformKind::Lift: return "Zub_lift-animation.png";
    case climb::PlatformKind::Spring: return "Zub_jump-01.png";
    case climb::PlatformKind::Branch: return "Zub_branch01.png";
    case climb::PlatformKind::Ledge: break;
    }
    return "ZUB_HOPSTANTD.png";
}

const std::vector<std::string> kSpringFrames{"Zub_jump-01.png", "Zub_jump-02.png", "Zub_jump-03.png"};

} // namespace

void Add_Climb_Background(engine::Node* layer) {
    auto& director = engine::Director::get();
    // This seeds the director's shared random source, the same object Setup_Scene later hands to
    // the rules, so it has to come before the rules draw from it.
    director.random().srand48(static_cast<long>(director.clock().now()));
    auto* background = zubnodes::image("Zub_bg-ipad.png");
    background->setPosition(384, 512);
    layer->addChild(background, 0);
}

void MainLayer::Setup_Scene() {
    Add_Climb_Background(this);
    Backdrop = zubnodes::image("Zub_Character_Laboratory.png");
    // The backdrop is fully transparent yet still needed: the rules take its content size, and
    // Show_Positions moves it with them.
    Backdrop->setOpacity(0);
    addChild(Backdrop, 3, Current_Cloud_Tag);
    Backdrop->setScale(1);
    Backdrop->setPosition(384, 512);
}

MiniGameSettings GameLayer::settings() {
    MiniGameSettings s;
    s.Game_Number = 1;
    s.Coins_Divisor = 221;
    s.Play_Button_Position = {384, 302};
    return s;
}

// settings() is static, so it can be called here before the base class is constructed.
GameLayer::GameLayer() : MainLayer(settings()) {}

bool GameLayer::init() {
    if (!MainLayer::init()) return false;
    // This game's top bar shares the overlay's z and was always built after it, so the score,
    // pause and leave buttons show over the tutorial.
    if (Top_Panel) reorderChild(Top_Panel, Top_Panel->zOrder());
    return true;
}

void GameLayer::Setup_Scene() {
    MainLayer::Setup_Scene();
    _initPlatforms();

    Pet = zubnodes::image("collecting chart.png");
    Pet->setColor({0, 255, 255});
    Pet->setPosition(300, 200);
    addChild(Pet, 10, kPetTag);
    Pet->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1, 1.1f), engine::ScaleTo::create(0.2f, 1.1f, 1),
         engine::ScaleTo::create(0.2f, 1.1f, 1.1f), engine::ScaleTo::create(0.2f, 1, 1)})));

    TopBarLayout bar;
    bar.Panel_Z = 50;
    bar.Score_Y_Divisor = 2.3f;
    bar.Pause_X_Divisor = 2;
    bar.Leave_X_Divisor = 6.5f;
    Create_Top_Bar_At(*this, bar);

    // The four bonus sprites take tags 3000 to 3003. The listener methods find them as
    // kFirstBonusTag + type, so type must stay within 0 to 3.
    for (int type = 0; type < 4; ++type) {
        auto* bonus = zubnodes::image("Zub_jump-01.png");
        bonus->setVisible(false);
        addChild(bonus, 4, kFirstBonusTag + type);
    }

    // One sprite stands for each platform kind here, so _initPlatforms, the pet and the backdrop
    // must come first.
    climb::ClimbSizes sizes;
    sizes.bird = Pet->contentSize();
    sizes.ledge = Platform_Sprite(climb::kFirstPlatformTag)->contentSize();
    sizes.lift = Platform_Sprite(climb::kLiftTag)->contentSize();
    sizes.spring = Platform_Sprite(climb::kSpringTag)->contentSize();
    sizes.branch = Platform_Sprite(climb::kBranchTag)->contentSize();
    sizes.backdrop = Backdrop->contentSize();
    // GameLayer inherits ClimbListener privately, so the pointer is converted here, inside the
    // class; make_unique could not do that conversion itself.
    climb::ClimbListener* listener = this;
    Rules_ = std::make_unique<climb::ClimbRules>(engine::Director::get().random(), sizes, listener);

    // Tilt is switched on last because onAcceleration uses Rules_ without a null check.
    setAccelerometerEnabled(true);
}

void GameLayer::_initPlatforms() {
    for (int tag = climb::kFirstPlatformTag; tag < climb::kFirstPlatformTag + climb::kPlatformCount; ++tag) {
        auto* platform = zubnodes::image(pictureOf(climb::kindOfTag(tag)));
        addChild(platform, 3, tag);
        platform->setScale(1);
        engine::log("current=%d", tag + 1);
    }
}

// The cast is unchecked: tag must be one of the platform tags that _initPlatforms added.
engine::Sprite* GameLayer::Platform_Sprite(int tag) const { return static_cast<engine::Sprite*>(childByTag(tag)); }

// The play is by tilt: touches go off once the game runs.
void GameLayer::Start_Game() {
    MainLayer::Start_Game();
    Rules_->startGame();
    Pet->setScale(1);
    // Sprites are put in place before updates are scheduled, so the game's first picture already
    // matches the rules.
    Show_Positions();
    scheduleUpdate();
    setTouchEnabled(false);
}

void GameLayer::update(float dt) {
    if (Rules_->suspended) return;
    // The lift slides by its own action; the rules see where it is now.
    Rules_->platform(climb::kLiftTag).position.x = Platform_Sprite(climb::kLiftTag)->positionX();
    // Listener overrides can run before this call returns, so the score and positions below are
    // still copied once after the step that ends the game.
    Rules_->step(dt);
    Game_Score = Rules_->score;
    Show_Positions();
}

// The copy goes one way, from rules to sprites, and overwrites positions set elsewhere. The lift's
// x survives because update reads it into the rules first; without that, the lift would be pulled
// back each frame.
void GameLayer::Show_Positions() {
    for (const auto& p : Rules_->platforms) Platform_Sprite(p.tag)->setPosition(p.position);
    Backdrop->setPosition(Rules_->backdrop);
    Pet->setPosition(Rules_->bird.position);
}

void GameLayer::onAcceleration(const engine::Acceleration& a) { Rules_->tilt(a.x); }

void Log_Climb_Touch(MiniGameFrame& game, const engine::TouchSet& touches, const char* prefix) {
    game.Read_Touch(touches);
    engine::log("%sx=%f", prefix, game.Touch_Point.x);
    engine::log("%sy=%f", prefix, game.Touch_Point.y);
}

void GameLayer::onTouchesMoved(const engine::TouchSet& touches) { Log_Climb_Touch(*this, touches, "move"); }

void GameLayer::onTouchesEnded(const engine::TouchSet& touches) { Log_Climb_Touch(*this, touches, "end"); }

void GameLayer::onJump(bool super) { QUVSound::playEffect(super ? "zub jump on long jump.ogg" : "zub jump.ogg"); }

void GameLayer::onPlatformPlaced(const climb::Platform& platform) {
    auto* sprite = Platform_Sprite(platform.tag);
    if (platform.kind == climb::PlatformKind::Lift) {
        // A recycled lift still has its old slide running, so that is stopped before a new one
        // starts. The slide goes 500 to the right in 2 s and back in 2 s: from x 200 it reaches
        // 700 and is home after 4 s.
        sprite->stopAllActions();
        sprite->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
            engine::MoveBy::create(2, {500, 0}), engine::MoveBy::create(2, {-500, 0}))));
    } else if (platform.kind == climb::PlatformKind::Branch) {
        // Undoes the picture change made by onBranchBroken; the opacity is brought back separately
        // in onBranchRecycled.
        sprite->setImage("Zub_branch01.png");
    }
    sprite->setPosition(platform.position);
}

void GameLayer::onBranchBroken() {
    auto* branch = Platform_Sprite(climb::kBranchTag);
    branch->setImage("Zub_branch02.png");
    // The broken branch only fades; its node stays in the scene under the same tag, ready to be
    // placed again.
    branch->runAction(engine::FadeOut::create(0.5f));
    QUVSound::playEffect("break wood jump.ogg");
}

void GameLayer::onBranchRecycled() { Platform_Sprite(climb::kBranchTag)->runAction(engine::FadeIn::create(0.001f)); }

void GameLayer::onSpring() { Platform_Sprite(climb::kSpringTag)->runAction(Picture_Frames(kSpringFrames, 0.1f)); }

void GameLayer::onLanding(float y, float platformY, float bound) {
    engine::log("bird_position.y %f platform_position.y %f  min_y %f", y, platformY, bound);
}

void GameLayer::onFloorBounce() { engine::log("JUMP"); }

// Game over: the frame step stops for good before the score card is built.
void GameLayer::onFellOff() {
    QUVSound::playEffect("zub fall off.ogg");
    // The score is copied here as well because update copies it only after the step returns, which
    // would be too late for the score card built below.
    Game_Score = Rules_->score;
    stopAllActions();
    unscheduleUpdate();
    Create_Level_Complete();
    setTouchEnabled(false);
}

void GameLayer::onScore(int score) { Score_Label->setString(std::to_string(score)); }

// The bonus is never shown: its sprite only plays its frames out of sight.
void GameLayer::onBonusReset(int type) {
    childByTag(kFirstBonusTag + type)->runAction(Picture_Frames(kSpringFrames, 0.2f));
}

void GameLayer::onBonusPlaced(int type, engine::Vec2 at) {
    auto* bonus = childByTag(kFirstBonusTag + type);
    bonus->setPosition(at);
    bonus->setVisible(false);
}

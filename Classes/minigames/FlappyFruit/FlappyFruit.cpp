/*
 * Flies a character through a row of pillars, led by an invisible pace-setter that the view
 * follows. Setup_Scene builds the sprites and the course, and Start_Game sets the wings, the
 * follow action and update going. Each update moves the pace-setter on, places the player, hit box
 * and top panel from its x, and then counts pillars for the score and the crash. Taps work on the
 * height alone, through move actions, and a crash or a fall to height 0 leads to Game_Over.
 */
#include "minigames/FlappyFruit/FlappyFruit.h"

#include "home/ZubNodes.h"
#include "minigames/FlappyFruit/FlappyRules.h"
#include "minigames/PictureFrames.h"
#include "minigames/TopBarLayout.h"
#include "minigames/common/MiniGameRegistry.h"
#include "shell/QUVSound.h"

#include <engine/Director.h>
#include <engine/Follow.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <string>
#include <vector>

namespace {

const MiniGameRegistration kRegistration{13, &FlappyFruit::scene};

constexpr float kPlayerY = 512;

} // namespace

MiniGameSettings FlappyFruit::settings() {
    MiniGameSettings s;
    s.Game_Number = 14;
    s.Screen_Name = "FlappyFruit";
    s.Coins_Multiplier = 2.1;
    s.Play_Button_Position = {384, 302};
    s.Click_On_Play = false;
    return s;
}

FlappyFruit::FlappyFruit() : MiniGameFrame(settings()) {}

void FlappyFruit::Setup_Scene() {
    auto& director = engine::Director::get();
    Empty_Texture_Cache();
    Window_Size = director.winSize();
    Next_Pillar_Tag = flappy::kFirstPillarTag;
    Scale_X = 1;
    Scale_Y = 1;

    Pace_Setter = zubnodes::image("57.png");
    Pace_Setter->setPosition(384, kPlayerY);
    // Hidden but in use: its x drives the whole scene, and its bounding box goes into the pillar
    // count.
    Pace_Setter->setVisible(false);
    addChild(Pace_Setter, 5);

    Player = zubnodes::image("zub_wing_flappy_1.png");
    Player->setPosition(Pace_Setter->positionX() - flappy::kPlayerBehind, kPlayerY);
    Player->setScale(0.8f);
    addChild(Player, 5);
    Player_Body = zubnodes::image("Zub_Character_more_zub.png");
    Player_Body->setPosition(Player_Body->contentSize().width / 2, Player_Body->contentSize().height / 3);
    Player_Body->setScale(0.7f);
    Player->addChild(Player_Body);

    // Stands in for the player's picture in the crash test, so its scale of 0.6 sets how close a
    // pillar may come, whatever wing frame is showing.
    Hit_Box = zubnodes::image("intersect.png");
    Hit_Box->setPosition(Player->position());
    Hit_Box->setScale(0.6f);
    Hit_Box->setVisible(false);
    addChild(Hit_Box, 5);

    Background_Batch = engine::SpriteBatchNode::create("Flappy_Zub_BG.png");
    addChild(Background_Batch, 0);
    Pillar_Batch = engine::SpriteBatchNode::create("Zub_Paipe.png");
    addChild(Pillar_Batch, 5);

    TopBarLayout bar;
    bar.Panel_Position = {379, 960};
    bar.Pause_X_Divisor = 2;
    bar.Leave_X_Divisor = 6.5f;
    Create_Top_Bar_At(*this, bar);

    Game_Score = 0;
    // This call and the next take their textures from the two batches, which therefore have to
    // exist first.
    setupScroller();
    Create_Wall();
}

// Fifty tiles side by side, overlapping by 2 units, every second one mirrored.
void FlappyFruit::setupScroller() {
    float x = 384;
    for (std::size_t i = 0; i < Background_Tiles.size(); ++i) {
        auto* tile = engine::Sprite::createWithTexture(Background_Batch->texture());
        if (!tile) tile = engine::Sprite::create();
        // The step is the width of the tile before, less the overlap: with a picture 768 wide, the
        // second tile would stand at 384 + 766 = 1150.
        if (i > 0) x += Background_Tiles[i - 1]->contentSize().width - 2;
        tile->setPosition(x, 512);
        tile->setFlipX(i % 2 == 1);
        tile->setScale(1);
        Background_Batch->addChild(tile);
        Background_Tiles[i] = tile;
    }
}

void FlappyFruit::Create_Wall() {
    for (const auto& pillar : flappy::buildCourse(engine::Director::get().random())) {
        auto* sprite = engine::Sprite::createWithTexture(Pillar_Batch->texture());
        if (!sprite) sprite = engine::Sprite::create();
        sprite->setScale(1);
        sprite->setPosition(pillar.position);
        sprite->setFlipY(!pillar.high);
        // Tags run on without gaps from kFirstPillarTag, and update finds the pillars again by
        // walking that range up to Next_Pillar_Tag.
        Pillar_Batch->addChild(sprite, 0, Next_Pillar_Tag);
        ++Next_Pillar_Tag;
    }
}

// The view follows the pace-setter with one follow action for the whole flight.
void FlappyFruit::Start_Game() {
    MiniGameFrame::Start_Game();
    Player->runAction(engine::RepeatForever::create(
        Picture_Frames({"zub_wing_flappy_1.png", "zub_wing_flappy_2.png"}, 0.1f)));
    runAction(engine::Follow::create(Pace_Setter));
    scheduleUpdate();
}

// Every touch once started is a tap, the start touch included.
void FlappyFruit::Game_Touches_Began(const engine::TouchSet&) {
    if (!Is_Game_Started || !flappy::tapLifts(Player->positionY())) return;
    // Drops the lift and sink of the tap before, so the new lift starts from the present height
    // and no older move pulls against it.
    Player->stopAllActions();
    const float x = Player->positionX(), y = Player->positionY();
    // Both moves aim at the x of the moment of the tap, but update sets x anew from the
    // pace-setter, so they serve for the height.
    Player->runAction(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(flappy::kLiftSeconds, {x, y + flappy::kLift}),
        engine::MoveTo::create(flappy::kSinkSeconds, {x, 0})));
    QUVSound::playEffect("jump.ogg");
}

void FlappyFruit::onTouchesMoved(const engine::TouchSet& touches) { Read_Touch(touches); }

void FlappyFruit::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    engine::log("X==%f ,%f", Touch_Point.x, Touch_Point.y);
}

void FlappyFruit::update(float) {
    // One more short move a frame: once under way they add up to 6 units a frame.
    Pace_Setter->runAction(engine::MoveTo::create(flappy::kPaceSeconds, {Pace_Setter->positionX() + flappy::kPaceStep, kPlayerY}));
    Player->setPositionX(Pace_Setter->positionX() - flappy::kPlayerBehind);
    Hit_Box->setPosition(Player->position());
    Top_Panel->setPositionX(Pace_Setter->positionX() - 5);
    // The follow action moves the layer; putting y back to 0 keeps the view from shifting up or
    // down.
    setPositionY(0);

    std::vector<engine::Rect> pillars;
    pillars.reserve(Pillar_Batch->childrenCount());
    for (int tag = flappy::kFirstPillarTag; tag < Next_Pillar_Tag; ++tag)
        if (auto* pillar = Pillar_Batch->childByTag(tag)) pillars.push_back(pillar->boundingBox());
    const auto count = flappy::countPillars(pillars, Hit_Box->boundingBox(), Pace_Setter->boundingBox());
    // Counted afresh each frame and assigned, not added, so a pillar already passed does not score
    // again in later frames.
    Game_Score = count.passed;
    Score_Label->setString(std::to_string(Game_Score));
    // The sink's target is y 0 exactly, which is why an equality test finds the fall.
    if (count.crashed || Player->positionY() == 0) Game_Over();
}

// The score card shows the score the label shows, and covers the screen where the view is now.
void FlappyFruit::Game_Over() {
    QUVSound::playEffect("zub fall.ogg");
    // Stops the frame updates first, as a player lying at height 0 would otherwise end the game
    // again each frame.
    unscheduleUpdate();
    Create_Level_Complete();
    setTouchEnabled(false);
    // Ends the layer's follow action, so the view stays where the card is about to be placed.
    stopAllActions();
    Score_Card_Layer->setPosition(Player->positionX() - 185, 0);
}

void FlappyFruit::Stop_All_Animation(float) {
    // The children are paused one by one because the pace-setter's and player's moves run on those
    // nodes, while the frame update and the follow run on the layer itself.
    for (auto* child : children()) child->pauseSchedulerAndActions();
    pauseSchedulerAndActions();
}

void FlappyFruit::Resume_All_Animation() {
    for (auto* child : children()) child->resumeSchedulerAndActions();
    resumeSchedulerAndActions();
}

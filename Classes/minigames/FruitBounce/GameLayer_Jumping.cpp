/*
 * Puts the bounce rules on screen: Setup_Scene measures the pictures, builds the rules from those
 * sizes and adds one tagged sprite for each fruit and star. Each frame, update hands the pet's
 * current scale to the rules, steps them and copies the positions back. In between, the rules call
 * the listener methods here for sounds, star changes, the score label and the end of the game.
 * Tags link the two sides, so a sprite's tag must match the number the rules use.
 */
#include "minigames/FruitBounce/GameLayer_Jumping.h"

#include "home/ZubNodes.h"
#include "minigames/PlatformClimb/GameLayer.h"
#include "minigames/TopBarLayout.h"
#include "minigames/common/MiniGameRegistry.h"
#include "shell/QUVActionEffects.h"
#include "shell/QUVSound.h"

#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Repeat.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>

#include <string>

namespace {

const MiniGameRegistration kRegistration{7, &GameLayer_Jumping::scene};

std::string starPicture(int n) { return "Zub_Star_" + std::to_string(n) + ".png"; }
std::string fruitPicture(int n) { return "Zub_Fruits_" + std::to_string(n) + "_MINI.png"; }

} // namespace

void MainLayer_Jumping::Setup_Scene() {
    Add_Climb_Background(this);
    Backdrop = zubnodes::image("Zub_mountain.png");
    Backdrop->setVisible(false);
    addChild(Backdrop, 3, Current_Cloud_Tag);
    Backdrop->setPosition(512, 384);
}

MiniGameSettings GameLayer_Jumping::settings() {
    MiniGameSettings s;
    s.Game_Number = 8;
    // The same divisor as in BounceRules::coins: a score of 95 gives 3 coins.
    s.Coins_Divisor = 30;
    s.Play_Button_Position = {384, 302};
    return s;
}

GameLayer_Jumping::GameLayer_Jumping() : MainLayer_Jumping(settings()) {}

void GameLayer_Jumping::Setup_Scene() {
    // The base must run first, since it creates the Backdrop whose size is read below.
    MainLayer_Jumping::Setup_Scene();
    auto& random = engine::Director::get().random();

    // The fruits' pictures are drawn by the rules; their sizes are the pictures'.
    bounce::BounceSizes sizes;
    // These images serve only to be measured; the sprites that are shown come later, once the
    // rules have drawn each fruit's picture.
    for (int n = 1; n <= 4; ++n) sizes.fruits[n - 1] = zubnodes::image(fruitPicture(n))->contentSize();
    Pet = zubnodes::image("collecting chart.png");
    Pet->setColor({0, 255, 255});
    Pet->setPosition(300, 200);
    sizes.bird = Pet->contentSize();
    sizes.backdrop = Backdrop->contentSize();
    std::array<engine::Sprite*, bounce::kStarCount> stars{};
    for (int i = 0; i < bounce::kStarCount; ++i) {
        stars[i] = zubnodes::image(starPicture(static_cast<int>(random.arc4random() % 3) + 1));
        stars[i]->setVisible(false);
        sizes.stars[i] = stars[i]->contentSize();
    }
    // BounceListener is a private base, so the pointer is converted here inside the class;
    // make_unique could not do it.
    bounce::BounceListener* listener = this;
    // The constructor reports nothing to the listener, which is why the fruit and star sprites can
    // be added after it.
    Rules_ = std::make_unique<bounce::BounceRules>(random, sizes, listener);

    for (const auto& f : Rules_->fruits) {
        auto* fruit = zubnodes::image(fruitPicture(f.picture));
        addChild(fruit, 3, f.tag);
        fruit->setScale(bounce::kFruitScale);
        fruit->setOpacity(static_cast<std::uint8_t>(f.opacity));
    }
    addChild(Pet, 10, kPetTag);
    for (int i = 0; i < bounce::kStarCount; ++i) addChild(stars[i], 4, bounce::kFirstStarTag + i);

    auto* sky = zubnodes::image("Zub_Sky.png");
    sky->setPosition(384, 512);
    addChild(sky, 0);
    auto* bottom = zubnodes::image("Zub_MATCHING_PANAL.png");
    bottom->setPosition(384, bottom->contentSize().height / 2);
    addChild(bottom, 0);

    TopBarLayout bar;
    bar.Pause_X_Divisor = 2;
    bar.Leave_X_Divisor = 6.2f;
    Create_Top_Bar_At(*this, bar);

    // The frame step runs from the start and idles while the rules are suspended.
    scheduleUpdate();
    setAccelerometerEnabled(true);
}

// Callers use the result without a test, so every tag passed in must belong to a sprite that
// Setup_Scene added.
engine::Sprite* GameLayer_Jumping::Sprite_Tagged(int tag) const { return static_cast<engine::Sprite*>(childByTag(tag)); }

void GameLayer_Jumping::Start_Game() {
    MainLayer_Jumping::Start_Game();
    // This calls onFruitPlaced and onStarReset before it returns, so the sprites must already be
    // in the scene.
    Rules_->startGame();
    Pet->setScale(1);
    Pet->setPosition(Rules_->bird.position);
    setTouchEnabled(false);
}

void GameLayer_Jumping::update(float dt) {
    if (Rules_->suspended) return;
    // The squash animation changes the sprite's scale, and the rules need that scale before the
    // step to size the pet's box.
    Rules_->birdScale = {Pet->scaleX(), Pet->scaleY()};
    Rules_->step(dt);
    // If the step ended the game, onGameOver has already run by now; the rest of this frame is
    // still copied, and the next update returns at once.
    Game_Score = Rules_->score;
    Show_Fruits();
    for (int i = 0; i < bounce::kStarCount; ++i)
        if (Rules_->stars[i].visible) Sprite_Tagged(bounce::kFirstStarTag + i)->setPosition(Rules_->stars[i].position);
    Pet->setPosition(Rules_->bird.position);
}

void GameLayer_Jumping::Show_Fruits() {
    for (const auto& f : Rules_->fruits) {
        auto* fruit = Sprite_Tagged(f.tag);
        fruit->setPosition(f.position);
        fruit->setVisible(f.visible);
    }
}

void GameLayer_Jumping::onAcceleration(const engine::Acceleration& a) { Rules_->tilt(a.x); }

void GameLayer_Jumping::onTouchesMoved(const engine::TouchSet& touches) { Log_Climb_Touch(*this, touches, "move"); }

void GameLayer_Jumping::onTouchesEnded(const engine::TouchSet& touches) { Log_Climb_Touch(*this, touches, "end"); }

// The jump sound plays at most once in 2 s.
void GameLayer_Jumping::onJumpSound() {
    QUVSound::playEffect("jumping.ogg");
    scheduleOnce(&GameLayer_Jumping::resetjumpsound, 2.0f);
}

void GameLayer_Jumping::resetjumpsound(float) { Rules_->clearJumpSoundBlock(); }

void GameLayer_Jumping::onFruitEaten(const bounce::Fruit& fruit) {
    Sprite_Tagged(fruit.tag)->setVisible(false);
    QUVSound::playEffect("take fruits.ogg");
}

// The changed scale reaches the collision test through birdScale in the following updates.
void GameLayer_Jumping::onBounce() { QUVActionEffects::QUVEntryAction(Pet, 0.1f, 0.05f, kSquash); }

void GameLayer_Jumping::onFruitPlaced(const bounce::Fruit& fruit) {
    auto* sprite = Sprite_Tagged(fruit.tag);
    sprite->setPosition(fruit.position);
    sprite->setVisible(fruit.visible);
}

void GameLayer_Jumping::onStarPlaced(int type, engine::Vec2 at) {
    auto* star = Sprite_Tagged(bounce::kFirstStarTag + type);
    star->setPosition(at);
    // Turns 50 degrees every half second without end; stopAllActions in onStarReset is what stops
    // it before the star is placed again.
    star->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 50)));
    star->setVisible(true);
}

void GameLayer_Jumping::onStarReset(int type, int picture) {
    auto* star = Sprite_Tagged(bounce::kFirstStarTag + type);
    star->stopAllActions();
    star->setVisible(false);
    star->setImage(starPicture(picture));
    // The new picture may differ in size, and scroll uses this size to decide when the star has
    // left the screen.
    Rules_->stars[type].size = star->contentSize();
}

void GameLayer_Jumping::onStarCaught(int shownScore) {
    onScore(shownScore);
    // Three pulses of 0.4 s, 1.2 s in all, each ending at normal scale.
    Score_Label->runAction(engine::Repeat::create(
        engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.2f, 1.5f, 0.8f), engine::ScaleTo::create(0.2f, 1, 1)), 3));
}

// Called from scroll and from onStarCaught, so between those calls the label can trail Game_Score,
// which update copies after each step.
void GameLayer_Jumping::onScore(int score) { Score_Label->setString(std::to_string(score)); }

// Game over: the tilt and every timer stop for good, then the score card.
void GameLayer_Jumping::onGameOver() {
    // Copied here because update does so only after step returns, which is too late for the score
    // card created below.
    Game_Score = Rules_->score;
    setAccelerometerEnabled(false);
    unscheduleAllSelectors();
    Create_Level_Complete();
    setTouchEnabled(false);
}

#pragma once
// Fruit bounce (mini-game 8): the climb's variant where the pet eats its way up rows of fruit,
// steered by tilt, until it falls to the bottom. MainLayer_Jumping draws the background;
// GameLayer_Jumping plays on the shared mini-game frame, with its rules in BounceRules.
#include "minigames/FruitBounce/BounceRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <memory>

namespace engine {
class Sprite;
}

// The background and the hidden backdrop, seeded random source; the base of GameLayer_Jumping.
class MainLayer_Jumping : public MiniGameFrame {
public:
    explicit MainLayer_Jumping(MiniGameSettings settings) : MiniGameFrame(settings) {}
    void Setup_Scene() override;

    int Current_Cloud_Tag = 1000;

protected:
    engine::Sprite* Backdrop = nullptr;
};

class GameLayer_Jumping : public MainLayer_Jumping, private bounce::BounceListener {
public:
    static constexpr int kPetTag = 1;

    GameLayer_Jumping();
    static GameLayer_Jumping* create() { return createGame<GameLayer_Jumping>(); }
    static engine::Scene* scene() { return sceneOf<GameLayer_Jumping>(); }
    static MiniGameSettings settings();

    void Setup_Scene() override;
    void Start_Game() override;
    void update(float dt) override;
    void onAcceleration(const engine::Acceleration& a) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;

    const bounce::BounceRules& Rules() const { return *Rules_; }
    bounce::BounceRules& Rules() { return *Rules_; }

private:
    engine::Sprite* Sprite_Tagged(int tag) const;
    void Show_Fruits();
    void resetjumpsound(float dt);

    void onJumpSound() override;
    void onFruitEaten(const bounce::Fruit& fruit) override;
    void onBounce() override;
    void onFruitPlaced(const bounce::Fruit& fruit) override;
    void onStarPlaced(int type, engine::Vec2 at) override;
    void onStarReset(int type, int picture) override;
    void onStarCaught(int shownScore) override;
    void onScore(int score) override;
    void onGameOver() override;

    engine::Sprite* Pet = nullptr;
    std::unique_ptr<bounce::BounceRules> Rules_;
};

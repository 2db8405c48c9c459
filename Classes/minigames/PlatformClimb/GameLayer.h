#pragma once
// Platform climb (mini-game 1): the pet jumps up a column of recycled platforms, steered by tilt,
// until it falls below the screen. MainLayer draws the background; GameLayer plays the game on
// the shared mini-game frame, with its rules in ClimbRules.
#include "minigames/PlatformClimb/ClimbRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <memory>

namespace engine {
class Sprite;
}

// Seeds lrand48 with the time and adds the climbing games' background "Zub_bg-ipad.png" at z 0.
void Add_Climb_Background(engine::Node* layer);

// The climbing games' touch moved and ended: Touch_Point is kept and logged as
// "<prefix>x=%f" and "<prefix>y=%f", prefix "move" or "end".
void Log_Climb_Touch(MiniGameFrame& game, const engine::TouchSet& touches, const char* prefix);

// The background and the (never seen) backdrop, seeded random source; the base of GameLayer.
class MainLayer : public MiniGameFrame {
public:
    explicit MainLayer(MiniGameSettings settings) : MiniGameFrame(settings) {}
    // Seeds lrand48 with the time, adds the background and the backdrop (tag 1000).
    void Setup_Scene() override;

    int Current_Cloud_Tag = 1000;

protected:
    engine::Sprite* Backdrop = nullptr;
};

class GameLayer : public MainLayer, private climb::ClimbListener {
public:
    static constexpr int kPetTag = 1;
    static constexpr int kFirstBonusTag = 3000;

    GameLayer();
    static GameLayer* create() { return createGame<GameLayer>(); }
    static engine::Scene* scene() { return sceneOf<GameLayer>(); }
    static MiniGameSettings settings();

    bool init() override;
    void Setup_Scene() override;
    void Start_Game() override;
    void update(float dt) override;
    void onAcceleration(const engine::Acceleration& a) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;

    const climb::ClimbRules& Rules() const { return *Rules_; }
    climb::ClimbRules& Rules() { return *Rules_; }

private:
    void _initPlatforms();
    engine::Sprite* Platform_Sprite(int tag) const;
    void Show_Positions();

    // What the rules decide, shown and sounded.
    void onJump(bool super) override;
    void onPlatformPlaced(const climb::Platform& platform) override;
    void onBranchBroken() override;
    void onBranchRecycled() override;
    void onSpring() override;
    void onLanding(float y, float platformY, float bound) override;
    void onFloorBounce() override;
    void onFellOff() override;
    void onScore(int score) override;
    void onBonusReset(int type) override;
    void onBonusPlaced(int type, engine::Vec2 at) override;

    engine::Sprite* Pet = nullptr;
    std::unique_ptr<climb::ClimbRules> Rules_;
};

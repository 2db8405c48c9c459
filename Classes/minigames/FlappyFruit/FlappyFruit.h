#pragma once
// Flappy fruit (mini-game 14): the winged pet flies right behind a hidden pace-setter through 200
// pillars; a tap lifts it, a pillar or the ground ends the game. Plays on the shared mini-game
// frame; its course and counting are in FlappyRules.
#include "minigames/common/MiniGameFrame.h"

#include <array>

namespace engine {
class Sprite;
class SpriteBatchNode;
} // namespace engine

class FlappyFruit : public MiniGameFrame {
public:
    FlappyFruit();
    static FlappyFruit* create() { return createGame<FlappyFruit>(); }
    static engine::Scene* scene() { return sceneOf<FlappyFruit>(); }
    static MiniGameSettings settings();

    void Setup_Scene() override;
    void Start_Game() override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void update(float dt) override;
    // A pause holds the children too, so the player's rise or fall stops with the course.
    void Stop_All_Animation(float dt = 0) override;
    void Resume_All_Animation() override;

    void setupScroller();
    void Create_Wall();

    engine::Size Window_Size;
    float Scale_X = 0, Scale_Y = 0;
    engine::Sprite* Pace_Setter = nullptr;
    engine::Sprite* Player = nullptr;
    engine::Sprite* Player_Body = nullptr;
    engine::Sprite* Hit_Box = nullptr;
    std::array<engine::Sprite*, 50> Background_Tiles{};
    int Next_Pillar_Tag = 0;
    engine::SpriteBatchNode* Background_Batch = nullptr;
    engine::SpriteBatchNode* Pillar_Batch = nullptr;

private:
    void Game_Over();
};

#pragma once
// Odd one out: a grid of pet faces, all alike but one; tapping the odd face before the countdown
// ends scores a point, and the grid grows from 2 x 2 to 4 x 4 to 5 x 5 as the answers come.
#include "minigames/OddOneOut/OddZubOutRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <array>

class OddZubOut : public MiniGameFrame {
public:
    OddZubOut();
    static OddZubOut* create() { return createGame<OddZubOut>(); }
    static engine::Scene* scene() { return sceneOf<OddZubOut>(); }

    void Setup_Scene() override;
    void Start_Game() override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void Timer(float dt) override;

    // Deals a grid of n x n (2, 4 or 5).
    void New_Game(int n);
    void Generate_Random_Character(int count);
    // The next turn: taps allowed again 0.3 s later, and the grid of the current level.
    void Create_New_Game(float dt = 0);
    void Start_Touch(float dt = 0);

    std::array<engine::Sprite*, oddzubout::kCellCount> Cell_Sprites{};
    std::array<engine::Sprite*, oddzubout::kCellCount> Face_Sprites{};
    oddzubout::Round Round;

private:
    void Show_Mark(const char* picture, engine::Vec2 at);
};

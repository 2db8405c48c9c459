#pragma once
// Bowling (list entry 6, game number 7): drag the ball from the foot of a table seen from above and
// let it go toward six pins; ball-pin and pin-pin contacts score while a throw is on; the table is
// set up again 7 s after each throw; 60 s on the clock.
#include "minigames/Bowling/BowlingTable.h"
#include "minigames/common/MiniGameFrame.h"

#include <array>

namespace engine { class Sprite; }

class Bowling : public MiniGameFrame {
public:
    static constexpr int kListIndex = 6;

    Bowling();
    static Bowling* create() { return createGame<Bowling>(); }
    static engine::Scene* scene() { return sceneOf<Bowling>(); }

    void Setup_Scene() override;
    void Start_Game() override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;
    void update(float dt) override;

    void initPhysics();
    void ResetPhysics(float dt = 0);

    BowlingTable& Table() { return *Table_; }

    engine::Sprite* Table_Sprite = nullptr;
    engine::Sprite* Ball_Sprite = nullptr;
    std::array<engine::Sprite*, bowling::kPinCount> Pin_Sprites{};

private:
    void Release_Ball();

    std::unique_ptr<BowlingTable> Table_;
    int Holding_Finger_ = -1;   // id of the touch that grabbed the ball
};

#pragma once
// Teddy attack: objects pop out of nine boxes for a moment; a teddy scores 1, a bonus teddy 2, a
// clock adds 5 seconds and a bomb takes 5 away, over a 40-second countdown. The score drives ten
// difficulty steps (TeddyAttackRules.h). List entry 5, game number 6. The scene graph owns every
// node field. Engine thread only.
#include "minigames/TeddyAttack/TeddyAttackRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <array>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The final score of the last Teddy attack; 0 while one is being set up.
extern int Teddy_Attack_Lvl_Count;

class Teddy_Attack : public MiniGameFrame {
public:
    static constexpr int kBoxes = teddy::kBoxCount;
    static constexpr const char* kBestKey = "Best_Teddy";

    Teddy_Attack();
    static Teddy_Attack* create() { return createGame<Teddy_Attack>(); }
    static engine::Scene* scene() { return sceneOf<Teddy_Attack>(); }

    static const std::array<engine::Vec2, kBoxes> Box_Positions;

    // Frame hooks.
    void Setup_Scene() override;
    void Start_Game() override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void Show_Time() override;

    // The one-second countdown.
    void TimerClock(float dt = 0);
    // Run once, 3 s after the end: every box stops for good.
    void GameOverAction(float dt = 0);

    // The difficulty step check: at the start and whenever an object goes back into its box.
    void Level_Counter();
    // Draws boxes until the step's number is reached and starts their timers.
    void RND_NO_GENERATOR();
    // (Re)starts one box's repeating timer, unless its object is out or the game is over.
    void Start_Throwing_Object(int box, float interval);
    // One throw from a box; objectZ is the box's z + 1, coverZ its row's strip z.
    void Throw_Objetc_Chimney_Out(int box, int objectZ, int coverZ);
    // Called by an object's own run when it has gone back into its box.
    void Throw_Objetc_Chimney_In(engine::Node* node, int box);
    // The kind of the next object; sets Stay_Min and Stay_Max.
    int Complexity_Calculator();
    // 1 when the next object gets a cover, else 0.
    int ObjectCover_Complexity_Calculator();
    engine::Color3B getCharColor();
    void Throw_Chimney_Object_Mash(int box, int kind, engine::Vec2 position);
    void Bubble_Action(int box, engine::Vec2 at);
    void Bomb_Blast(int box, engine::Vec2 at);
    void Clock_Action(int box, engine::Vec2 at);

    // Box z of each row (object z is one more), and the z of each row's front strip.
    static int Box_Z(int box) { return 6 + 3 * (box / 3); }
    static int Strip_Z(int box) { return Box_Z(box) + 2; }

    std::array<engine::Sprite*, kBoxes> Box_Sprites{};
    std::array<engine::Sprite*, 3> Front_Strips{};
    std::array<engine::Sprite*, kBoxes> Object_Sprites{};
    std::array<bool, kBoxes> Object_Up{};
    std::array<engine::Sprite*, kBoxes> Cover_Sprites{};
    std::array<engine::Sprite*, kBoxes> Hit_Effect_Sprites{};
    std::array<engine::Sprite*, kBoxes> Time_Effect_Sprites{};
    std::array<engine::Sprite*, kBoxes> Blast_Sprites{};
    engine::LabelTTF* Plus_Five_Label = nullptr;
    engine::LabelTTF* Time_Shadow_Label = nullptr;
    engine::LabelTTF* Score_Shadow_Label = nullptr;
    float Stay_Min = 0;
    float Stay_Max = 0;
    std::array<bool, teddy::kStepCount + 1> Level_Entered{};
    std::array<bool, kBoxes> Drawn_Boxes{};
    int Active_Count = 0;

private:
    // Box timer n throws from box n (one timer identity per box, so each box can be rescheduled alone).
    template <int Box>
    void Throw_Objetc_Chimney_Timer(float) { Throw_Objetc_Chimney_Out(Box, Box_Z(Box) + 1, Strip_Z(Box)); }
    static engine::TimerFn Box_Timer(int box);
    void Show_Score();
    std::uint32_t Draw();
};

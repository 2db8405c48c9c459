#pragma once
// Bubble gum (list entry 4, game number 5): hold a finger on the sky to blow a bubble, keep the
// bees out of it, and let go to drop it as a gum that fills the bar. Five gums a level; each
// granted retry is the next level, with one bee more. No countdown.
#include "minigames/BubbleGum/BubbleGumRules.h"
#include "minigames/BubbleGum/FingerWatch.h"
#include "minigames/Physics/MyContactListener.h"
#include "minigames/common/MiniGameFrame.h"

#include <engine/Physics.h>

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

// The level number: BubbleGum_Level_No + 1 bees; raised by each game over, back to 0 once the
// player is home again.
extern int BubbleGum_Level_No;

class BubbleGum : public MiniGameFrame {
public:
    static constexpr int kListIndex = 4;

    BubbleGum();
    ~BubbleGum() override;
    static BubbleGum* create() { return createGame<BubbleGum>(); }
    static engine::Scene* scene() { return sceneOf<BubbleGum>(); }

    void Setup_Scene() override;
    void Start_Game() override;
    int Coins_For_Score(int score) const override { return score; }
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;
    void Leave_To_Home() override;
    void Resume_All_Animation() override;
    void update(float dt) override;

    void initPhysics();
    void Create_Beee();
    void Schedule_Bubble_Time(float dt);
    void Create_Bubble_Gum();
    void Create_Level_Complete();

    engine::physics::World Physics_World{{0, 0}};
    b2Body* Ground_Body = nullptr;
    MyContactListener* Contact_Listener = nullptr;
    engine::Sprite* Background_Sprite = nullptr;
    engine::Sprite* Sun_Sprite = nullptr;
    engine::Sprite* Sun_Back_Sprite = nullptr;
    engine::Sprite* Sun_Rise_Sprite = nullptr;
    engine::Sprite* Blow_Bubble = nullptr;
    float Blow_Scale = 0;
    int Blow_Steps = 0;              // Blow_Scale in steps of 0.01
    int Bee_Count = 0;
    int Next_Gum_Tag = bubblegum::kFirstGumTag;
    float Released_Scale_Total = 0;
    int Released_Steps = 0;          // Released_Scale_Total in steps of 0.01
    bool Is_Bubble_Popped = false;
    int Gums_Left = bubblegum::kGumsPerLevel;
    bool Is_Level_Over = false;
    unsigned Fill_Air_Effect_Id = 0;
    engine::Sprite* Progress_Back = nullptr;
    engine::ProgressTimer* Progress_Bar = nullptr;
    engine::Sprite* Last_Bee_Sprite = nullptr;
    engine::Sprite* Last_Gum_Sprite = nullptr;
    engine::Sprite* Gums_Button = nullptr;
    engine::LabelTTF* Gums_Label = nullptr;
    engine::Sprite* Hidden_Score_Button = nullptr;

private:
    bool Touch_On_Gum() const;
    bool Is_Bee(const engine::Node* node) const;
    bool Is_Gum(const engine::Node* node) const;
    void Use_Gum();
    void End_Level();
    void Stop_Fill_Air();
    // Ends a hold with no release: the blowing sound stops and the bubble goes back to rest.
    void End_Blow();
    void Settle_Bubble();

    bool Was_Started_ = false;   // the game had started before the touch being handled
    bool Fill_Air_Playing_ = false;
    FingerWatch Fingers_;
};

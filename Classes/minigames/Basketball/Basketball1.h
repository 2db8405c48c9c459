#pragma once
// Basketball (list entry 1, game number 2): flick the ball from its ledge into one of three stacked
// baskets; a basket slides from side to side after its first goal; the bird is worth 5 goals and
// the clock 5 seconds; 50 s on the clock, coins = score.
#include "minigames/Basketball/BasketballRules.h"
#include "minigames/Physics/MyContactListener.h"
#include "minigames/common/MiniGameFrame.h"

#include <engine/Physics.h>

#include <array>
#include <string>
#include <vector>

namespace engine { class Sprite; }

class Basketball1 : public MiniGameFrame {
public:
    static constexpr int kListIndex = 1;
    static constexpr const char* kBestBasketKey = "Best_basket";
    // The collision category of the ledge; every other fixture keeps the default one.
    static constexpr uint16 kLedgeCategory = 0x0002;

    Basketball1();
    ~Basketball1() override;
    static Basketball1* create() { return createGame<Basketball1>(); }
    static engine::Scene* scene() { return sceneOf<Basketball1>(); }

    void Setup_Scene() override;
    void Start_Game() override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;
    void update(float dt) override;

    void fun_Timer(float dt);
    void fun_Ball_Down_Move(float dt);
    void fun_checkball_out(float dt);
    void fun_generateBall(float dt = 0);
    void fun_Sound_Playing_Good();
    void fun_Sound_Playing_Bad();
    void fun_BirdFly(float dt);
    void fun_Sound_Bird_OneTime(float dt);
    void fun_TimeMovement(float dt);
    void fun_StartSound(float dt);
    void fun_StartVocal(float dt);
    void fun_setCloud();

    // Where the flying clock ends: the time button's place, in this layer's coordinates.
    engine::Vec2 Clock_Target() const;

    // Gravity is 50 m/s² downward, about five times the earth's. The world owns the bodies,
    // fixtures and joints that the pointers below refer to.
    engine::physics::World Physics_World{{0, -50}};
    b2Body* Wall_Body = nullptr;
    b2Body* Ledge_Body = nullptr;
    b2Body* Ball_Body = nullptr;
    b2Fixture* Ball_Fixture = nullptr;
    engine::Sprite* Ball_Sprite = nullptr;
    b2MouseJoint* Drag_Joint = nullptr;
    MyContactListener* Contact_Listener = nullptr;
    int Is_Holding = 0;
    // True from the making of a ball until its release, so a ball can be thrown once.
    bool Can_Grab = false;
    bool Ball_Falling = false;
    bool Goal_Scored = false;
    // The last two height samples of a rising ball, in metres.
    b2Vec2 Ball_Last_Position{0, 0};
    b2Vec2 Ball_Current_Position{0, 0};

    std::array<b2Body*, 2 * basketball::kBasketCount> Rim_Bodies{};     // left, right per basket
    std::array<b2Fixture*, 2 * basketball::kBasketCount> Rim_Fixtures{};
    std::array<engine::Sprite*, basketball::kBasketCount> Basket_Pipes{}, Basket_Boards{}, Basket_Nets{};
    std::array<engine::Sprite*, basketball::kBasketCount> Goal_Markers_Above{}, Goal_Markers_Below{};
    // Armed falls when the falling ball meets the upper marker, and Entering is then set until the
    // lower one is met. Armed returns only with a new ball.
    std::array<bool, basketball::kBasketCount> Basket_Armed{}, Basket_Entering{};
    // 0 until a basket's first goal, then 1 for the rest of the game.
    std::array<int, basketball::kBasketCount> Basket_Moving{};
    int Movement_Sound_Started = 0;

    engine::Sprite* Clock_Sprite = nullptr;
    // Cleared by a hit and set again with the next ball, so one ball cannot take the clock twice.
    bool Clock_Live = false;
    engine::Sprite* Bird_Sprite = nullptr;
    bool Bird_Live = false;
    // Picture 1 comes last because the sprite already shows it when the first loop begins.
    std::array<std::string, 4> Bird_Frames{"basket_bird2.png", "basket_bird3.png", "basket_bird4.png", "basket_bird1.png"};
    int Clock_Hint_Played = 0;
    int Bird_Hint_Played = 0;
    // Effect ids are kept so that a new sound can stop the one before it.
    unsigned Voice_Effect_Id = 0;
    unsigned Bird_Effect_Id = 0;
    engine::LabelTTF* Goal_Label = nullptr;
    engine::LabelTTF* Plus_Five_Label = nullptr;

private:
    void Create_Basket(int k);
    void Make_Ledge();
    void Make_Ball(bool first);
    void Drop_Ball();
    void Remove_Balls_Below_Screen();
    void Let_Go();
    void Set_Play_Groups(int16 group);
    void Slide_Baskets();
    void Test_Goals();
    void Test_Clock_And_Bird();
    void Shake_Net_On_Rim_Contacts();
    void Score_Goal(int k);

    int Holding_Finger_ = -1;
    std::vector<b2Body*> Dropped_Balls_;   // thrown balls still falling out of sight
};

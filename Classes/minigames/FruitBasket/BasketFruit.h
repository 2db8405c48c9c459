#pragma once
// Fruit basket (mini-game 13): the player drags a basket along the bottom to catch balls (points),
// clocks (more time) and missiles (less time) for a 60-second countdown. Plays on the shared
// mini-game frame; its draws, catches and countdown are in BasketRules.
#include "minigames/FruitBasket/BasketRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <map>

namespace engine {
class Sprite;
class SpriteBatchNode;
} // namespace engine

class BasketFruit : public MiniGameFrame {
public:
    static constexpr engine::Vec2 kCaughtPlace{654654, 456464};   // off every screen

    BasketFruit();
    static BasketFruit* create() { return createGame<BasketFruit>(); }
    static engine::Scene* scene() { return sceneOf<BasketFruit>(); }
    static MiniGameSettings settings();

    void Setup_Scene() override;
    void Start_Game() override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;

    void Generate_Zub(float dt);
    void Generate_Cloud(float dt);
    void InterSect_Update(float dt);
    void Timer_Update(float dt);

    // The next free tag of a kind's range.
    int Next_Tag(basket::Kind kind) const { return Next_Tags.at(kind); }

    engine::Size Window_Size;
    bool Is_Dragging = false;
    float Scale_X = 0, Scale_Y = 0;
    engine::Sprite* Basket = nullptr;
    engine::SpriteBatchNode* Cloud_Batch = nullptr;

private:
    void Caught(basket::Kind kind, engine::Node* item);
    void Float_Seconds(const char* format, float size, engine::Color3B colour);

    std::map<basket::Kind, int> Next_Tags;
    basket::Tally Tally;
};

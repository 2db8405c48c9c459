#pragma once
// Pet slide: a swipe sends the pet piece straight across a 7 x 6 board until the edge or a stopper
// halts it; catching the star scores, and the star moves by itself after ten seconds.
#include "minigames/PetSlide/ZubSlideRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <array>

class Zub_Slide : public MiniGameFrame {
public:
    Zub_Slide();
    static Zub_Slide* create() { return createGame<Zub_Slide>(); }
    static engine::Scene* scene() { return sceneOf<Zub_Slide>(); }

    void Setup_Scene() override;
    void Start_Game() override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void update(float dt) override;

    void Generate_Star();
    void Schedule_Star(float dt = 0);
    void Reset_Zub_Postion(float dt = 0);

    engine::Sprite* Zub_Piece = nullptr;
    engine::Vec2 Zub_Target;
    bool Can_Swipe = false;
    engine::Vec2 Swipe_Origin;
    int Layout_Number = 1;
    std::array<engine::Sprite*, zubslide::kStoppers> Stopper_Sprites{};
    std::array<int, zubslide::kStoppers> Stopper_Kinds{};
    engine::Sprite* Star_Sprite = nullptr;
    int Star_Age = 0;

private:
    void Slide(zubslide::Direction direction);
    static void Log_Edge(zubslide::Direction direction, engine::Vec2 edge);
};

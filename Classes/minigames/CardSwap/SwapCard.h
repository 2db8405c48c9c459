#pragma once
// Card swap: sixteen face-down cards holding eight pairs; the player turns two at a time, a pair
// stays found, a mismatch turns back, and finding every pair within 60 s ends the game at once.
#include "minigames/CardSwap/SwapCardRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <array>

class SwapCard : public MiniGameFrame {
public:
    SwapCard();
    static SwapCard* create() { return createGame<SwapCard>(); }
    static engine::Scene* scene() { return sceneOf<SwapCard>(); }

    void Setup_Scene() override;
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void Timer(float dt) override;

    void RND_NO_GENERATOR();
    void RND_CARD_POSITION();
    void CardSelectionAllow(float dt = 0);

    std::array<int, swapcard::kPairs> Pair_Order{};
    std::array<engine::Sprite*, swapcard::kCards> Card_Images{};
    std::array<engine::Sprite*, swapcard::kCards> Card_Covers{};
    std::array<engine::Sprite*, swapcard::kCards> Slot_Hit_Sprites{};
    std::array<engine::Sprite*, swapcard::kCards> Image_Hit_Sprites{};
    std::array<engine::Vec2, swapcard::kCards> Slot_Positions{};
    std::array<engine::Sprite*, 2> Flip_Backs{};
    swapcard::Board Board;

private:
    void Turn_Card(int slot, int card);
    void Judge();
    void End_Game();
    bool Is_Start_Touch_ = false;   // the touch on the play button does nothing more
};

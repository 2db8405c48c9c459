#pragma once
// The bubble shooter: balls hang from the top; the player aims with a finger and lifts it to fire a
// ball from the bottom centre; three or more touching balls of its colour burst, and what no longer
// hangs from the top row falls. The score is the number of balls burst.
#include "minigames/BubbleShooter/BubblePieces.h"
#include "minigames/common/MiniGameFrame.h"

class HelloWorld : public MiniGameFrame {
public:
    HelloWorld();
    static HelloWorld* create() { return createGame<HelloWorld>(); }
    static engine::Scene* scene() { return sceneOf<HelloWorld>(); }

    void Setup_Scene() override;
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void update(float dt) override;

    PlayerBubble* m_pPlayerBubble = nullptr;
    BubbleGrid* m_pBubbleGrid = nullptr;
    Cannon* m_pCannon = nullptr;

private:
    bool On_Top_Bar(engine::Vec2 t) const;
    void New_Player_Bubble(BUBBLE_TYPE type);
};

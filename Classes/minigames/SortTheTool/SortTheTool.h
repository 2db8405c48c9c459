#pragma once
// Sort the tool: the front food of a column of six is swiped toward the basket of its kind; two
// baskets at the start, a third after 10 s and a fourth 5 s later, each bringing its kind in.
#include "minigames/SortTheTool/SortTheToolRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <array>

class SortTheTool : public MiniGameFrame {
public:
    SortTheTool();
    static SortTheTool* create() { return createGame<SortTheTool>(); }
    static engine::Scene* scene() { return sceneOf<SortTheTool>(); }

    bool init() override;
    void Setup_Scene() override;
    void Start_Game() override;
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void Game_Touches_Began(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;
    void Timer(float dt) override;

    void randomBox(float dt = 0);
    void addBox3(float dt = 0);
    void addBox4(float dt = 0);
    void moveSprite(float dt = 0);
    void changeImage();
    void fadeOut(float dt = 0);

    std::array<engine::Sprite*, sortthetool::kColumnSize> Item_Sprites{};
    std::array<engine::Sprite*, sortthetool::kKinds> Basket_Sprites{};   // index: kind - 1
    int Front_Index = 5;
    int Arrangement = 1;
    int Active_Kinds = 2;
    engine::Vec2 Swipe_Start;
    bool Is_Swipe_Armed = false;   // from a touch began on the front food to its sort or the touch's end
    // From a correct swipe until its sort completes: the food is flying and takes no new swipe.
    bool Is_Food_In_Flight = false;
    engine::Sprite* Wrong_Mark = nullptr;
    engine::Sprite* Target_Glow = nullptr;

private:
    void Give_Kind(engine::Sprite* food, int kind);
    void Place_Basket(int place);
    engine::Sprite* Front_Food() const { return Item_Sprites[Front_Index]; }
    bool Is_Start_Touch_ = false;
};

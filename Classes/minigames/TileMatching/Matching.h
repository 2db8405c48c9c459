#pragma once
// Tile matching (list entry 10, game number 11): 56 coloured boxes piled in seven columns under
// strong gravity; tapping a tile in a group of three or more touching tiles of one colour scores
// the group and drops each of its tiles back from the top with a new colour; 60 s on the clock.
#include "minigames/TileMatching/MatchingRules.h"
#include "minigames/common/MiniGameFrame.h"

#include <engine/Physics.h>

#include <array>

namespace engine { class Sprite; }

class Matching : public MiniGameFrame {
public:
    static constexpr int kListIndex = 10;

    Matching();
    static Matching* create() { return createGame<Matching>(); }
    static engine::Scene* scene() { return sceneOf<Matching>(); }

    void Setup_Scene() override;
    void Timer(float dt) override;
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void Leave_To_Home() override;
    void update(float dt) override;

    void Init_Box_Gap(float dt = 0);
    void Set_Color(engine::Sprite* sprite);
    // The tiles as they lie now, with the measured gaps: what the neighbour search reads.
    const matching::Tile_Board& Board();

    engine::physics::World Physics_World{{0, -200}};
    b2Body* Ground_Body = nullptr;
    engine::Sprite* Matching_Panel = nullptr;
    std::array<std::array<b2Body*, matching::kColumns>, matching::kRows> Tile_Bodies{};
    std::array<std::array<engine::Sprite*, matching::kColumns>, matching::kRows> Tile_Sprites{};
    int Tapped_Row = -1;
    int Tapped_Column = -1;

private:
    void Tap_Tile(int i, int j);

    matching::Tile_Board Board_;
    bool Has_Group_List_ = false;   // a finger touched down after the start; the next tap uses it
};

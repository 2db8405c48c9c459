#pragma once
// Tile matching's rules without drawing: neighbours found from where the tiles lie, the colour
// walk that collects a tapped group, the points of a scored tile, the tints and the coins.
#include <engine/Color.h>
#include <engine/Geometry.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine { class Random; }

namespace matching {

constexpr int kRows = 8;
constexpr int kColumns = 7;
constexpr int kStartSeconds = 60;
constexpr float kStep = 0.01f;
constexpr engine::Size kTileHalfSize{49, 44};
constexpr engine::Color3B kRed{255, 0, 0}, kGreen{0, 255, 0}, kViolet{212, 111, 249}, kCyan{0, 255, 255};

using Cell = std::pair<int, int>;  // (row i, column j); (-1, -1) for none
constexpr Cell kNoCell{-1, -1};

inline int Matching_Coins(int score) { return score / 212; }
// The first pile: even draw red, odd green.
inline engine::Color3B First_Color(std::uint32_t draw) { return draw % 2 == 0 ? kRed : kGreen; }
// Later tints: 1 + draw mod 4 picks red, green, violet or cyan.
engine::Color3B Set_Color_Tint(std::uint32_t draw);
// Points of one scored entry, from two draws in order: (1 + r2 mod 3) * (10 + r1 mod 41).
inline int Entry_Points(std::uint32_t r1, std::uint32_t r2) { return int((1 + r2 % 3) * (10 + r1 % 41)); }
// Where tile (i, j) is first shown: from (195, 250), 62.5 a column and 48 a row.
inline engine::Vec2 Placement_Point(int i, int j) { return {195 + 62.5f * float(j), 250 + 48.0f * float(i)}; }

// Where the tiles lie and what colour they are, with the measured gaps (0 until measured).
struct Tile_Board {
    std::array<std::array<engine::Vec2, kColumns>, kRows> Positions{};
    std::array<std::array<engine::Color3B, kColumns>, kRows> Colors{};
    float Gap_Horizontal = 0;
    float Gap_Vertical = 0;

    void Init_Box_Gap();
    Cell Get_Left(int i, int j) const;
    Cell Get_Right(int i, int j) const;
    Cell Get_Down(int i, int j) const;
    Cell Get_Up(int i, int j) const;
};

// The walk from a tapped tile: right, left, up and down, then the tapped tile itself once more,
// without the duplicate test. Each step found is told to `say` ("check_up%d %d " and its kin).
class Colour_Walk {
public:
    using Say = std::function<void(const std::string&)>;
    Colour_Walk(const Tile_Board& board, Say say) : board_(board), say_(std::move(say)) {}
    // The group list of a tap on (i, j).
    std::vector<Cell> Tap(int i, int j);

    void check_up(int i, int j);
    void check_down(int i, int j);
    void check_left(int i, int j);
    void check_right(int i, int j);
    bool Check_For_Duplicate_Control_Point(int i, int j) const;

private:
    enum Dir { Up, Down, Left, Right };
    void walk(Dir dir, int i, int j);

    const Tile_Board& board_;
    Say say_;
    std::array<std::array<std::array<bool, kColumns>, kRows>, 4> visited_{};
    std::vector<Cell> group_;
};

} // namespace matching

/*
 * Finds a tile's neighbours from measured distances, not from array indices, since the tiles move.
 * Init_Box_Gap sets the two gaps, each Get_ method filters the board by them, and walk follows
 * equal colours from neighbour to neighbour, marking tiles by direction. Positions must be filled
 * before the gaps are measured, and both before a walk.
 */
#include "minigames/TileMatching/MatchingRules.h"

#include <engine/Format.h>

#include <algorithm>
#include <cmath>

namespace matching {

namespace {

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Scans every tile in order; the last one that qualifies wins.
template <class Qualifies>
Cell lastQualifying(const Tile_Board& board, int i, int j, Qualifies qualifies) {
    Cell found = kNoCell;
    const engine::Vec2 t = board.Positions[i][j];
    // The scan meets the tile itself at distance 0, which each of the four filters has to reject.
    for (int a = 0; a < kRows; ++a)
        for (int b = 0; b < kColumns; ++b) {
            const engine::Vec2 o = board.Positions[a][b];
            if (qualifies(o, t, distance(o, t))) found = {a, b};
        }
    return found;
}

} // namespace

engine::Color3B Set_Color_Tint(std::uint32_t draw) {
    static constexpr std::array<engine::Color3B, 4> tints{kRed, kGreen, kViolet, kCyan};
    return tints[draw % 4];
}

void Tile_Board::Init_Box_Gap() {
    // Two points of slack: centres 98 and 88 apart give gaps of 100 and 90.
    Gap_Horizontal = distance(Positions[0][0], Positions[0][1]) + 2;
    Gap_Vertical = distance(Positions[0][0], Positions[1][0]) + 2;
}

Cell Tile_Board::Get_Left(int i, int j) const {
    return lastQualifying(*this, i, j, [this](engine::Vec2 o, engine::Vec2 t, float d) {
        // With gaps of 100 and 90, a tile 98 aside and 15 lower is 99.1 away and counts; 25 lower
        // it is 101.1 away and does not.
        return d < Gap_Horizontal && d > Gap_Vertical && o.x < t.x;
    });
}

Cell Tile_Board::Get_Right(int i, int j) const {
    return lastQualifying(*this, i, j, [this](engine::Vec2 o, engine::Vec2 t, float d) {
        return d < Gap_Horizontal && d > Gap_Vertical && o.x > t.x;
    });
}

Cell Tile_Board::Get_Down(int i, int j) const {
    return lastQualifying(*this, i, j, [this](engine::Vec2 o, engine::Vec2 t, float d) {
        return d < Gap_Vertical && std::abs(o.x - t.x) <= 10 && o.y < t.y;
    });
}

Cell Tile_Board::Get_Up(int i, int j) const {
    return lastQualifying(*this, i, j, [this](engine::Vec2 o, engine::Vec2 t, float d) {
        return d < Gap_Vertical && std::abs(o.x - t.x) <= 10 && o.y > t.y;
    });
}

bool Colour_Walk::Check_For_Duplicate_Control_Point(int i, int j) const {
    return std::find(group_.begin(), group_.end(), Cell{i, j}) != group_.end();
}

void Colour_Walk::check_up(int i, int j) { walk(Up, i, j); }
void Colour_Walk::check_down(int i, int j) { walk(Down, i, j); }
void Colour_Walk::check_left(int i, int j) { walk(Left, i, j); }
void Colour_Walk::check_right(int i, int j) { walk(Right, i, j); }

void Colour_Walk::walk(Dir dir, int i, int j) {
    struct Step { const char* name; Cell (Tile_Board::*next)(int, int) const; std::array<Dir, 3> onward; };
    // The entries stand in the order of Dir, which indexes them; onward leaves out the way back.
    static constexpr std::array<Step, 4> steps{{
        {"check_up", &Tile_Board::Get_Up, {Up, Left, Right}},
        {"check_down", &Tile_Board::Get_Down, {Down, Left, Right}},
        {"check_left", &Tile_Board::Get_Left, {Left, Up, Down}},
        {"check_right", &Tile_Board::Get_Right, {Right, Up, Down}},
    }};
    const Step& step = steps[dir];
    // Marked before recursing, so a ring of equal tiles cannot be walked for ever.
    visited_[dir][i][j] = true;
    const Cell n = (board_.*step.next)(i, j);
    // The kNoCell test comes first, as -1 must not index Colors.
    if (n == kNoCell || !(board_.Colors[n.first][n.second] == board_.Colors[i][j])) return;
    say_(engine::format("%s%d %d ", step.name, n.first, n.second));
    if (!Check_For_Duplicate_Control_Point(n.first, n.second)) group_.push_back(n);
    for (Dir onward : step.onward)
        if (!visited_[onward][n.first][n.second]) walk(onward, n.first, n.second);
}

std::vector<Cell> Colour_Walk::Tap(int i, int j) {
    visited_ = {};
    group_.clear();
    check_right(i, j);
    check_left(i, j);
    check_up(i, j);
    check_down(i, j);
    // In a two by two square of one colour the walk comes round to the tapped tile, so it is
    // listed twice: five entries.
    group_.push_back({i, j});
    return group_;
}

} // namespace matching

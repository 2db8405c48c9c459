#pragma once
// The rules of odd one out, apart from drawing: the grid layouts, the grid size each level deals,
// the choice of the odd cell and of the two faces, and what a tap on the grid does to the round.
#include <engine/Geometry.h>

#include <vector>

namespace engine {
class Random;
}

namespace oddzubout {

constexpr int kCellCount = 36;
constexpr int kFaceCount = 18;

// Cell centres of an n x n grid (n = 2, 4 or 5), numbered row by row from the top, left to right;
// empty for any other n.
std::vector<engine::Vec2> Grid_Layout(int n);

// The grid dealt for a level: 2 x 2 until the fourth correct tap, 4 x 4 until the eighth, then 5 x 5.
int Grid_Size_For_Level(int gridLevel);

// One grid's faces: every cell shows Main_Face but cell Odd_Cell (1-based), which shows Odd_Face.
struct Face_Pick {
    int Odd_Cell = 0;
    int Main_Face = 0;
    int Odd_Face = 0;
};

// The odd cell uniform in 1..count; the two faces uniform in 1..18, drawn again until they differ.
Face_Pick Generate_Random_Character(engine::Random& random, int count);

enum class Tap_Outcome { Ignored, Correct, Wrong };

// The state of the running game that a tap reads and changes.
struct Round {
    int Grid_Size = 0;       // 0 from a tap until the next grid
    int Odd_Cell = 0;
    int Grid_Level = 1;
    int Game_Score = 0;
    bool Is_Tap_Allowed = true;
    bool Is_Game_Over = false;

    // A tap: inOddCell when the touch lies in the odd cell's box, onSomeCell when it lies in any
    // cell's box. A correct tap scores and raises the level; a wrong one only ends the turn.
    Tap_Outcome tap(bool inOddCell, bool onSomeCell);
    // The next grid was dealt with this face pick.
    void deal(int gridSize, const Face_Pick& pick);
};

} // namespace oddzubout

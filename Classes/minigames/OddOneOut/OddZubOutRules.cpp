/*
 * Picks, lays out and judges odd-face grids without drawing anything. The level gives a grid size,
 * the size gives the cell centres, and a random pick goes through deal into the Round that tap
 * reads. A tap that counts clears the grid and forbids further taps, so the caller must deal again
 * and set Is_Tap_Allowed before the next one can count.
 */
#include "minigames/OddOneOut/OddZubOutRules.h"

#include <engine/Clock.h>

namespace oddzubout {

std::vector<engine::Vec2> Grid_Layout(int n) {
    std::vector<float> xs, ys;
    switch (n) {
    case 2: xs = {304, 435}; ys = {490, 360}; break;
    case 4: xs = {159.5f, 305.17f, 453.97f, 603.64f}; ys = {685, 555, 425, 295}; break;
    case 5: xs = {87, 238, 388, 538, 688}; ys = {735, 605, 475, 345, 215}; break;
    default: return {};
    }
    std::vector<engine::Vec2> cells;
    for (float y : ys)
        for (float x : xs) cells.emplace_back(x, y);
    return cells;
}

int Grid_Size_For_Level(int gridLevel) {
    if (gridLevel < 5) return 2;
    if (gridLevel < 9) return 4;
    return 5;
}

Face_Pick Generate_Random_Character(engine::Random& random, int count) {
    Face_Pick pick;
    // The + 1 makes the cell 1-based, which leaves 0 to mean no odd cell when count is zero or
    // less.
    pick.Odd_Cell = count > 0 ? int(random.arc4random() % unsigned(count)) + 1 : 0;
    do {
        pick.Main_Face = int(random.arc4random() % kFaceCount) + 1;
        pick.Odd_Face = int(random.arc4random() % kFaceCount) + 1;
    } while (pick.Main_Face == pick.Odd_Face);
    return pick;
}

Tap_Outcome Round::tap(bool inOddCell, bool onSomeCell) {
    if (Is_Game_Over || Grid_Size == 0 || !Is_Tap_Allowed) return Tap_Outcome::Ignored;
    if (inOddCell) {
        Is_Tap_Allowed = false;
        ++Game_Score;
        ++Grid_Level;
        Grid_Size = 0;
        Odd_Cell = 0;
        return Tap_Outcome::Correct;
    }
    if (!onSomeCell) return Tap_Outcome::Ignored;
    Is_Tap_Allowed = false;
    Grid_Size = 0;
    Odd_Cell = 0;
    return Tap_Outcome::Wrong;
}

void Round::deal(int gridSize, const Face_Pick& pick) {
    Grid_Size = gridSize;
    Odd_Cell = pick.Odd_Cell;
}

} // namespace oddzubout

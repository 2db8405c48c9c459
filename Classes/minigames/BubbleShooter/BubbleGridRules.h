#pragma once
// The bubble shooter's grid as data, apart from drawing: which colour each cell holds, where a
// flying shot is caught and placed, the same-colour group it completes, and the balls cut loose
// from the top row. The grid node keeps its balls in step with this model.
#include <engine/Geometry.h>

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Random;
}

namespace bubbleshooter {

constexpr int kColumns = 13;
constexpr int kRows = 10;
constexpr int kFullRows = 6;          // rows filled when the grid is built
constexpr int kColours = 5;
constexpr float kRadius = 29.8f;
constexpr float kCatchDistance = 44.7f;
constexpr float kShotSpeed = 1000;
constexpr engine::Vec2 kShotStart{384, 100 + kRadius};

struct Cell {
    int Column = 0;
    int Row = 0;
    bool operator==(const Cell&) const = default;
};

// Odd rows are shifted right by half a ball and have no column 12.
bool Cell_Exists(int column, int row);
engine::Vec2 Cell_Position(int column, int row);
// The neighbours of a cell, in the order every walk of the grid visits them.
std::vector<Cell> Neighbours(Cell cell);

// What catching a shot did to the grid.
struct Catch {
    Cell Placed;                  // the cell the shot took (or, for a lost shot, where it was lost)
    bool Lost = false;            // caught where no ball hangs: the shot leaves the screen
    std::vector<Cell> Popped;     // its same-colour group, when three or more
    std::vector<Cell> Dropped;    // balls no longer hanging from the top row, in cut order
};

class Grid_Model {
public:
    // Rows 0 to 5 take 1 + (r mod 5) per cell, column by column; the rest stay empty.
    void build(engine::Random& random);

    int type(Cell cell) const { return types_[cell.Column][cell.Row]; }
    void setType(Cell cell, int type) { types_[cell.Column][cell.Row] = type; }
    int Popped_Count() const { return popped_; }

    // The cell that catches a shot at p: from the bottom row up, left to right; a ball within the
    // catch distance, or an empty top-row cell.
    std::optional<Cell> findCatch(engine::Vec2 p) const;
    // Catches a shot of `shotType` at p in the cell `catching`: places it, pops its group when
    // three or more, and drops what no longer hangs from the top row.
    Catch catchShot(Cell catching, engine::Vec2 p, int shotType);
    // A shot that flew past the top row without being caught: lost at the nearest free top-row
    // cell, as a shot that meets one is; with the top row full, the nearest top-row ball catches
    // it. Either way it ends in a free cell and play goes on with a new ball.
    Catch loseShot(engine::Vec2 p, int shotType);

private:
    Cell placeInClosestEmptySlot(Cell catching, engine::Vec2 p) const;
    std::vector<Cell> matchingGroup(Cell start, int type) const;
    std::vector<Cell> unattached() const;

    std::array<std::array<int, kRows>, kColumns> types_{};
    int popped_ = 0;
};

} // namespace bubbleshooter

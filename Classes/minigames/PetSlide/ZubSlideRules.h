#pragma once
// The rules of pet slide, apart from drawing: the board, the three stopper layouts, where a swipe
// sends the piece, and where the star may appear.
#include <engine/Geometry.h>

#include <array>
#include <optional>

namespace engine {
class Random;
}

namespace zubslide {

constexpr int kRows = 7;
constexpr int kColumns = 6;
constexpr int kStoppers = 12;
constexpr int kStarCells = 26;
constexpr float kSwipeThreshold = 70;

struct Cell {
    int Row = 0;
    int Column = 0;
    bool operator==(const Cell&) const = default;
};

// Cell centres: row 0 at the top (y 803) to 6 (y 131), column 0 at the left (x 98) to 5 (x 673).
engine::Vec2 Cell_Centre(Cell cell);
// The first row / column whose centre is within 15 of the coordinate, else 0.
int Get_Row_No(float y);
int Get_Col_No(float x);

// Kinds 1 to 4 are corners open on two sides; kind 5, the drum, is closed on all four.
struct Stopper {
    Cell At;
    int Kind = 5;
};
using Layout = std::array<Stopper, kStoppers>;
// Layout 1, 2 or 3.
const Layout& Get_Stop_Type(int layout);
// 1 + (r mod 3).
int Draw_Layout(engine::Random& random);

enum class Direction { Up, Down, Left, Right };
// The swipe's direction from the finger's travel (y up); anything not plainly up, down or left
// counts as right, diagonals included.
Direction Swipe_Direction(engine::Vec2 travel);

// Where a slide ends; To_Edge when no stopper lies ahead and the piece runs to the board's edge.
struct Slide_End {
    Cell Target;
    bool To_Edge = false;
};
// Where a slide from `piece` ends, or nothing when the piece cannot leave its cell that way (the
// board's edge, or a closed side of the stopper it sits on). Stopping beside a stopper that is
// already adjacent gives the piece's own cell.
std::optional<Slide_End> Slide_Target(Cell piece, Direction direction, const Layout& layout);

// The star's 26 possible cells, in draw order.
Cell Star_Cell(int index);
// a + (r mod (b - a + 1)).
int Generate_Int_Value(engine::Random& random, int a, int b);
// The star's next cell: drawn until the star would not lie within 10 of the piece's position on
// both axes nor inside the piece's box (else it would be caught the moment it appears).
Cell Generate_Star(engine::Random& random, engine::Vec2 piecePosition, const engine::Rect& pieceBox);

} // namespace zubslide

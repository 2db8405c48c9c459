/*
 * Works out the pet slide board in whole cells and turns cells into screen positions only through
 * Cell_Centre. A swipe's travel becomes a Direction, and Slide_Target scans the chosen layout for
 * the nearest stopper ahead to find the end cell. Generate_Star picks a cell clear of the piece.
 * Nothing here keeps state between calls, so the caller holds the piece's position and the layout
 * number and passes them in.
 */
#include "minigames/PetSlide/ZubSlideRules.h"

#include <engine/Clock.h>

#include <algorithm>
#include <cmath>

namespace zubslide {

engine::Vec2 Cell_Centre(Cell cell) {
    // Rows count downward while y grows upward, hence the minus: row 5, column 2 lies at x 98 +
    // 230 = 328 and y 803 - 560 = 243.
    return {98.0f + 115.0f * float(cell.Column), 803.0f - 112.0f * float(cell.Row)};
}

// Centres are 112 apart, so at most one row can match: y 700 is 9 from row 1 (691) and gives 1. A
// y between rows, such as 750, matches none and gives 0, so a piece should be read only at rest.
int Get_Row_No(float y) {
    for (int r = 0; r < kRows; ++r)
        if (std::fabs(Cell_Centre({r, 0}).y - y) <= 15) return r;
    return 0;
}

int Get_Col_No(float x) {
    for (int c = 0; c < kColumns; ++c)
        if (std::fabs(Cell_Centre({0, c}).x - x) <= 15) return c;
    return 0;
}

const Layout& Get_Stop_Type(int layout) {
    // The order of the stoppers within a layout does not affect a slide, since Slide_Target
    // compares distances.
    static const Layout kLayouts[3] = {
        {{{{0, 0}, 4}, {{1, 0}, 3}, {{1, 2}, 2}, {{1, 3}, 4}, {{2, 0}, 5}, {{2, 5}, 2},
          {{3, 3}, 5}, {{3, 4}, 5}, {{4, 2}, 5}, {{4, 5}, 1}, {{5, 2}, 4}, {{6, 0}, 5}}},
        {{{{2, 0}, 4}, {{1, 0}, 3}, {{0, 2}, 2}, {{0, 3}, 4}, {{5, 3}, 5}, {{2, 5}, 2},
          {{3, 3}, 5}, {{3, 4}, 5}, {{4, 3}, 5}, {{4, 5}, 1}, {{2, 2}, 2}, {{6, 1}, 5}}},
        {{{{1, 0}, 5}, {{1, 2}, 5}, {{0, 0}, 5}, {{5, 3}, 5}, {{2, 5}, 5}, {{1, 5}, 5},
          {{6, 0}, 5}, {{3, 5}, 5}, {{4, 3}, 5}, {{4, 5}, 5}, {{2, 2}, 5}, {{6, 1}, 5}}},
    };
    return kLayouts[std::clamp(layout, 1, 3) - 1];
}

int Draw_Layout(engine::Random& random) { return 1 + int(random.arc4random() % 3); }

Direction Swipe_Direction(engine::Vec2 travel) {
    const float dx = travel.x, dy = travel.y;
    // The vertical tests come first and look only at the sideways drift: (50, 80) goes up, (-80,
    // 10) drifts too far for that and goes left, and (-80, 90) fails all three tests and goes
    // right.
    if (dy > 0 && std::fabs(dx) < kSwipeThreshold) return Direction::Up;
    if (dy < 0 && std::fabs(dx) < kSwipeThreshold) return Direction::Down;
    if (dx < 0 && std::fabs(dy) < kSwipeThreshold) return Direction::Left;
    return Direction::Right;
}

namespace {

// One direction of travel: the step in cells, the stopper kinds whose side toward the piece is
// open (the piece enters their cell), and the kinds whose side in the direction of travel is
// closed (a piece sitting on one cannot leave that way).
struct Travel {
    int Row_Step, Column_Step;
    int Enter_A, Enter_B;
    int Closed_A, Closed_B;
};

Travel travelFor(Direction direction) {
    switch (direction) {
    // The entry and closed pairs are equal because a corner open on one side is closed on the
    // opposite one. Kind 1 is entered moving down or right and cannot be left moving down or
    // right. Kind 5 is in no pair, so a piece always halts before it.
    case Direction::Up: return {-1, 0, 2, 4, 2, 4};
    case Direction::Down: return {1, 0, 1, 3, 1, 3};
    case Direction::Left: return {0, -1, 3, 4, 3, 4};
    case Direction::Right: return {0, 1, 1, 2, 1, 2};
    }
    return {0, 1, 1, 2, 1, 2};
}

} // namespace

// In layout 1, a piece at {4, 0} going right finds stoppers 2 and 5 steps ahead; the nearer is a
// drum at {4, 2}, so it ends at {4, 1}. From {1, 5} going left the nearest is kind 4 at {1, 3},
// which is open that way, so it ends in that cell.
std::optional<Slide_End> Slide_Target(Cell piece, Direction direction, const Layout& layout) {
    const Travel t = travelFor(direction);
    const Cell edge{t.Row_Step < 0 ? 0 : t.Row_Step > 0 ? kRows - 1 : piece.Row,
                    t.Column_Step < 0 ? 0 : t.Column_Step > 0 ? kColumns - 1 : piece.Column};
    if (piece == edge) return std::nullopt;
    const Stopper* nearest = nullptr;
    int nearestDistance = 0;
    for (const Stopper& s : layout) {
        if (s.At == piece) {
            if (s.Kind == t.Closed_A || s.Kind == t.Closed_B) return std::nullopt;
            continue;
        }
        // Ahead of the piece in its line: a positive number of steps along the travel.
        int distance = 0;
        // Multiplying by the step makes cells ahead positive in either direction: from row 4 going
        // up, a stopper in row 1 gives (1 - 4) * -1 = 3, while one behind the piece comes out
        // negative and is passed over.
        if (t.Row_Step != 0 && s.At.Column == piece.Column) distance = (s.At.Row - piece.Row) * t.Row_Step;
        else if (t.Column_Step != 0 && s.At.Row == piece.Row) distance = (s.At.Column - piece.Column) * t.Column_Step;
        if (distance > 0 && (!nearest || distance < nearestDistance)) nearest = &s, nearestDistance = distance;
    }
    if (!nearest) return Slide_End{edge, true};
    if (nearest->Kind == t.Enter_A || nearest->Kind == t.Enter_B) return Slide_End{nearest->At};
    return Slide_End{{nearest->At.Row - t.Row_Step, nearest->At.Column - t.Column_Step}};
}

Cell Star_Cell(int index) {
    static constexpr Cell kCells[kStarCells] = {
        {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 1}, {1, 3}, {1, 4}, {2, 1}, {2, 3}, {2, 4}, {3, 0}, {3, 1},
        {3, 2}, {4, 0}, {4, 1}, {4, 4}, {5, 0}, {5, 1}, {5, 2}, {5, 4}, {5, 5}, {6, 2}, {6, 3}, {6, 4}, {6, 5}};
    return kCells[std::clamp(index, 0, kStarCells - 1)];
}

int Generate_Int_Value(engine::Random& random, int a, int b) {
    // Both ends are included, and b must not be below a: b = a - 1 would make the divisor zero.
    return a + int(random.arc4random() % unsigned(b - a + 1));
}

Cell Generate_Star(engine::Random& random, engine::Vec2 piecePosition, const engine::Rect& pieceBox) {
    auto allowed = [&](Cell cell) {
        const engine::Vec2 c = Cell_Centre(cell);
        const bool nearPiece = std::fabs(c.x - piecePosition.x) <= 10 && std::fabs(c.y - piecePosition.y) <= 10;
        // The 10 x 10 box matches the one Zub_Slide::update tests for a catch, so the two must
        // change together.
        return !nearPiece && !pieceBox.intersects(engine::Rect(c.x - 5, c.y - 5, 10, 10));
    };
    // A bounded number of draws: a piece too large to leave any cell free must not hang the game.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const Cell cell = Star_Cell(Generate_Int_Value(random, 0, kStarCells - 1));
        if (allowed(cell)) return cell;
    }
    // If no draw succeeded, the first free cell in list order is taken; with none free, cell 0 is
    // returned even though it touches the piece.
    for (int i = 0; i < kStarCells; ++i)
        if (allowed(Star_Cell(i))) return Star_Cell(i);
    return Star_Cell(0);
}

} // namespace zubslide

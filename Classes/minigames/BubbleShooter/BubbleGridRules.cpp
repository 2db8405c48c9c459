/*
 * Keeps the grid as one colour number per cell, 0 for empty, and works out what a shot does to it.
 * findCatch names the cell that stops a shot, and catchShot places the shot beside it, clears its
 * group and then clears what hangs loose. loseShot takes a shot that nothing stopped and falls
 * back on catchShot when the top row is full. The outcome is returned as a Catch so the caller can
 * repeat it on its own balls.
 */
#include "minigames/BubbleShooter/BubbleGridRules.h"

#include <engine/Clock.h>

#include <cfloat>
#include <cmath>

namespace bubbleshooter {

namespace {

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

using Marks = std::array<std::array<bool, kRows>, kColumns>;

} // namespace

bool Cell_Exists(int column, int row) {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return false;
    return !(row % 2 == 1 && column == kColumns - 1);
}

// Gives a cell's centre, with row 0 at the top: (0, 0) is at (29.8, 844.2), and (0, 1), shifted by
// one radius, at (59.6, 784.6).
engine::Vec2 Cell_Position(int column, int row) {
    const float x = kRadius + 2 * kRadius * float(column) + (row % 2 == 1 ? kRadius : 0);
    const float y = 1024 - 150 - kRadius - 2 * kRadius * float(row);
    return {x, y};
}

// The shift of odd rows decides the diagonals: (3, 2) touches columns 2 and 3 in the rows above
// and below, (3, 1) touches columns 3 and 4. Cells off the grid are then dropped, so the corner
// (0, 0) has just (1, 0) and (0, 1).
std::vector<Cell> Neighbours(Cell cell) {
    const int c = cell.Column, r = cell.Row;
    std::vector<Cell> all;
    if (r % 2 == 1)
        all = {{c - 1, r}, {c + 1, r - 1}, {c + 1, r + 1}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
    else
        all = {{c - 1, r - 1}, {c - 1, r + 1}, {c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
    std::vector<Cell> existing;
    for (const Cell& n : all)
        if (Cell_Exists(n.Column, n.Row)) existing.push_back(n);
    return existing;
}

void Grid_Model::build(engine::Random& random) {
    popped_ = 0;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            int t = 0;
            // The draw comes before the Cell_Exists test, so a build takes 13 * 6 = 78 draws,
            // including those for cells that do not exist.
            if (r < kFullRows) t = 1 + int(random.arc4random() % kColours);
            types_[c][r] = Cell_Exists(c, r) ? t : 0;
        }
}

std::optional<Cell> Grid_Model::findCatch(engine::Vec2 p) const {
    for (int r = kRows - 1; r >= 0; --r)
        for (int c = 0; c < kColumns; ++c) {
            if (!Cell_Exists(c, r)) continue;
            // Empty cells let a shot through, except in the top row, which acts as the ceiling.
            if (types_[c][r] == 0 && r != 0) continue;
            // The first cell in range wins, not the nearest. Resting balls are 59.6 apart, so a
            // shot sinks in a little before 44.7 catches it.
            if (distance(Cell_Position(c, r), p) < kCatchDistance) return Cell{c, r};
        }
    return std::nullopt;
}

// Tries the cells beside and below the catching ball, never those above it. The column tests keep
// odd rows out of column 12.
Cell Grid_Model::placeInClosestEmptySlot(Cell catching, engine::Vec2 p) const {
    const int c = catching.Column, r = catching.Row;
    std::vector<Cell> candidates;
    if (r % 2 == 1) {
        if (c >= 1) candidates.push_back({c - 1, r});
        if (c + 1 <= kColumns - 1) {
            if (r + 1 < kRows) candidates.push_back({c + 1, r + 1});
            if (c + 1 != kColumns - 1) candidates.push_back({c + 1, r});
        }
        if (r + 1 < kRows) candidates.push_back({c, r + 1});
    } else {
        if (c >= 1) {
            if (r + 1 < kRows) candidates.push_back({c - 1, r + 1});
            candidates.push_back({c - 1, r});
        }
        if (c + 1 <= kColumns - 2) candidates.push_back({c + 1, r});
        if (r + 1 < kRows && c < kColumns - 1) candidates.push_back({c, r + 1});
    }
    auto nearestEmpty = [&](const std::vector<Cell>& cells) -> std::optional<Cell> {
        std::optional<Cell> best;
        float bestDistance = FLT_MAX;
        for (const Cell& cell : cells) {
            // A cell that does not exist also holds 0, so without the first test it would pass for
            // a free one.
            if (!Cell_Exists(cell.Column, cell.Row) || type(cell) != 0) continue;
            const float d = distance(Cell_Position(cell.Column, cell.Row), p);
            // The strict comparison gives a tie to the earlier candidate.
            if (d < bestDistance) best = cell, bestDistance = d;
        }
        return best;
    };
    if (auto best = nearestEmpty(candidates)) return *best;
    // No free cell beside the catching ball: the nearest free cell of the whole grid, so the shot
    // never takes the place of a ball that is already there.
    std::vector<Cell> everyCell;
    for (int cc = 0; cc < kColumns; ++cc)
        for (int rr = 0; rr < kRows; ++rr) everyCell.push_back({cc, rr});
    if (auto best = nearestEmpty(everyCell)) return *best;
    return catching;   // the grid is full: the caller loses the shot
}

// Walks outward from start through cells of the wanted colour; start itself must already hold that
// colour or the group is empty.
std::vector<Cell> Grid_Model::matchingGroup(Cell start, int wanted) const {
    std::vector<Cell> group;
    Marks visited{};
    std::vector<Cell> stack{start};
    while (!stack.empty()) {
        const Cell cell = stack.back();
        stack.pop_back();
        // Cells are marked when taken off the stack, so one can be on it several times; this skips
        // the repeats.
        if (visited[cell.Column][cell.Row]) continue;
        visited[cell.Column][cell.Row] = true;
        if (type(cell) != wanted) continue;
        group.push_back(cell);
        const auto next = Neighbours(cell);
        // Pushed in reverse so that the first neighbour comes off the stack first.
        for (auto it = next.rbegin(); it != next.rend(); ++it) stack.push_back(*it);
    }
    return group;
}

// Walks from the top row through hanging balls; whatever filled cell the walk misses is loose.
// Starting at column 0 matters, because empty top cells pass the walk only to the right.
std::vector<Cell> Grid_Model::unattached() const {
    Marks visited{};
    std::vector<Cell> stack{{0, 0}};
    while (!stack.empty()) {
        const Cell cell = stack.back();
        stack.pop_back();
        if (visited[cell.Column][cell.Row]) continue;
        visited[cell.Column][cell.Row] = true;
        if (type(cell) == 0) {
            // An empty top-row cell passes the walk along the top row; below it the walk stops.
            if (cell.Row == 0 && Cell_Exists(cell.Column + 1, 0)) stack.push_back({cell.Column + 1, 0});
            continue;
        }
        for (const Cell& n : Neighbours(cell)) stack.push_back(n);
    }
    std::vector<Cell> loose;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            if (Cell_Exists(c, r) && types_[c][r] != 0 && !visited[c][r]) loose.push_back({c, r});
    return loose;
}

Catch Grid_Model::catchShot(Cell catching, engine::Vec2 p, int shotType) {
    Catch result;
    result.Placed = catching;
    if (type(catching) == 0) {
        // Caught where nothing hangs (the top row): the shot is lost and the cell stays empty. An
        // empty shot matches nothing, so nothing pops.
        result.Lost = true;
        return result;
    }
    const Cell placed = placeInClosestEmptySlot(catching, p);
    if (type(placed) != 0 || shotType == 0) {
        result.Lost = true;
        return result;
    }
    result.Placed = placed;
    // The shot must be in the grid before matchingGroup runs, as it is the group's first cell.
    setType(placed, shotType);
    auto group = matchingGroup(placed, shotType);
    if (group.size() > 2) {
        for (const Cell& cell : group) setType(cell, 0);
        popped_ += int(group.size());
        result.Popped = std::move(group);
        // Looked up after the group is cleared, since loose balls show only once the cells that
        // held them are empty. They are not added to popped_.
        result.Dropped = unattached();
        for (const Cell& cell : result.Dropped) setType(cell, 0);
    }
    return result;
}

Catch Grid_Model::loseShot(engine::Vec2 p, int shotType) {
    std::optional<Cell> nearestFree, nearestBall;
    float freeDistance = FLT_MAX, ballDistance = FLT_MAX;
    for (int c = 0; c < kColumns; ++c) {
        const Cell cell{c, 0};
        const float d = distance(Cell_Position(c, 0), p);
        if (type(cell) == 0) {
            if (d < freeDistance) freeDistance = d, nearestFree = cell;
        } else if (d < ballDistance) {
            ballDistance = d, nearestBall = cell;
        }
    }
    if (nearestFree) {
        Catch result;
        result.Lost = true;
        result.Placed = *nearestFree;
        return result;
    }
    // Each top-row cell is either free or a ball, so with no free one nearestBall is set.
    return catchShot(*nearestBall, p, shotType);
}

} // namespace bubbleshooter

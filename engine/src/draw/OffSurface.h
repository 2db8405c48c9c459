#pragma once
// Whether triangles lie wholly beyond one edge of the drawing surface, so that drawing them would
// change no pixel: such a draw is skipped before its picture is decoded or uploaded (the home parks
// its panels off the canvas). A triangle crossing a corner region may still be drawn; that only
// costs what drawing it always cost.
#include <cstddef>

namespace engine {

// corner(i) gives corner i of count in surface pixels (x right, y down), as a point with x and y.
template <class Corner>
bool beyondOneEdge(std::size_t count, float width, float height, Corner corner) {
    bool left = true, right = true, above = true, below = true;
    for (std::size_t i = 0; i < count; ++i) {
        auto p = corner(i);
        left = left && p.x <= 0;
        right = right && p.x >= width;
        above = above && p.y <= 0;
        below = below && p.y >= height;
    }
    return count > 0 && (left || right || above || below);
}

} // namespace engine

/*
 * Works out the sorting game's places and outcomes while keeping no changing state: where column
 * and baskets stand, which arrangement and kinds are drawn, how a swipe is judged and where a food
 * goes next. A basket counts as left when its x is below kCentreX, for the swipe and the landing
 * point alike.
 */
#include "minigames/SortTheTool/SortTheToolRules.h"

#include <engine/Clock.h>

#include <algorithm>

namespace sortthetool {

engine::Vec2 Column_Point(int slot) {
    slot = std::clamp(slot, 0, kColumnSize - 1);
    return {381, 1250.0f - 200.0f * float(slot)};
}

engine::Vec2 Basket_Point(int place) {
    static constexpr engine::Vec2 kPlaces[kKinds] = {{164, 260}, {604, 260}, {164, 500}, {604, 500}};
    return kPlaces[std::clamp(place, 0, kKinds - 1)];
}

const Arrangement_Row& Arrangement(int number) {
    // In each row the six starting foods use just the first two kinds of Kind_Order, and those two
    // stand on places 0 and 1, so the opening column matches two active kinds. Keep this when
    // changing a row.
    static const Arrangement_Row kRows[6] = {
        {{1, 2, 3, 4}, {1, 2, 2, 1, 2, 1}, {1, 2, 3, 4}},
        {{2, 3, 1, 4}, {3, 2, 2, 3, 2, 3}, {2, 3, 1, 4}},
        {{1, 4, 2, 3}, {1, 4, 4, 1, 4, 1}, {1, 4, 2, 3}},
        {{2, 4, 1, 3}, {2, 4, 4, 2, 4, 2}, {2, 4, 1, 3}},
        {{4, 1, 3, 2}, {1, 4, 4, 1, 4, 1}, {4, 1, 3, 2}},
        {{3, 2, 4, 1}, {3, 2, 2, 3, 2, 3}, {2, 3, 4, 1}},
    };
    return kRows[std::clamp(number, 1, 6) - 1];
}

int Draw_Arrangement(engine::Random& random) { return int(random.arc4random() % 6) + 1; }

int Draw_Kind(engine::Random& random, const Arrangement_Row& row, int activeKinds) {
    activeKinds = std::clamp(activeKinds, 1, kKinds);
    return row.Kind_Order[random.arc4random() % unsigned(activeKinds)];
}

engine::Vec2 Landing_Point(int kind, engine::Vec2 basket) {
    const bool left = basket.x < kCentreX;
    const float x = basket.x, y = basket.y;
    switch (kind) {
    case 1: return left ? engine::Vec2{x - 10, y - 40} : engine::Vec2{x, y - 40};
    case 2: return left ? engine::Vec2{x, y - 20} : engine::Vec2{x + 20, y - 20};
    case 3: return left ? engine::Vec2{x, y - 20} : engine::Vec2{x, y - 40};
    default: return left ? engine::Vec2{x, y - 20} : engine::Vec2{x + 10, y - 20};
    }
}

Swipe Judge_Swipe(float d, float basketX) {
    const bool left = basketX < kCentreX;
    if ((left && d < -0.1f) || (!left && d > 0.1f)) return Swipe::Correct;
    if ((left && d > 0.1f) || (!left && d < -0.1f)) return Swipe::Wrong;
    return Swipe::None;
}

int Slot_After_Sort(int item, int front) {
    if (item == front) return 0;
    // Adding kColumnSize keeps the remainder positive once the ring has wrapped. With front 2,
    // item 4 gives -2, then 4 places above, so it moves from slot 1 to slot 2.
    const int j = ((front - item) % kColumnSize + kColumnSize) % kColumnSize;   // 1..5 places above
    return kColumnSize - j;
}

} // namespace sortthetool

#pragma once
// The rules of sort the tool, apart from drawing: the six arrangements of baskets and kinds, where
// a sorted food lands, which way a swipe counts, and how the ring of six foods moves down.
#include <engine/Geometry.h>

#include <array>

namespace engine {
class Random;
}

namespace sortthetool {

constexpr int kColumnSize = 6;
constexpr int kKinds = 4;
constexpr float kCentreX = 384;

// The column's slots from the top (0, above the screen) to the front (5, on the target).
engine::Vec2 Column_Point(int slot);
// The basket places in the order they fill: lower left, lower right, upper left, upper right.
engine::Vec2 Basket_Point(int place);

// One arrangement (1 to 6): the order in which kinds come into play, the kinds of the six foods
// at the start (item 0 to 5; item 5 is the first front food), and the kind put on each basket place.
struct Arrangement_Row {
    std::array<int, kKinds> Kind_Order;
    std::array<int, kColumnSize> Initial_Column;
    std::array<int, kKinds> Basket_At_Place;
};
const Arrangement_Row& Arrangement(int number);

// Arrangement = a random number mod 6, plus 1.
int Draw_Arrangement(engine::Random& random);
// The kind a recycled food takes: position (random mod activeKinds) of the kind order.
int Draw_Kind(engine::Random& random, const Arrangement_Row& row, int activeKinds);

// Where a sorted food of `kind` flies, beside its basket at `basket`.
engine::Vec2 Landing_Point(int kind, engine::Vec2 basket);

enum class Swipe { None, Correct, Wrong };
// A movement of d = x - start x along a touch armed on the front food, for a basket at basketX.
Swipe Judge_Swipe(float d, float basketX);

// The front index after a sort: down by one, from 0 back to 5.
constexpr int Next_Front(int front) { return front == 0 ? kColumnSize - 1 : front - 1; }
// The slot that item `item` moves to after the sort of item `front`: the sorted food goes to the
// top (slot 0), every other one down a slot.
int Slot_After_Sort(int item, int front);

// Coins for a score: integer division by 3.
constexpr int Coins_For_Score(int score) { return score / 3; }

} // namespace sortthetool

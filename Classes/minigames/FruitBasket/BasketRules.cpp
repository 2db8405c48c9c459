/*
 * Draws the falling items, finds the one the basket meets and books what it is worth. The
 * functions work from their arguments alone, and the only state kept is the score and time in
 * Tally.
 */
#include "BasketRules.h"

namespace basket {

int firstTag(Kind kind) {
    switch (kind) {
    case Kind::Red: return 10000;
    case Kind::Blue: return 20000;
    case Kind::Missile: return 30000;
    case Kind::Clock: return 40000;
    case Kind::Green: return 50000;
    case Kind::Yellow: return 60000;
    case Kind::Cyan: return 70000;
    }
    return 10000;
}

bool isBall(Kind kind) { return kind != Kind::Missile && kind != Kind::Clock; }

engine::Color3B tint(Kind kind) {
    switch (kind) {
    case Kind::Red: return {255, 0, 0};
    case Kind::Blue: return {0, 0, 255};
    case Kind::Cyan: return {0, 255, 255};
    case Kind::Yellow: return {255, 255, 0};
    case Kind::Green: return {0, 255, 0};
    default: return {255, 255, 255};
    }
}

Kind chooseKind(engine::Random& random) {
    switch (random.arc4random() % 7) {
    case 0: return Kind::Red;
    case 1: return Kind::Blue;
    case 2: return Kind::Cyan;
    case 3: return Kind::Yellow;
    case 4: return Kind::Green;
    case 5: return Kind::Missile;
    // A remainder of 6 takes a second number from the source, so this path uses two draws where
    // the others use one.
    default: return random.arc4random() % 5 == 3 ? Kind::Clock : Kind::Red;
    }
}

engine::Vec2 dropPoint(engine::Random& random) {
    return {150.0f + static_cast<float>(random.arc4random() % 501), 1200};
}

std::optional<std::size_t> firstCaught(const std::vector<engine::Rect>& items, const engine::Rect& basket) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].intersects(basket)) return i;
    return std::nullopt;
}

// Nothing here ends the game: a missile caught at 3 seconds leaves -2, and the next tick reports
// the end unless a clock first lifts it to 8.
void Tally::caught(Kind kind) {
    if (isBall(kind))
        score += kBallPoints;
    else if (kind == Kind::Clock)
        timeLeft += kClockSeconds;
    else
        timeLeft -= kMissileSeconds;
}

} // namespace basket

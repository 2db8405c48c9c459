#pragma once
// The rules of fruit basket, usable without drawing: which item falls next, what a catch is worth,
// the catch test over the falling items and the countdown. The scene (BasketFruit) moves the nodes.
#include <engine/Clock.h>
#include <engine/Color.h>
#include <engine/Geometry.h>

#include <array>
#include <optional>
#include <vector>

namespace basket {

enum class Kind { Red, Blue, Missile, Clock, Green, Yellow, Cyan };

// The order in which the kinds are tested against the basket each frame.
inline constexpr std::array kCatchOrder{Kind::Red, Kind::Blue, Kind::Missile, Kind::Clock,
                                 Kind::Green, Kind::Yellow, Kind::Cyan};
constexpr int kStartSeconds = 60;
constexpr int kBallPoints = 100;
constexpr int kClockSeconds = 10;
constexpr int kMissileSeconds = 5;

// The first tag of each kind's range.
int firstTag(Kind kind);
bool isBall(Kind kind);
// The tint of a ball (white for the missile and the clock).
engine::Color3B tint(Kind kind);

// Draws the next item: seven kinds by arc4random() mod 7, the last one a clock only one time in
// five (else a red ball), so a clock comes 1 in 35 and a red ball 9 in 35.
Kind chooseKind(engine::Random& random);
// Where it appears: x 150 to 650, above the screen.
engine::Vec2 dropPoint(engine::Random& random);

// The first of the boxes (in tag order) that touches the basket, if any: one catch a kind a frame.
std::optional<std::size_t> firstCaught(const std::vector<engine::Rect>& items, const engine::Rect& basket);

// The score and the countdown of one game.
struct Tally {
    int score = 0;
    int timeLeft = kStartSeconds;
    // A catch of the kind: points or seconds.
    void caught(Kind kind);
    // One tick of the one-second clock; true when the game is over (the time fell below 0).
    bool tick() { return --timeLeft < 0; }
    int coins() const { return score / 90; }
};

} // namespace basket

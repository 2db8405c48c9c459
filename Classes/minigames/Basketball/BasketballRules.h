#pragma once
// Basketball's rules without drawing: the baskets, their sliding, the ball's depth as it falls,
// the voices after a throw and the coins.
#include <array>
#include <cstdint>
#include <string>

namespace basketball {

constexpr int kBasketCount = 3;
constexpr int kStartSeconds = 50;
constexpr float kBallSpotX = 384, kBallSpotY = 125;
constexpr float kOutBelowY = 250;                 // a ball below this is out of play

struct Basket_Row {
    float mouthY;
    float leftRimX, rightRimX;
    int netZ;
    float speed;          // metres per second
    float firstDirection; // -1 leftward, +1 rightward
    int fallingBallZ;     // the ball's z while it falls from above this basket
};
// Top to bottom: basket 1 is the highest.
constexpr std::array<Basket_Row, kBasketCount> kBaskets{{
    {659, 320, 460, 9, 3, -1, 8},
    {509, 320, 460, 11, 2, +1, 10},
    {359, 320, 460, 13, 4, -1, 12},
}};

inline int Basketball_Coins(int score) { return score; }

// A sliding basket turns back at the screen's sides: right rim past x 759 goes left, left rim
// before x 10 goes right; in between it keeps its velocity.
float Basket_Velocity_X(float leftRimX, float rightRimX, float speed, float currentVx);

// The basket (0-based) above whose rim a falling ball is, highest first; -1 below all three.
int Basket_Above(float ballY);

const std::string& Good_Voice(std::uint32_t draw);  // draw mod 6
const std::string& Bad_Voice(std::uint32_t draw);   // draw & 3

} // namespace basketball

/*
 * Pure functions over the basket table and the values passed in, which the game layer uses to
 * steer baskets, set the ball's depth and pick voices.
 */
#include "minigames/Basketball/BasketballRules.h"

namespace basketball {

float Basket_Velocity_X(float leftRimX, float rightRimX, float speed, float currentVx) {
    if (rightRimX > 759) return -speed;
    if (leftRimX < 10) return speed;
    return currentVx;
}

int Basket_Above(float ballY) {
    // The table runs from top to bottom, so the first match is the highest: 600 fails 659, passes
    // 509 and returns 1.
    for (int k = 0; k < kBasketCount; ++k)
        if (ballY > kBaskets[k].mouthY) return k;
    return -1;
}

const std::string& Good_Voice(std::uint32_t draw) {
    static const std::array<std::string, 6> voices{
        "basket_Good job.ogg", "basket_good.ogg", "basket_Great.ogg",
        "basket_Hurray.ogg", "basket_Nicely Done.ogg", "basket_What an aim.ogg"};
    return voices[draw % 6];
}

const std::string& Bad_Voice(std::uint32_t draw) {
    static const std::array<std::string, 4> voices{
        "basket_Ahaa you missed it.ogg", "basket_Faster.ogg", "basket_Oops.ogg",
        "basket_Hey you need to put ball in basket.ogg"};
    return voices[draw & 3];
}

} // namespace basketball

/*
 * Turns a game's seconds, score and number into display text, coins and names; the results depend
 * on the arguments alone.
 */
#include "minigames/common/MiniGameRules.h"


#include <cmath>
#include <limits>

namespace minigame {

namespace {
std::string twoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }
} // namespace

std::string Get_Timer_String(int seconds) {
    // 3725 seconds gives minute 2 and second 5, shown as 02 : 05; the hour is dropped.
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    return twoDigits(minutes) + " : " + twoDigits(secs);
}

int Coins_From_Score(int score, double multiplier, double divisor) {
    const double coins = std::trunc(double(score) * multiplier / divisor);
    if (!(coins == coins)) return 0;  // NaN: a divisor of 0 with a score of 0
    // Clamped before the cast, because converting an out-of-range double to int is undefined. A
    // positive score over a divisor of 0 is infinite and ends here.
    if (coins >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (coins <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(coins);
}

std::string Best_Score_Key(int gameNumber) { return "HIGH_SCORE_MINIGAME_" + std::to_string(gameNumber); }

std::string Tutorial_Picture(int gameNumber) { return "Zub_Minigame_Tut_" + std::to_string(gameNumber) + ".png"; }

} // namespace minigame

#pragma once
// The frame's rules that need no drawing: the countdown text, the coins of a score, the best-score
// and tutorial names of a game, and what a retry does to the pet's energy.
#include <string>

namespace minigame {

// Seconds as "MM : SS": minutes of the hour (seconds mod 3600, so 3600 shows 00 : 00) and seconds.
std::string Get_Timer_String(int seconds);

// score * multiplier / divisor, computed in double and truncated toward zero (clamped to int).
int Coins_From_Score(int score, double multiplier, double divisor);

// "HIGH_SCORE_MINIGAME_<N>" and "Zub_Minigame_Tut_<N>.png" for game number N (1..14).
std::string Best_Score_Key(int gameNumber);
std::string Tutorial_Picture(int gameNumber);

// A retry costs 5 energy, never going below 0, and goes ahead only when the pet had 16 or more.
constexpr int kRetryEnergyCost = 5;
constexpr int Energy_After_Retry(int energy) { return energy - kRetryEnergyCost < 0 ? 0 : energy - kRetryEnergyCost; }
constexpr bool Retry_Goes_Ahead(int energy) { return energy >= 16; }

} // namespace minigame

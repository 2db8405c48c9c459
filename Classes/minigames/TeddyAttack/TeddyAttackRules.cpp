/*
 * Turns a score and random draws into difficulty, object kind, cover and tint, all by looking up
 * constant tables. The score selects a step, and that step's row holds the limits the draws are
 * compared with.
 */
#include "minigames/TeddyAttack/TeddyAttackRules.h"

#include <array>

namespace teddy {

namespace {
// Row i is step i + 1. The last row's Highest_Score of 0 is never compared, as the search stops
// one row earlier: 30 gives step 1, 31 step 2 and 271 step 10.
constexpr std::array<Step, kStepCount> kSteps{{
    {30, 2, 3.0f, 45, 45, 50, 0.75f, 1.6f, 0.3f, 0.65f, 0, 0},
    {60, 4, 2.5f, 30, 45, 50, 0.75f, 1.4f, 0.3f, 0.6f, 0, 0},
    {90, 4, 2.0f, 25, 45, 50, 0.75f, 1.4f, 0.3f, 0.6f, 1, 20},
    {120, 6, 1.5f, 30, 40, 45, 0.75f, 1.2f, 0.3f, 0.55f, 31, 40},
    {150, 6, 1.5f, 25, 35, 40, 0.75f, 1.0f, 0.3f, 0.5f, 1, 35},
    {180, 7, 1.5f, 30, 35, 40, 0.75f, 1.0f, 0.3f, 0.5f, 1, 40},
    {210, 8, 1.5f, 25, 35, 40, 0.75f, 1.0f, 0.3f, 0.5f, 1, 40},
    {240, 9, 1.5f, 20, 30, 35, 0.75f, 1.0f, 0.3f, 0.5f, 1, 35},
    {270, 9, 1.5f, 20, 30, 35, 0.75f, 1.0f, 0.3f, 0.5f, 1, 35},
    {0, 6, 1.5f, 20, 25, 30, 0.75f, 1.0f, 0.3f, 0.5f, 1, 30},
}};

constexpr std::array<engine::Color3B, 6> kTints{{
    {255, 0, 0}, {255, 0, 255}, {255, 127, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
}};
} // namespace

int Step_For_Score(int score) {
    for (int step = 1; step < kStepCount; ++step)
        if (score <= kSteps[step - 1].Highest_Score) return step;
    return kStepCount;
}

const Step& Step_Row(int step) {
    if (step < 1) step = 1;
    if (step > kStepCount) step = kStepCount;
    return kSteps[step - 1];
}

Kind Object_Kind(int step, int r, bool evenDraw) {
    const Step& row = Step_Row(step);
    // The limits are tested in rising order. In step 4 (30, 40, 45), 35 is a teddy or bonus teddy,
    // 43 a clock and 48 a bomb; step 1 has equal teddy and bonus limits and a clock limit of 50,
    // so neither bonus nor bomb appears.
    if (r <= row.Teddy_To) return Teddy;
    if (r <= row.Bonus_To) return evenDraw ? Teddy : Bonus_Teddy;
    if (r <= row.Clock_To) return Clock;
    return Bomb;
}

bool Gets_Cover(int step, int r, Kind kind) {
    if (kind != Teddy && kind != Clock) return false;
    const Step& row = Step_Row(step);
    return row.Cover_From > 0 && r >= row.Cover_From && r <= row.Cover_To;
}

engine::Color3B Char_Color(unsigned draw) { return kTints[draw % kTints.size()]; }

} // namespace teddy

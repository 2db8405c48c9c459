#pragma once
// Teddy attack's rules without drawing: the ten difficulty steps the score drives, which object a
// draw of 1..50 gives, which teddies and clocks come with a cover, and the tints.
#include <engine/Color.h>

namespace teddy {

// Object kinds: the tag of an object sprite and the number in its picture "Throw_Objetc%d.png".
enum Kind { Teddy = 1, Bonus_Teddy = 2, Clock = 3, Bomb = 4 };

struct Step {
    int Highest_Score;      // the step holds up to this score (the last step has no limit)
    int Boxes;              // boxes drawn when the step is entered
    float Base_Interval;    // a box's interval is this plus up to 0.5 s
    // A draw r of 1..50: up to Teddy_To a teddy, up to Bonus_To a teddy or bonus teddy at even odds,
    // up to Clock_To a clock, above it a bomb.
    int Teddy_To, Bonus_To, Clock_To;
    float Stay_Min, Stay_Max;             // teddies and bombs
    float Clock_Stay_Min, Clock_Stay_Max;
    int Cover_From, Cover_To;             // a second draw in this range covers a teddy or clock; 0: never
};

constexpr int kStepCount = 10;
constexpr int kBoxCount = 9;

// Step 1..10 of a score.
int Step_For_Score(int score);
const Step& Step_Row(int step);
// The kind given by draw r (1..50) in a step; evenDraw settles a teddy-or-bonus draw (even: teddy).
Kind Object_Kind(int step, int r, bool evenDraw);
// Whether draw r' (1..50) covers an object of `kind` in a step.
bool Gets_Cover(int step, int r, Kind kind);
// The tint of draw d mod 6.
engine::Color3B Char_Color(unsigned draw);

} // namespace teddy

#pragma once
// The fixed steps by which care moves the pet's meters (percentages 0..100), and the rule that
// makes a low meter's icons pulse. Pure, so tests can call them without a scene.

// Love +1 while below 100.
float Love_Step(float love);
// Food -2 while above 0.
float Food_Step(float food);
// Energy -1 while above 0.
float Energy_Step(float energy);
// Love after a paying tap on the pet: +5 up to and including 60, unchanged above.
float Tap_Love_Reward(float love);

enum class Pulse_Change { None, Start, Stop };
// Starts below `startBelow` when not pulsing; stops above `stopAbove` when pulsing.
Pulse_Change Pulse_Rule(float value, bool pulsing, float startBelow, float stopAbove);

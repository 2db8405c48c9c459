#pragma once
// The star bar's step: its size shrinks as the pet's level rises. Pure, so tests can use it
// without a scene.

// The star progress after one step from `progress` (percent) at `level`. A result above 100
// means the step raises the level. Steps of 4, 2 and 1 add in float; 0.6 and 0.3 add in double
// and the sum is turned back into a float, so long runs of small steps land where the device's do.
float Star_Step(int level, float progress);

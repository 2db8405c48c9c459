#include "home/StarSteps.h"

float Star_Step(int level, float progress) {
    if (level <= 1) return progress + 4.0f;
    if (level <= 5) return progress + 2.0f;
    // Near a full bar the middle bands slow down to the last band's step.
    const bool nearlyFull = progress > 99;
    if (level <= 15) return nearlyFull ? float(double(progress) + 0.3) : progress + 1.0f;
    if (level <= 35) return float(double(progress) + (nearlyFull ? 0.3 : 0.6));
    return float(double(progress) + 0.3);
}

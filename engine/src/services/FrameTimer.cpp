/*
 * Turns successive clock readings into frame times in seconds, held between 0 and kMaxStep; a
 * clock running backwards gives 0.
 */
#include <engine/FrameTimer.h>

#include <algorithm>
#include <chrono>

namespace engine {

float FrameTimer::step(double now) {
    double dt = started_ ? now - last_ : 0;
    restart(now);
    return float(std::clamp(dt, 0.0, kMaxStep));
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace engine

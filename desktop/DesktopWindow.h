#pragma once
// The desktop window: shows the canvas stretched to the window, turns mouse and keys into touches,
// the back key and tilt, minimising into background and foreground, closing as the background
// (so the home saves), and runs frames at up to 60 Hz with game time following the real time
// between them (engine::FrameTimer).
#include "runner/Session.h"

namespace desktop {

// Runs until the window is closed; returns the process exit code.
int runWindow(runner::Session& session);

} // namespace desktop

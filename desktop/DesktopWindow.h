#pragma once
// The desktop window: shows the canvas stretched to the window, turns mouse and keys into touches,
// the back key and tilt, minimising into background and foreground, every way of ending (close
// button, the window manager's close, the window destroyed under it, SIGTERM, SIGINT, SIGHUP) as
// the background first (so the home saves), and runs frames at up to 60 Hz with game time
// following the real time between them (engine::FrameTimer).
#include "runner/Session.h"

#include <functional>
#include <string>

namespace desktop {

// How a run of the window is driven: a player's run leaves both empty.
struct WindowRun {
    // > 0: every frame is this many seconds of game time and frames are not paced (tests).
    float fixedStep = 0;
    // Called after each frame is drawn (tests play and end the run from here).
    std::function<void()> afterFrame;
};

// Runs until the window ends; returns the process exit code.
int runWindow(runner::Session& session, const WindowRun& run = {});

// Tells the player why the game does not start, in a message box of its own (no window needed);
// returns once it is closed, or at once where no display can show it.
void tellPlayer(const std::string& message);

} // namespace desktop

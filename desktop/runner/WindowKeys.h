#pragma once
// The window's keyboard as the game's keys: Escape is the back key, and so is Backspace while no
// edit box is taking the keyboard (then it deletes). On the title the game hands the back key to
// the host; the desktop host's answer is to close the window.
#include "Session.h"

#include <SDL.h>

namespace runner {

enum class AfterKey { KeepRunning, CloseWindow };

// Delivers a key press (repeats are ignored) and says whether the window is to close.
AfterKey pressKey(Session& session, const SDL_KeyboardEvent& key);

} // namespace runner

/*
 * Hands the platform entry a new AppDelegate, owned by the caller.
 */
#include "GameEntry.h"

#include "shell/AppDelegate.h"

std::unique_ptr<engine::Application> makeGameApplication() { return std::make_unique<AppDelegate>(); }

#pragma once
// How a platform entry (desktop runner, native entry) gets the game's application object.
#include <engine/Application.h>
#include <memory>

std::unique_ptr<engine::Application> makeGameApplication();

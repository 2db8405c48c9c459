#pragma once
// Node makers for the home's builders. A picture that cannot be loaded becomes an empty sprite (the
// engine has logged the name), so every node field of the home is set once its builder has run.
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>
#include <string>

namespace zubnodes {

// A sprite of an image file.
engine::Sprite* image(const std::string& file);
// A sprite of a frame of the shared sprite-frame cache.
engine::Sprite* frame(const std::string& name);
// An image item calling fn on target, with the same picture for both states.
engine::MenuItem* imageItem(const std::string& file, engine::Ref* target, engine::MenuFn fn);
// A menu holding one item, placed at `position` (menus sit at the window centre unless placed).
engine::Menu* menuWith(engine::MenuItem* item, engine::Vec2 position);

} // namespace zubnodes

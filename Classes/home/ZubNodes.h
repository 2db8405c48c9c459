#pragma once
// Node makers for the home's builders. A picture that cannot be loaded becomes an empty sprite (the
// engine has logged the name), so every node field of the home is set once its builder has run.
#include <engine/Layer.h>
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
// The same for a callback (for actions that take no sender).
engine::MenuItem* imageItem(const std::string& file, engine::MenuCallback callback);
// A menu holding one item, placed at `position` (menus sit at the window centre unless placed).
engine::Menu* menuWith(engine::MenuItem* item, engine::Vec2 position);
// Moves a node to another parent without stopping what it runs; held meanwhile, so a node only
// its old parent owned survives the move.
void reparent(engine::Node* node, engine::Node* parent, int z);
// A full-canvas popup layer (768 x 1024) parked below the screen at (0, -1024), added to `home` at z.
engine::Layer* parkedPopup(engine::Node* home, int z);
// The close button of a popup: "Zub_Close_button.png" at scale (1, 0.8) in its own menu at
// (700, 800) of the popup, z 2. The item goes to `item`; returns the menu.
engine::Menu* closeButton(engine::Node* popup, engine::MenuCallback onClose, engine::MenuItem*& item);
// Stops what a node runs and puts it at a point at once / moves it there in `seconds`.
void placeAt(engine::Node* node, engine::Vec2 at);
void slideTo(engine::Node* node, engine::Vec2 to, float seconds);

} // namespace zubnodes

#pragma once
// Pictures of the game's items by kind (meal, drink, hat, rug, teddy, bomb, card, ...), each drawn
// to fill its surface so that a kind reads by its shape and the entry's colour.
#include "Manifest.h"

#include <SDL.h>

#include <string>

namespace assets {

bool isItemKind(const std::string& kind);
// Draws an item of `kind` over the transparent surface; throws std::runtime_error on an unknown kind.
void paintItem(SDL_Surface* s, const std::string& kind, Rgb color);

} // namespace assets

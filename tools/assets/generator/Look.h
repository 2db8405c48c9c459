#pragma once
// Draws a picture by the role the manifest gives it: buttons with the symbol of what they do,
// panels, tags, backgrounds, frames and bands that let the play show through, plain light shapes
// for pictures the game tints, named thumbnails and item pictures that look like their kind.
#include "Manifest.h"

#include <SDL.h>

#include <string>

namespace assets {

// Paints `e` (its shape, detail and colour) over the whole of the transparent surface `s`;
// symbols come from `fontPath`, names (labels, thumbnails) from `nameFontPath`.
// Throws std::runtime_error on a look, symbol or kind the painter does not know.
void paintLook(SDL_Surface* s, const Entry& e, const std::string& fontPath, const std::string& nameFontPath);

} // namespace assets

#pragma once
// Drawing placeholder pictures: filled shapes with an outline, and text, onto RGBA surfaces.
#include "Manifest.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace assets {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A transparent RGBA surface.
Surface blank(int width, int height);
// Fills a shape covering the whole surface: rect, rounded, button, plate, circle, ellipse or pet;
// none leaves it transparent.
void paintShape(SDL_Surface* s, const std::string& shape, Rgb color);
// Fills the shape inside the rectangle (x, y, w, h) of the surface, outlined (`border` pixels;
// below 0: 4 % of the smaller side).
void paintShapeAt(SDL_Surface* s, const std::string& shape, Rgb color, SDL_Rect at, float border = -1);
// The eyes and mouth of a character over the rectangle (drawn by the pet shape; on their own over
// a pattern the pet wears).
void paintPetFeatures(SDL_Surface* s, SDL_Rect at);
// Centred text (wrapped to the width), shrunk until it fits.
void paintText(SDL_Surface* s, const std::string& fontPath, const std::string& text, SDL_Color color, int size);
// Text centred in the rectangle, as large as fits up to `size`, with a dark outline when
// `outline` is set (symbols and captions that must read on any colour).
void paintTextIn(SDL_Surface* s, const std::string& fontPath, const std::string& text, SDL_Color color, int size, SDL_Rect at,
                 bool outline);
// Closes the fonts the text painters keep open; call before TTF_Quit.
void closeFonts();
// A darker or lighter copy of a colour (f below or above 1).
Rgb shade(Rgb c, float f);

} // namespace assets

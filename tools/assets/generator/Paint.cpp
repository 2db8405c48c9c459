/*
 * Draws straight into the pixels of 32-bit RGBA surfaces. For each pixel, paintShape asks one
 * geometric test twice, at the outline and again inset by the border, to choose fill, edge or
 * nothing. paintText then blends a label over what is already there, so the shape has to be
 * painted first.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

// Overwrites the pixel, alpha included, without blending. Points off the surface are dropped, so
// callers need not clip. The byte order relies on the format blank() asks for.
void put(SDL_Surface* s, int x, int y, Rgb c, std::uint8_t a = 255) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = a;
}

Rgb shade(Rgb c, float f) {
    // The clamp matters for factors above 1: 240 * 1.15 is 276, which does not fit a byte.
    auto m = [f](std::uint8_t v) { return std::uint8_t(std::clamp(v * f, 0.0f, 255.0f)); };
    return {m(c.r), m(c.g), m(c.b)};
}

// A plate is a button without its name: the game writes its own caption on it.
bool buttonLike(const std::string& shape) { return shape == "button" || shape == "plate"; }

// Whether (x, y) lies in the shape inset by `inset` pixels.
bool inside(const std::string& shape, int w, int h, float x, float y, float inset) {
    float cx = w / 2.0f, cy = h / 2.0f, rx = cx - inset, ry = cy - inset;
    // An inset that uses up half the size leaves no interior; returning here also keeps the
    // ellipse division below from dividing by zero.
    if (rx <= 0 || ry <= 0) return false;
    if (shape == "circle" || shape == "ellipse" || shape == "pet") {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    }
    if (x < inset || y < inset || x > w - inset || y > h - inset) return false;
    if (shape == "rect") return true;
    // The radius shrinks with the inset so both outlines share corner centres: a 128 by 128
    // rounded shape has 23.04 at inset 0 and 17.92 inside its 5.12 border.
    float r = std::min(w, h) * (buttonLike(shape) ? 0.45f : 0.18f) - inset;
    // Distance past the corner centre on each axis, zero along the straight sides, so only corners
    // are cut.
    float qx = std::max(std::abs(x - cx) - (rx - r), 0.0f), qy = std::max(std::abs(y - cy) - (ry - r), 0.0f);
    return qx * qx + qy * qy <= r * r;
}

void disc(SDL_Surface* s, float cx, float cy, float r, Rgb c) {
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) put(s, x, y, c);
}

} // namespace

Surface blank(int width, int height) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

void paintShape(SDL_Surface* s, const std::string& shape, Rgb color) {
    if (shape == "none") return;  // a part that is there but shows nothing
    float border = std::max(2.0f, std::min(s->w, s->h) * 0.04f);
    Rgb edge = shade(color, 0.55f), light = shade(color, 1.15f);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            if (!inside(shape, s->w, s->h, x + 0.5f, y + 0.5f, 0)) continue;
            bool body = inside(shape, s->w, s->h, x + 0.5f, y + 0.5f, border);
            bool top = buttonLike(shape) && y < s->h * 0.45f;
            put(s, x, y, body ? (top ? light : color) : edge);
        }
    if (shape == "pet") {
        // Two eyes and a mouth, so a character reads as one.
        float w = s->w, h = s->h;
        for (float side : {-1.0f, 1.0f}) {
            disc(s, w / 2 + side * w * 0.17f, h * 0.38f, w * 0.11f, {255, 255, 255});
            disc(s, w / 2 + side * w * 0.15f, h * 0.40f, w * 0.05f, {20, 20, 20});
        }
        for (int x = int(w * 0.38f); x < int(w * 0.62f); ++x)
            for (int t = 0; t < std::max(2, s->h / 40); ++t) {
                // u runs from about -1 to 1 across the mouth; y grows downwards, so the middle
                // hangs lowest and it smiles.
                float u = (x - w / 2) / (w * 0.12f);
                put(s, x, int(h * 0.66f + (1 - u * u) * h * 0.05f) + t, {150, 30, 60});
            }
    }
}

void paintText(SDL_Surface* s, const std::string& fontPath, const std::string& text, SDL_Color color, int size) {
    // Below size 6 it gives up and leaves the surface unlabelled.
    for (; size >= 6; size -= 2) {
        TTF_Font* font = TTF_OpenFont(fontPath.c_str(), size);
        if (!font) return;
        // The floor of 8 keeps a narrow surface from turning a negative width into a huge unsigned
        // one.
        Surface rendered(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, Uint32(std::max(8, s->w - 8))));
        TTF_CloseFont(font);
        if (!rendered) return;
        if (rendered->w <= s->w && rendered->h <= s->h) {
            SDL_Rect at{(s->w - rendered->w) / 2, (s->h - rendered->h) / 2, rendered->w, rendered->h};
            SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(rendered.get(), nullptr, s, &at);
            return;
        }
    }
}

} // namespace assets

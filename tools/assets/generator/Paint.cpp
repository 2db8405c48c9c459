#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace assets {
namespace {

void put(SDL_Surface* s, int x, int y, Rgb c, std::uint8_t a = 255) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = a;
}

// A plate is a button without its name: the game writes its own caption on it.
bool buttonLike(const std::string& shape) { return shape == "button" || shape == "plate"; }

// Whether (x, y) lies in the shape inset by `inset` pixels.
bool inside(const std::string& shape, int w, int h, float x, float y, float inset) {
    float cx = w / 2.0f, cy = h / 2.0f, rx = cx - inset, ry = cy - inset;
    if (rx <= 0 || ry <= 0) return false;
    if (shape == "circle" || shape == "ellipse" || shape == "pet") {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    }
    if (x < inset || y < inset || x > w - inset || y > h - inset) return false;
    if (shape == "rect") return true;
    float r = std::min(w, h) * (buttonLike(shape) ? 0.45f : 0.18f) - inset;
    float qx = std::max(std::abs(x - cx) - (rx - r), 0.0f), qy = std::max(std::abs(y - cy) - (ry - r), 0.0f);
    return qx * qx + qy * qy <= r * r;
}

void disc(SDL_Surface* s, float cx, float cy, float r, Rgb c) {
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) put(s, x, y, c);
}

// Fonts stay open for the whole run (thousands of pictures open the same few sizes), until
// closeFonts().
std::map<std::pair<std::string, int>, TTF_Font*>& openFonts() {
    static std::map<std::pair<std::string, int>, TTF_Font*> open;
    return open;
}

TTF_Font* openFont(const std::string& path, int size) {
    auto& font = openFonts()[{path, size}];
    if (!font) font = TTF_OpenFont(path.c_str(), size);
    return font;
}

} // namespace

void closeFonts() {
    for (auto& [key, font] : openFonts())
        if (font) TTF_CloseFont(font);
    openFonts().clear();
}

Rgb shade(Rgb c, float f) {
    auto m = [f](std::uint8_t v) { return std::uint8_t(std::clamp(v * f, 0.0f, 255.0f)); };
    return {m(c.r), m(c.g), m(c.b)};
}

Surface blank(int width, int height) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

void paintShape(SDL_Surface* s, const std::string& shape, Rgb color) { paintShapeAt(s, shape, color, {0, 0, s->w, s->h}); }

void paintShapeAt(SDL_Surface* s, const std::string& shape, Rgb color, SDL_Rect at) {
    if (shape == "none" || at.w <= 0 || at.h <= 0) return;  // a part that is there but shows nothing
    float border = std::max(2.0f, std::min(at.w, at.h) * 0.04f);
    // A plate's top is lit only a little: the caption the game writes across both halves must read
    // on each of them.
    Rgb edge = shade(color, 0.55f), light = shade(color, shape == "plate" ? 1.06f : 1.15f);
    for (int y = 0; y < at.h; ++y)
        for (int x = 0; x < at.w; ++x) {
            if (!inside(shape, at.w, at.h, x + 0.5f, y + 0.5f, 0)) continue;
            bool body = inside(shape, at.w, at.h, x + 0.5f, y + 0.5f, border);
            bool top = buttonLike(shape) && y < at.h * 0.45f;
            put(s, at.x + x, at.y + y, body ? (top ? light : color) : edge);
        }
    if (shape == "pet") {
        // Two eyes and a mouth, so a character reads as one.
        float w = at.w, h = at.h;
        for (float side : {-1.0f, 1.0f}) {
            disc(s, at.x + w / 2 + side * w * 0.17f, at.y + h * 0.38f, w * 0.11f, {255, 255, 255});
            disc(s, at.x + w / 2 + side * w * 0.15f, at.y + h * 0.40f, w * 0.05f, {20, 20, 20});
        }
        for (int x = int(w * 0.38f); x < int(w * 0.62f); ++x)
            for (int t = 0; t < std::max(2, at.h / 40); ++t) {
                float u = (x - w / 2) / (w * 0.12f);
                put(s, at.x + x, at.y + int(h * 0.66f + (1 - u * u) * h * 0.05f) + t, {150, 30, 60});
            }
    }
}

void paintText(SDL_Surface* s, const std::string& fontPath, const std::string& text, SDL_Color color, int size) {
    paintTextIn(s, fontPath, text, color, size, {0, 0, s->w, s->h}, false);
}

void paintTextIn(SDL_Surface* s, const std::string& fontPath, const std::string& text, SDL_Color color, int size, SDL_Rect at,
                 bool outline) {
    const int pad = outline ? 2 : 0;
    for (; size >= 6; size -= size > 40 ? 4 : 2) {
        TTF_Font* font = openFont(fontPath, size);
        if (!font) return;
        // One line where it fits; lines broken at spaces only, never inside a word.
        const Uint32 wrap = Uint32(std::max(8, at.w - 8));
        auto render = [&](SDL_Color c, bool wrapped) {
            return Surface(wrapped ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, wrap) : TTF_RenderUTF8_Blended(font, text.c_str(), c));
        };
        auto fits = [&](const Surface& r) { return r && r->w + 2 * pad <= at.w && r->h + 2 * pad <= at.h; };
        bool wrapped = false;
        Surface rendered = render(color, false);
        if (!fits(rendered) && text.find(' ') != std::string::npos) {
            wrapped = true;
            rendered = render(color, true);
        }
        if (!fits(rendered)) continue;
        SDL_Rect to{at.x + (at.w - rendered->w) / 2, at.y + (at.h - rendered->h) / 2, rendered->w, rendered->h};
        if (outline) {
            Surface dark = render({30, 30, 40, 255}, wrapped);
            SDL_SetSurfaceBlendMode(dark.get(), SDL_BLENDMODE_BLEND);
            for (int dy = -pad; dy <= pad; dy += pad)
                for (int dx = -pad; dx <= pad; dx += pad) {
                    SDL_Rect o{to.x + dx, to.y + dy, to.w, to.h};
                    if (dx || dy) SDL_BlitSurface(dark.get(), nullptr, s, &o);
                }
        }
        SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(rendered.get(), nullptr, s, &to);
        return;
    }
}

} // namespace assets

#include "Paint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>
#include <map>
#include <utility>

namespace assets {
namespace {

// Overwrites the pixel, alpha included, without blending. Points off the surface are dropped, so
// callers need not clip. The byte order relies on the format blank() asks for.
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

// Scripts the free and the CJK fonts lack, drawn from Debian's Noto faces (fonts-noto-core),
// shaped by HarfBuzz through SDL_ttf: Arabic joined and right to left, Devanagari with its
// conjuncts.
struct ScriptFace {
    const char* path;
    const char* script;  // ISO 15924
    TTF_Direction direction;
};
constexpr ScriptFace kArabic{"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "Arab", TTF_DIRECTION_RTL};
constexpr ScriptFace kDevanagari{"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", "Deva", TTF_DIRECTION_LTR};

const ScriptFace* scriptOf(Uint32 c) {
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
        return &kArabic;
    if (c >= 0x0900 && c <= 0x097F) return &kDevanagari;
    return nullptr;
}

// A run of text in one face: the bytes [begin, end) and the script face (null: the given font).
struct Run {
    std::size_t begin, end;
    const ScriptFace* face;
};

// Splits UTF-8 text where the script changes. Spaces and punctuation stay with the text before
// them, except after an Arabic or Devanagari run: a line runs left to right, so what follows such
// a run belongs to the next.
std::vector<Run> runsOf(const std::string& text) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        Uint32 c = length == 1 ? byte : byte & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool neutral = c < 0x80 && !std::isalnum(int(c));
        const ScriptFace* face = scriptOf(c);
        if (runs.empty() || (!neutral && runs.back().face != face) || (neutral && runs.back().face))
            runs.push_back({i, i, neutral ? nullptr : face});
        runs.back().end = i + length;
        i += length;
    }
    return runs;
}

bool needsScriptFaces(const std::string& text) {
    for (const Run& run : runsOf(text))
        if (run.face) return true;
    return false;
}

// One line, each run in its own face, laid left to right on a common baseline.
SDL_Surface* renderRuns(const std::string& text, const std::string& fontPath, int size, SDL_Color color) {
    struct Piece {
        Surface surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0;
    for (const Run& run : runsOf(text)) {
        TTF_Font* font = run.face ? openFont(run.face->path, size) : nullptr;
        if (font) {
            TTF_SetFontScriptName(font, run.face->script);
            TTF_SetFontDirection(font, run.face->direction);
        } else font = openFont(fontPath, size);
        if (!font) return nullptr;
        Surface piece(TTF_RenderUTF8_Blended(font, text.substr(run.begin, run.end - run.begin).c_str(), color));
        if (!piece) continue;
        width += piece->w;
        ascent = std::max(ascent, TTF_FontAscent(font));
        descent = std::max(descent, piece->h - TTF_FontAscent(font));
        pieces.push_back({std::move(piece), TTF_FontAscent(font)});
    }
    if (pieces.empty()) return nullptr;
    SDL_Surface* line = blank(width, ascent + descent).release();
    int x = 0;
    for (auto& piece : pieces) {
        SDL_Rect at{x, ascent - piece.ascent, piece.surface->w, piece.surface->h};
        SDL_SetSurfaceBlendMode(piece.surface.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(piece.surface.get(), nullptr, line, &at);
        x += piece.surface->w;
    }
    return line;
}

} // namespace

void closeFonts() {
    for (auto& [key, font] : openFonts())
        if (font) TTF_CloseFont(font);
    openFonts().clear();
}

Rgb shade(Rgb c, float f) {
    // The clamp matters for factors above 1: 240 * 1.15 is 276, which does not fit a byte.
    auto m = [f](std::uint8_t v) { return std::uint8_t(std::clamp(v * f, 0.0f, 255.0f)); };
    return {m(c.r), m(c.g), m(c.b)};
}

Surface blank(int width, int height) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

void paintShape(SDL_Surface* s, const std::string& shape, Rgb color) { paintShapeAt(s, shape, color, {0, 0, s->w, s->h}); }

void paintShapeAt(SDL_Surface* s, const std::string& shape, Rgb color, SDL_Rect at, float border) {
    if (shape == "none" || at.w <= 0 || at.h <= 0) return;  // a part that is there but shows nothing
    if (border < 0) border = std::max(2.0f, std::min(at.w, at.h) * 0.04f);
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
    if (shape == "pet") paintPetFeatures(s, at);
}

void paintPetFeatures(SDL_Surface* s, SDL_Rect at) {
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
        const bool scripts = needsScriptFaces(text);
        auto render = [&](SDL_Color c, bool wrapped) {
            if (scripts) return Surface(renderRuns(text, fontPath, size, c));
            return Surface(wrapped ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, wrap) : TTF_RenderUTF8_Blended(font, text.c_str(), c));
        };
        auto fits = [&](const Surface& r) { return r && r->w + 2 * pad <= at.w && r->h + 2 * pad <= at.h; };
        bool wrapped = false;
        Surface rendered = render(color, false);
        if (!fits(rendered) && !scripts && text.find(' ') != std::string::npos) {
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

#include "Look.h"

#include "Items.h"
#include "Paint.h"
#include "Pen.h"
#include "Symbols.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assets {
namespace {

// Between black and cyan in lightness: a black, a white and a cyan caption each read on it at 3:1
// or better.
constexpr Rgb kMidTone{107, 91, 141};
// The second pet's pattern as the home shows it: pattern 2's picture in palette colour 1.
constexpr Rgb kPatternWorn{123, 22, 48};

SDL_Rect inset(const SDL_Surface* s, float fx, float fy) {
    int dx = int(s->w * fx), dy = int(s->h * fy);
    return {dx, dy, s->w - 2 * dx, s->h - 2 * dy};
}

void symbolOn(SDL_Surface* s, const std::string& font, const std::string& name, float fill, SDL_Color c = {255, 255, 255, 255}) {
    if (name.empty()) return;
    int size = int(std::min(s->w, s->h) * fill);
    paintTextIn(s, font, symbol(name), c, std::max(8, size), inset(s, 0.08f, 0.08f), true);
}

// Vertical gradient under the play, from the colour at the top to a lighter floor; a sky has no
// floor.
void background(SDL_Surface* s, Rgb c, bool floor) {
    Pen pen(s);
    for (int y = 0; y < s->h; ++y) {
        float t = float(y) / std::max(1, s->h - 1);
        Rgb row = !floor ? shade(c, 1.25f - 0.35f * t) : t < 0.62f ? shade(c, 1.25f - 0.35f * t) : shade(c, 0.75f);
        for (int x = 0; x < s->w; ++x) pen.put(x, y, row);
    }
    if (floor) pen.box(0, 0.62f, 1, 0.64f, shade(c, 0.55f), false);
}

// A popup's panel: a darker rim round a lighter face; a thin rim leaves the face room for the
// fields the game lays near its edges (the identity card's boxes).
void panel(SDL_Surface* s, Rgb c, bool thin = false) {
    if (thin) {
        paintShapeAt(s, "rounded", shade(c, 1.3f), {0, 0, s->w, s->h}, 6);
        return;
    }
    paintShape(s, "rounded", shade(c, 0.8f));
    int b = std::max(6, std::min(s->w, s->h) / 14);
    paintShapeAt(s, "rounded", shade(c, 1.3f), {b, b, s->w - 2 * b, s->h - 2 * b});
}

// A price or unlock tag: a rounded label with a punched hole on its left. A split tag is light in
// its upper half, where the game writes a red or black caption, and keeps its own colour below for
// the number.
void tag(SDL_Surface* s, Rgb c, bool split) {
    paintShape(s, "plate", c);
    Pen pen(s);
    if (split) {
        // Only the body: the rim keeps the tag's outline.
        const Rgb body[] = {c, shade(c, 1.06f)};
        for (int y = 0; y < s->h / 2; ++y)
            for (int x = 0; x < s->w; ++x) {
                const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                for (Rgb b : body)
                    if (p[3] && p[0] == b.r && p[1] == b.g && p[2] == b.b) pen.put(x, y, {255, 248, 220});
            }
    }
    float r = 0.12f * s->h / s->w;
    pen.ellipse(0.1f, 0.5f, r, 0.12f, kWhite);
}

// Border only: the middle stays transparent so the play shows through.
void frame(SDL_Surface* s, Rgb c, float thickness) {
    Pen pen(s);
    float tx = thickness, ty = thickness * s->w / s->h;
    pen.fill([=](float x, float y) { return x < tx || x > 1 - tx || y < ty || y > 1 - ty; }, c);
    pen.fill([=](float x, float y) {
        bool outer = x < tx * 0.3f || x > 1 - tx * 0.3f || y < ty * 0.3f || y > 1 - ty * 0.3f;
        return outer;
    }, shade(c, 0.55f));
}

// Opaque between two rows (pixels from the top), transparent elsewhere: a foreground the play
// goes behind.
void band(SDL_Surface* s, Rgb c, const std::string& rows) {
    int top = 0, bottom = 0;
    if (std::sscanf(rows.c_str(), "%d-%d", &top, &bottom) != 2 || top < 0 || bottom > s->h || top >= bottom)
        throw std::runtime_error("bad band " + rows);
    Pen pen(s);
    for (int y = top; y < bottom; ++y) {
        Rgb row = y < top + 6 ? shade(c, 1.3f) : y >= bottom - 4 ? shade(c, 0.55f) : c;
        for (int x = 0; x < s->w; ++x) pen.put(x, y, ((x / 48 + y / 24) % 2) ? row : shade(row, 0.92f));
    }
}

// A look of its own drawn into the rectangle `at` of the surface.
void drawInto(SDL_Surface* s, SDL_Rect at, const std::string& look, const std::string& detail, Rgb c, const std::string& font) {
    Surface part = blank(at.w, at.h);
    Entry e;
    e.shape = look;
    e.detail = detail;
    e.color = c;
    paintLook(part.get(), e, font, font);
    SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(part.get(), nullptr, s, &at);
}

// A mini-game's thumbnail: its mark above its name ("MARK/NAME", the mark a game's own drawing).
void thumbnail(SDL_Surface* s, Rgb c, const std::string& font, const std::string& nameFont, const std::string& detail) {
    auto slash = detail.find('/');
    const std::string mark = detail.substr(0, slash), label = slash == std::string::npos ? detail : detail.substr(slash + 1);
    paintShape(s, "rounded", c);
    Pen pen(s);
    pen.box(0.06f, 0.62f, 0.94f, 0.92f, kWhite, false);
    SDL_Rect text{int(s->w * 0.08f), int(s->h * 0.62f), int(s->w * 0.84f), int(s->h * 0.3f)};
    paintTextIn(s, nameFont, label, {30, 30, 40, 255}, std::max(10, s->h / 6), text, false);
    int side = int(s->h * 0.52f);
    drawInto(s, {(s->w - side) / 2, int(s->h * 0.06f), side, side}, "item", mark, c, font);
}

// A glyph drawn large in the entry's colour on transparency: stars, hearts, notes, flowers.
void glyphItem(SDL_Surface* s, const std::string& font, const std::string& name, Rgb c) {
    SDL_Rect all{0, 0, s->w, s->h};
    paintTextIn(s, font, symbol(name), {c.r, c.g, c.b, 255}, std::max(8, int(std::min(s->w, s->h) * 1.1f)), all, true);
}

// A tile: the item's picture in the upper part; below it the tile's name when the detail gives
// one ("KIND/NAME"), else room for the caption the game writes there. A card is a tile whose lower
// part is mid-toned, for a caption the game writes in black or in cyan.
void tile(SDL_Surface* s, Rgb c, const std::string& detail, const std::string& font, const std::string& nameFont, bool card = false) {
    auto slash = detail.find('/');
    const std::string kind = detail.substr(0, slash);
    paintShape(s, "rounded", {250, 243, 230});
    if (card) Pen(s).box(0.05f, 0.6f, 0.95f, 0.93f, kMidTone, false);
    int side = int(std::min(s->w * 0.6f, s->h * 0.55f));
    SDL_Rect at{(s->w - side) / 2, int(s->h * 0.08f), side, side};
    // An item's picture, or the symbol of a button.
    drawInto(s, at, isItemKind(kind) ? "item" : "glyph", kind, c, font);
    if (slash == std::string::npos) return;
    SDL_Rect text{int(s->w * 0.06f), int(s->h * 0.68f), int(s->w * 0.88f), int(s->h * 0.26f)};
    paintTextIn(s, nameFont, detail.substr(slash + 1), {30, 30, 40, 255}, std::max(10, s->h / 6), text, false);
}

// A shade laid over the whole screen: dark and half transparent, so what lies under it still shows.
void dim(SDL_Surface* s, Rgb c) {
    Pen pen(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) pen.put(x, y, c, 150);
}

// A row of a shop list: a card the width of the list with the item's picture left of the middle,
// where the game's labels (name, count, gains, price) leave room for it; "KIND/X" puts it lower
// and smaller with its centre at X (a fraction of the width), clear of a note written across the
// middle.
// The card is mid-toned: the game writes white and cyan figures on it, and black ones in the
// languages drawn in TrueType.
void row(SDL_Surface* s, const std::string& detail, Rgb c, const std::string& font) {
    paintShape(s, "rounded", kMidTone);
    auto slash = detail.find('/');
    const std::string kind = detail.substr(0, slash);
    if (slash == std::string::npos) {
        int side = int(s->h * 0.5f);
        drawInto(s, {int(s->w * 0.38f) - side / 2, int(s->h * 0.5f) - side / 2, side, side}, "item", kind, c, font);
        return;
    }
    int side = int(s->h * 0.36f);
    float x = std::stof(detail.substr(slash + 1));
    drawInto(s, {int(s->w * x) - side / 2, int(s->h * 0.74f) - side / 2, side, side}, "item", kind, c, font);
}

} // namespace

void paintLook(SDL_Surface* s, const Entry& e, const std::string& font, const std::string& nameFont) {
    const std::string& look = e.shape;
    if (look == "button" || look == "plate") {
        paintShape(s, "button", e.color);
        // A button shows the symbol of what it does, or an item's picture where no glyph says it.
        if (!isSymbol(e.detail) && isItemKind(e.detail)) {
            int h = int(s->h * 0.7f), w = std::min(s->w - s->w / 5, h * 3 / 2);
            drawInto(s, {(s->w - w) / 2, (s->h - h) / 2, w, h}, "item", e.detail, e.color, font);
        } else symbolOn(s, font, e.detail, 0.6f);
    } else if (look == "round") {
        paintShape(s, "circle", e.color);
        symbolOn(s, font, e.detail, 0.55f);
    } else if (look == "panel") panel(s, e.color, e.detail == "thin");
    else if (look == "tag") tag(s, e.color, e.detail == "split");
    else if (look == "bg") background(s, e.color, e.detail != "sky");
    else if (look == "frame") frame(s, e.color, e.detail.empty() ? 0.06f : std::stof(e.detail));
    else if (look == "band") band(s, e.color, e.detail);
    else if (look == "dim") dim(s, e.color);
    else if (look == "row") row(s, e.detail, e.color, font);
    else if (look == "tile") tile(s, e.color, e.detail, font, nameFont);
    else if (look == "card") tile(s, e.color, e.detail, font, nameFont, true);
    else if (look == "page") {
        // A picture page the game writes a text on near its top: the page's symbol below it.
        panel(s, e.color);
        SDL_Rect low{0, int(s->h * 0.25f), s->w, int(s->h * 0.7f)};
        paintTextIn(s, font, symbol(e.detail), {255, 255, 255, 255}, int(std::min(s->w, s->h) * 0.5f), low, true);
    }
    else if (look == "tint") paintShape(s, e.detail.empty() ? "circle" : e.detail, e.color);
    else if (look == "thumb") thumbnail(s, e.color, font, nameFont, e.detail);
    else if (look == "label") {
        // A named button or banner: its name large on a plate.
        paintShape(s, "button", e.color);
        paintTextIn(s, nameFont, e.detail, {255, 255, 255, 255}, std::max(10, s->h / 2), inset(s, 0.08f, 0.12f), true);
    } else if (look == "glyph") glyphItem(s, font, e.detail, e.color);
    else if (look == "item") {
        paintItem(s, e.detail, e.color);
    } else if (look == "pet" && !e.detail.empty()) {
        // A pet wearing a pattern (pet:pattern), its face above it as the home draws it.
        paintShape(s, "circle", e.color);
        int side = std::min(s->w, s->h) / 2;
        drawInto(s, {(s->w - side) / 2, (s->h - side) / 2, side, side}, "item", e.detail, kPatternWorn, font);
        paintPetFeatures(s, {0, 0, s->w, s->h});
    } else if (look == "rect" || look == "rounded" || look == "circle" || look == "ellipse" || look == "pet" || look == "none")
        paintShape(s, look, e.color);
    else throw std::runtime_error("unknown look " + look);
}

} // namespace assets

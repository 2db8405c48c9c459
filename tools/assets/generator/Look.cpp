#include "Look.h"

#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace assets {
namespace {

// Pen over an RGBA surface with coordinates in fractions of its width and height, so each
// drawing scales with the size the manifest gives.
class Pen {
public:
    explicit Pen(SDL_Surface* s) : s_(s), w_(float(s->w)), h_(float(s->h)) {}

    void put(int x, int y, Rgb c, std::uint8_t a = 255) const {
        if (x < 0 || y < 0 || x >= s_->w || y >= s_->h) return;
        auto* p = static_cast<std::uint8_t*>(s_->pixels) + y * s_->pitch + x * 4;
        if (a == 255 || p[3] == 0) { p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = std::max(a, p[3]); return; }
        float t = a / 255.0f;
        p[0] = std::uint8_t(p[0] * (1 - t) + c.r * t);
        p[1] = std::uint8_t(p[1] * (1 - t) + c.g * t);
        p[2] = std::uint8_t(p[2] * (1 - t) + c.b * t);
        p[3] = std::max(a, p[3]);
    }
    // Fills every pixel whose centre (in fractions) passes the test.
    void fill(const std::function<bool(float, float)>& in, Rgb c, std::uint8_t a = 255) const {
        for (int y = 0; y < s_->h; ++y)
            for (int x = 0; x < s_->w; ++x)
                if (in((x + 0.5f) / w_, (y + 0.5f) / h_)) put(x, y, c, a);
    }
    // An ellipse centred at (cx, cy) with radii rx, ry (fractions), outlined in a darker shade.
    void ellipse(float cx, float cy, float rx, float ry, Rgb c, bool outline = true) const {
        float e = outline ? edge() : 0;
        if (outline) fill([=](float x, float y) { return sq((x - cx) / rx) + sq((y - cy) / ry) <= 1; }, shade(c, 0.55f));
        float ix = std::max(rx - e, 0.001f), iy = std::max(ry - e * w_ / h_, 0.001f);
        fill([=](float x, float y) { return sq((x - cx) / ix) + sq((y - cy) / iy) <= 1; }, c);
    }
    void box(float x0, float y0, float x1, float y1, Rgb c, bool outline = true) const {
        float ex = outline ? edge() : 0, ey = ex * w_ / h_;
        if (outline) fill([=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, shade(c, 0.55f));
        fill([=](float x, float y) { return x >= x0 + ex && x <= x1 - ex && y >= y0 + ey && y <= y1 - ey; }, c);
    }
    // A convex polygon, points in fractions, in either winding.
    void polygon(std::vector<SDL_FPoint> p, Rgb c) const {
        fill([&p](float x, float y) {
            int sign = 0;
            for (std::size_t i = 0; i < p.size(); ++i) {
                const auto& a = p[i];
                const auto& b = p[(i + 1) % p.size()];
                float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
                int now = cross > 0 ? 1 : cross < 0 ? -1 : 0;
                if (now && sign && now != sign) return false;
                if (now) sign = now;
            }
            return true;
        }, c);
    }
    // A thick segment of width t (a fraction of the smaller side).
    void line(float x0, float y0, float x1, float y1, float t, Rgb c) const {
        float m = std::min(w_, h_) * t / 2;
        fill([=, this](float fx, float fy) {
            float px = fx * w_, py = fy * h_, ax = x0 * w_, ay = y0 * h_, bx = x1 * w_, by = y1 * h_;
            float dx = bx - ax, dy = by - ay, len = dx * dx + dy * dy;
            float u = len > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len, 0.0f, 1.0f) : 0;
            return sq(px - ax - u * dx) + sq(py - ay - u * dy) <= m * m;
        }, c);
    }
    float edge() const { return std::max(2.0f, std::min(w_, h_) * 0.04f) / w_; }
    static float sq(float v) { return v * v; }

private:
    SDL_Surface* s_;
    float w_, h_;
};

constexpr Rgb kWhite{255, 255, 255}, kGreen{70, 170, 60}, kBrown{120, 72, 40}, kDark{40, 40, 50}, kGold{255, 200, 40};

// The symbol a button or card shows for what it does.
const std::map<std::string, std::string>& symbols() {
    static const std::map<std::string, std::string> table = {
        {"left", "\u25C0"},   {"right", "\u25B6"},  {"up", "\u25B2"},     {"down", "\u25BC"},    {"close", "\u2715"},
        {"back", "\u21A9"},   {"play", "\u25B6"},   {"pause", "\u275A\u275A"}, {"retry", "\u21BB"}, {"buy", "\u271A"},
        {"menu", "\u2630"},   {"lamp", "\u263E"},   {"photo", "\u25C9"},  {"share", "\u2197"},   {"settings", "\u2699"},
        {"home", "\u2302"},   {"info", "i"},        {"star", "\u2605"},   {"heart", "\u2665"},   {"music", "\u266B"},
        {"sound", "\u266A"},  {"ok", "\u2713"},     {"food", "\u2668"},   {"closet", "\u265B"},  {"decor", "\u273F"},
        {"games", "\u2680"},  {"shower", "\u2602"}, {"soap", "\u25CC"},   {"potion", "\u2697"},  {"id", "\u263A"},
        {"more", "\u2026"},   {"refresh", "\u21BB"}, {"remove", "\u2716"}, {"edit", "\u270E"},   {"time", "\u25F7"},
        {"score", "\u2605"},  {"coin", "\u00A2"},   {"language", "\u2637"}, {"tutorial", "?"},  {"gift", "\u2740"},
        {"club", "\u2663"},   {"spade", "\u2660"},  {"diamond", "\u2666"}, {"sun", "\u2600"},    {"snow", "\u2744"},
        {"plane", "\u2708"},  {"anchor", "\u2693"}, {"flower", "\u2740"}, {"smile", "\u263A"},   {"note", "\u266A"},
        {"check", "\u2714"},  {"cross", "\u2716"},  {"cup", "\u2615"},    {"crown", "\u2654"},   {"umbrella", "\u2602"},
        {"sync", "\u267B"},   {"bolt", "\u26A1"},   {"king", "\u265A"},   {"queen", "\u265B"},   {"knight", "\u265E"},
        {"plus", "+5"},      {"minus", "-5"},
        {"moon", "\u263D"},   {"peace", "\u262E"},  {"yinyang", "\u262F"}, {"hand", "\u261B"},   {"flag", "\u2691"},
    };
    return table;
}

std::string symbol(const std::string& name) {
    auto found = symbols().find(name);
    if (found == symbols().end()) throw std::runtime_error("unknown symbol " + name);
    return found->second;
}

SDL_Rect inset(const SDL_Surface* s, float fx, float fy) {
    int dx = int(s->w * fx), dy = int(s->h * fy);
    return {dx, dy, s->w - 2 * dx, s->h - 2 * dy};
}

void symbolOn(SDL_Surface* s, const std::string& font, const std::string& name, float fill, SDL_Color c = {255, 255, 255, 255}) {
    if (name.empty()) return;
    int size = int(std::min(s->w, s->h) * fill);
    paintTextIn(s, font, symbol(name), c, std::max(8, size), inset(s, 0.08f, 0.08f), true);
}

// Vertical gradient under the play, from the colour at the top to a lighter floor.
void background(SDL_Surface* s, Rgb c) {
    Pen pen(s);
    for (int y = 0; y < s->h; ++y) {
        float t = float(y) / std::max(1, s->h - 1);
        Rgb row = t < 0.62f ? shade(c, 1.25f - 0.35f * t) : shade(c, 0.75f);
        for (int x = 0; x < s->w; ++x) pen.put(x, y, row);
    }
    pen.box(0, 0.62f, 1, 0.64f, shade(c, 0.55f), false);
}

void panel(SDL_Surface* s, Rgb c) {
    paintShape(s, "rounded", shade(c, 0.8f));
    int b = std::max(6, std::min(s->w, s->h) / 14);
    paintShapeAt(s, "rounded", shade(c, 1.3f), {b, b, s->w - 2 * b, s->h - 2 * b});
}

// A price or unlock tag: a rounded label with a punched hole on its left.
void tag(SDL_Surface* s, Rgb c) {
    paintShape(s, "plate", c);
    Pen pen(s);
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

void thumbnail(SDL_Surface* s, Rgb c, const std::string& font, const std::string& nameFont, const std::string& label) {
    paintShape(s, "rounded", c);
    Pen pen(s);
    pen.box(0.06f, 0.62f, 0.94f, 0.92f, kWhite, false);
    SDL_Rect text{int(s->w * 0.08f), int(s->h * 0.62f), int(s->w * 0.84f), int(s->h * 0.3f)};
    paintTextIn(s, nameFont, label, {30, 30, 40, 255}, std::max(10, s->h / 6), text, false);
    SDL_Rect mark{0, int(s->h * 0.05f), s->w, int(s->h * 0.55f)};
    paintTextIn(s, font, "\u2605", {255, 255, 255, 255}, std::max(10, s->h / 3), mark, true);
}

using ItemPainter = std::function<void(const Pen&, Rgb, SDL_Surface*, const std::string& font)>;

const std::map<std::string, ItemPainter>& items() {
    static const std::map<std::string, ItemPainter> table = {
        {"meal", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.72f, 0.46f, 0.2f, kWhite);
             p.ellipse(0.5f, 0.55f, 0.32f, 0.3f, c);
         }},
        {"drink", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.line(0.58f, 0.05f, 0.5f, 0.5f, 0.06f, {240, 80, 80});
             p.polygon({{0.22f, 0.2f}, {0.78f, 0.2f}, {0.68f, 0.95f}, {0.32f, 0.95f}}, {220, 235, 245});
             p.polygon({{0.26f, 0.38f}, {0.74f, 0.38f}, {0.66f, 0.9f}, {0.34f, 0.9f}}, c);
         }},
        {"fruit", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.58f, 0.4f, 0.38f, c);
             p.line(0.5f, 0.24f, 0.54f, 0.06f, 0.06f, kBrown);
             p.ellipse(0.66f, 0.14f, 0.14f, 0.07f, kGreen);
         }},
        {"veggie", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.4f, 0.16f, 0.1f, 0.15f, kGreen);
             p.ellipse(0.6f, 0.16f, 0.1f, 0.15f, kGreen);
             p.polygon({{0.2f, 0.28f}, {0.8f, 0.28f}, {0.5f, 0.97f}}, c);
         }},
        {"sweet", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.line(0.5f, 0.5f, 0.5f, 0.98f, 0.08f, kWhite);
             p.ellipse(0.5f, 0.36f, 0.34f, 0.32f, c);
             p.ellipse(0.5f, 0.36f, 0.18f, 0.17f, shade(c, 1.35f), false);
             p.ellipse(0.5f, 0.36f, 0.07f, 0.07f, c, false);
         }},
        {"hat", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.8f, 0.48f, 0.16f, shade(c, 0.8f));
             p.polygon({{0.25f, 0.8f}, {0.75f, 0.8f}, {0.68f, 0.1f}, {0.32f, 0.1f}}, c);
             p.box(0.27f, 0.58f, 0.73f, 0.68f, kWhite, false);
         }},
        {"glasses", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             for (float x : {0.27f, 0.73f}) {
                 p.ellipse(x, 0.5f, 0.23f, 0.38f, c);
                 p.ellipse(x, 0.5f, 0.16f, 0.26f, {200, 230, 255}, false);
             }
             p.line(0.45f, 0.45f, 0.55f, 0.45f, 0.08f, c);
         }},
        {"mustache", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.3f, 0.5f, 0.28f, 0.3f, c);
             p.ellipse(0.7f, 0.5f, 0.28f, 0.3f, c);
         }},
        {"scarf", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.04f, 0.2f, 0.96f, 0.55f, c);
             p.box(0.6f, 0.45f, 0.8f, 0.96f, shade(c, 0.85f));
             for (float x : {0.25f, 0.5f, 0.75f}) p.line(x, 0.22f, x, 0.53f, 0.05f, kWhite);
         }},
        {"wings", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.22f, 0.45f, 0.2f, 0.4f, c);
             p.ellipse(0.78f, 0.45f, 0.2f, 0.4f, c);
         }},
        {"tail", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.line(0.2f, 0.85f, 0.45f, 0.45f, 0.18f, c);
             p.line(0.45f, 0.45f, 0.7f, 0.2f, 0.18f, c);
             p.ellipse(0.74f, 0.18f, 0.16f, 0.14f, shade(c, 1.3f));
         }},
        {"costume", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.polygon({{0.2f, 0.1f}, {0.8f, 0.1f}, {0.95f, 0.95f}, {0.05f, 0.95f}}, c);
             p.ellipse(0.5f, 0.1f, 0.2f, 0.1f, shade(c, 1.3f));
             for (float y : {0.4f, 0.6f, 0.8f}) p.ellipse(0.5f, y, 0.04f, 0.04f, kWhite, false);
         }},
        {"pattern", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             for (int i = 0; i < 9; ++i) p.ellipse(0.2f + 0.3f * (i % 3), 0.2f + 0.3f * (i / 3), 0.07f, 0.08f, c, false);
         }},
        {"hair", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             for (float x : {0.25f, 0.5f, 0.75f}) p.polygon({{x - 0.18f, 0.95f}, {x + 0.18f, 0.95f}, {x + 0.05f, 0.05f}}, c);
         }},
        {"lashes", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             for (float x : {0.2f, 0.4f, 0.6f, 0.8f}) p.line(x, 0.8f, x + (x - 0.5f) * 0.4f, 0.2f, 0.08f, c);
         }},
        {"ears", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.5f, 0.45f, 0.47f, c);
             p.ellipse(0.5f, 0.55f, 0.25f, 0.3f, shade(c, 1.35f), false);
         }},
        {"rug", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.5f, 0.49f, 0.46f, c);
             p.ellipse(0.5f, 0.5f, 0.34f, 0.3f, shade(c, 1.3f));
             p.ellipse(0.5f, 0.5f, 0.18f, 0.15f, c, false);
         }},
        {"walldeco", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.04f, 0.04f, 0.96f, 0.96f, c);
             p.box(0.15f, 0.15f, 0.85f, 0.85f, {170, 215, 250}, false);
             p.polygon({{0.15f, 0.85f}, {0.45f, 0.4f}, {0.7f, 0.85f}}, kGreen);
             p.ellipse(0.7f, 0.32f, 0.08f, 0.08f, kGold, false);
         }},
        {"floordeco", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.32f, 0.4f, 0.3f, kGreen);
             p.ellipse(0.5f, 0.3f, 0.16f, 0.14f, c, false);
             p.polygon({{0.25f, 0.6f}, {0.75f, 0.6f}, {0.65f, 0.97f}, {0.35f, 0.97f}}, c);
         }},
        {"windowdeco", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.12f, 0.08f, 0.88f, 0.92f, {170, 215, 250});
             p.polygon({{0.04f, 0.04f}, {0.42f, 0.04f}, {0.2f, 0.96f}, {0.04f, 0.96f}}, c);
             p.polygon({{0.58f, 0.04f}, {0.96f, 0.04f}, {0.96f, 0.96f}, {0.8f, 0.96f}}, c);
             p.box(0.0f, 0.0f, 1.0f, 0.07f, shade(c, 0.7f));
         }},
        {"ball", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.5f, 0.48f, 0.48f, c);
             p.line(0.04f, 0.5f, 0.96f, 0.5f, 0.08f, shade(c, 0.5f));
             p.line(0.5f, 0.04f, 0.5f, 0.96f, 0.08f, shade(c, 0.5f));
         }},
        {"teddy", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.22f, 0.22f, 0.16f, 0.16f, c);
             p.ellipse(0.78f, 0.22f, 0.16f, 0.16f, c);
             p.ellipse(0.5f, 0.55f, 0.42f, 0.42f, c);
             p.ellipse(0.36f, 0.48f, 0.06f, 0.07f, kDark, false);
             p.ellipse(0.64f, 0.48f, 0.06f, 0.07f, kDark, false);
             p.ellipse(0.5f, 0.7f, 0.14f, 0.1f, kWhite, false);
             p.ellipse(0.5f, 0.66f, 0.05f, 0.04f, kDark, false);
         }},
        {"bomb", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.line(0.6f, 0.3f, 0.78f, 0.08f, 0.07f, kBrown);
             p.ellipse(0.82f, 0.07f, 0.07f, 0.06f, {255, 150, 0}, false);
             p.ellipse(0.46f, 0.6f, 0.4f, 0.38f, c);
             p.ellipse(0.34f, 0.48f, 0.08f, 0.07f, shade(c, 2.5f), false);
         }},
        {"clock", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.5f, 0.47f, 0.47f, c);
             p.ellipse(0.5f, 0.5f, 0.37f, 0.37f, kWhite, false);
             p.line(0.5f, 0.5f, 0.5f, 0.22f, 0.07f, kDark);
             p.line(0.5f, 0.5f, 0.7f, 0.55f, 0.07f, kDark);
         }},
        {"coin", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.5f, 0.47f, 0.47f, c);
             p.ellipse(0.5f, 0.5f, 0.3f, 0.3f, shade(c, 1.2f));
         }},
        {"cloud", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.3f, 0.6f, 0.26f, 0.3f, c, false);
             p.ellipse(0.55f, 0.45f, 0.3f, 0.38f, c, false);
             p.ellipse(0.75f, 0.62f, 0.23f, 0.28f, c, false);
         }},
        {"bubble", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.5f, 0.48f, 0.48f, c);
             p.ellipse(0.35f, 0.32f, 0.12f, 0.09f, kWhite, false);
         }},
        {"potion", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.38f, 0.04f, 0.62f, 0.38f, {220, 235, 245});
             p.box(0.34f, 0.0f, 0.66f, 0.08f, kBrown, false);
             p.ellipse(0.5f, 0.66f, 0.44f, 0.32f, c);
             p.ellipse(0.36f, 0.58f, 0.08f, 0.07f, kWhite, false);
         }},
        {"gift", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.08f, 0.3f, 0.92f, 0.96f, c);
             p.box(0.42f, 0.3f, 0.58f, 0.96f, kGold, false);
             p.ellipse(0.34f, 0.2f, 0.16f, 0.1f, kGold);
             p.ellipse(0.66f, 0.2f, 0.16f, 0.1f, kGold);
         }},
        {"poo", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.8f, 0.46f, 0.18f, c);
             p.ellipse(0.5f, 0.55f, 0.34f, 0.16f, c);
             p.ellipse(0.5f, 0.32f, 0.2f, 0.14f, c);
         }},
        {"crate", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.02f, 0.02f, 0.98f, 0.98f, c);
             for (float y : {0.34f, 0.66f}) p.line(0.05f, y, 0.95f, y, 0.05f, shade(c, 0.6f));
         }},
        {"soap", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.ellipse(0.5f, 0.55f, 0.46f, 0.36f, c);
             p.ellipse(0.4f, 0.45f, 0.14f, 0.1f, kWhite, false);
         }},
        {"basket", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.polygon({{0.02f, 0.3f}, {0.98f, 0.3f}, {0.82f, 0.98f}, {0.18f, 0.98f}}, c);
             for (float x : {0.3f, 0.5f, 0.7f}) p.line(x, 0.32f, x, 0.96f, 0.05f, shade(c, 0.6f));
         }},
        {"card", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.03f, 0.03f, 0.97f, 0.97f, kWhite);
             p.box(0.1f, 0.08f, 0.9f, 0.92f, c, false);
         }},
        {"cardback", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.03f, 0.03f, 0.97f, 0.97f, c);
             for (float t = -1; t < 1; t += 0.2f) p.line(t, 0.05f, t + 0.9f, 0.95f, 0.04f, shade(c, 1.3f));
         }},
        {"flash", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.polygon({{0.5f, 0.02f}, {0.62f, 0.38f}, {0.98f, 0.5f}, {0.62f, 0.62f}, {0.5f, 0.98f}, {0.38f, 0.62f}, {0.02f, 0.5f}, {0.38f, 0.38f}}, c);
         }},
        {"platform", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.0f, 0.3f, 1.0f, 0.9f, c);
             p.box(0.0f, 0.2f, 1.0f, 0.42f, kGreen);
         }},
        {"pipe", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.1f, 0.0f, 0.9f, 1.0f, c);
             p.box(0.0f, 0.0f, 1.0f, 0.06f, shade(c, 0.8f));
             p.box(0.0f, 0.94f, 1.0f, 1.0f, shade(c, 0.8f));
         }},
        {"missile", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.polygon({{0.3f, 0.2f}, {0.7f, 0.2f}, {0.7f, 0.98f}, {0.3f, 0.98f}}, c);
             p.polygon({{0.3f, 0.2f}, {0.7f, 0.2f}, {0.5f, 0.0f}}, {230, 60, 50});
         }},
        {"backboard", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.box(0.02f, 0.02f, 0.98f, 0.98f, kWhite);
             p.box(0.3f, 0.3f, 0.7f, 0.75f, c);
             p.box(0.36f, 0.36f, 0.64f, 0.69f, kWhite, false);
         }},
        {"rimback", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             // The far half of the ring, level with the mouth (63 % up the picture).
             p.fill([](float x, float y) {
                 float d = Pen::sq((x - 0.5f) / 0.48f) + Pen::sq((y - 0.37f) / 0.12f);
                 return d <= 1 && d >= 0.45f && y <= 0.37f;
             }, shade(c, 0.7f));
         }},
        {"net", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             for (float t = 0; t <= 1.001f; t += 0.2f) {
                 p.line(0.04f + 0.92f * t, 0.4f, 0.25f + 0.5f * t, 0.97f, 0.04f, kWhite);
                 p.line(0.04f + 0.92f * t, 0.4f, 0.25f + 0.5f * (1 - t), 0.97f, 0.03f, {220, 220, 220});
             }
             p.fill([](float x, float y) {
                 float d = Pen::sq((x - 0.5f) / 0.48f) + Pen::sq((y - 0.37f) / 0.12f);
                 return d <= 1 && d >= 0.45f && y >= 0.37f;
             }, c);
         }},
        {"mountain", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.polygon({{0.0f, 1.0f}, {0.45f, 0.1f}, {0.9f, 1.0f}}, c);
             p.polygon({{0.35f, 0.3f}, {0.45f, 0.1f}, {0.55f, 0.3f}}, kWhite);
             p.polygon({{0.4f, 1.0f}, {0.75f, 0.4f}, {1.0f, 1.0f}}, shade(c, 0.8f));
         }},
        {"hoop", [](const Pen& p, Rgb c, SDL_Surface*, const std::string&) {
             p.fill([](float x, float y) {
                 float d = Pen::sq((x - 0.5f) / 0.48f) + Pen::sq((y - 0.5f) / 0.45f);
                 return d <= 1 && d >= 0.6f;
             }, c);
         }},
    };
    return table;
}

// A glyph drawn large in the entry's colour on transparency: stars, hearts, notes, flowers.
void glyphItem(SDL_Surface* s, const std::string& font, const std::string& name, Rgb c) {
    SDL_Rect all{0, 0, s->w, s->h};
    paintTextIn(s, font, symbol(name), {c.r, c.g, c.b, 255}, std::max(8, int(std::min(s->w, s->h) * 1.1f)), all, true);
}

// A tile: the item's picture in the upper part; below it the tile's name when the detail gives
// one ("KIND/NAME"), else room for the caption the game writes there.
void tile(SDL_Surface* s, Rgb c, const std::string& detail, const std::string& font, const std::string& nameFont) {
    auto slash = detail.find('/');
    const std::string kind = detail.substr(0, slash);
    paintShape(s, "rounded", {250, 243, 230});
    int side = int(std::min(s->w * 0.6f, s->h * 0.55f));
    SDL_Rect at{(s->w - side) / 2, int(s->h * 0.08f), side, side};
    Surface item = blank(side, side);
    Entry e;
    e.shape = items().count(kind) ? "item" : "glyph";  // an item's picture, or the symbol of a button
    e.detail = kind;
    e.color = c;
    paintLook(item.get(), e, font, font);
    SDL_SetSurfaceBlendMode(item.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(item.get(), nullptr, s, &at);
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
// where the game's labels (name, count, gains, price) leave room for it.
// The card is dark: the game writes white and cyan figures on it.
void row(SDL_Surface* s, Rgb c, const std::string& kind, const std::string& font) {
    paintShape(s, "rounded", {58, 48, 82});
    int side = int(s->h * 0.5f);
    SDL_Rect at{int(s->w * 0.38f) - side / 2, int(s->h * 0.5f) - side / 2, side, side};
    Surface item = blank(side, side);
    Entry e;
    e.shape = "item";
    e.detail = kind;
    e.color = c;
    paintLook(item.get(), e, font, font);
    SDL_SetSurfaceBlendMode(item.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(item.get(), nullptr, s, &at);
}

} // namespace

void paintLook(SDL_Surface* s, const Entry& e, const std::string& font, const std::string& nameFont) {
    const std::string& look = e.shape;
    if (look == "button" || look == "plate") {
        paintShape(s, "button", e.color);
        symbolOn(s, font, e.detail, 0.6f);
    } else if (look == "round") {
        paintShape(s, "circle", e.color);
        symbolOn(s, font, e.detail, 0.55f);
    } else if (look == "panel") panel(s, e.color);
    else if (look == "tag") tag(s, e.color);
    else if (look == "bg") background(s, e.color);
    else if (look == "frame") frame(s, e.color, e.detail.empty() ? 0.06f : std::stof(e.detail));
    else if (look == "band") band(s, e.color, e.detail);
    else if (look == "dim") dim(s, e.color);
    else if (look == "row") row(s, e.color, e.detail, font);
    else if (look == "tile") tile(s, e.color, e.detail, font, nameFont);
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
        auto found = items().find(e.detail);
        if (found == items().end()) throw std::runtime_error("unknown item kind " + e.detail);
        found->second(Pen(s), e.color, s, font);
    } else if (look == "rect" || look == "rounded" || look == "circle" || look == "ellipse" || look == "pet" || look == "none")
        paintShape(s, look, e.color);
    else throw std::runtime_error("unknown look " + look);
}

} // namespace assets

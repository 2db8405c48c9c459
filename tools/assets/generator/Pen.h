#pragma once
// A pen over an RGBA surface that draws filled ellipses, boxes, convex polygons and thick lines
// with coordinates in fractions of the surface's width and height.
#include "Paint.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace assets {

// Each drawing scales with the size the manifest gives.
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

inline constexpr Rgb kWhite{255, 255, 255}, kGreen{70, 170, 60}, kBrown{120, 72, 40}, kDark{40, 40, 50}, kGold{255, 200, 40};

} // namespace assets

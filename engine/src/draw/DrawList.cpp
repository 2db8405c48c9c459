#include "DrawList.h"
#include <engine/Texture.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

struct Box {
    float minX, minY, maxX, maxY;
    bool contains(const Box& o) const { return o.minX >= minX && o.maxX <= maxX && o.minY >= minY && o.maxY <= maxY; }
    Box clippedTo(float width, float height) const {
        return {std::max(minX, 0.0f), std::max(minY, 0.0f), std::min(maxX, width), std::min(maxY, height)};
    }
};

Box boundsOf(const Vertex* v, std::size_t count) {
    Box b{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (std::size_t i = 1; i < count; ++i) {
        b.minX = std::min(b.minX, v[i].position.x);
        b.maxX = std::max(b.maxX, v[i].position.x);
        b.minY = std::min(b.minY, v[i].position.y);
        b.maxY = std::max(b.maxY, v[i].position.y);
    }
    return b;
}

// A cover that continues one already there along its whole side (a wall above a floor) also
// makes one rectangle with it: every pixel of that lies under one of the two.
void addCover(std::vector<Box>& covers, const Box& box) {
    std::size_t before = covers.size();
    for (std::size_t i = 0; i < before; ++i) {
        const Box& c = covers[i];
        bool sameColumn = c.minX == box.minX && c.maxX == box.maxX && c.minY <= box.maxY && box.minY <= c.maxY;
        bool sameRow = c.minY == box.minY && c.maxY == box.maxY && c.minX <= box.maxX && box.minX <= c.maxX;
        if (sameColumn || sameRow)
            covers.push_back({std::min(c.minX, box.minX), std::min(c.minY, box.minY), std::max(c.maxX, box.maxX), std::max(c.maxY, box.maxY)});
    }
    covers.push_back(box);
}

bool same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

// Two triangles (a, b, c) and (a, c, d), as a quad is drawn, whose four corners are the four
// corners of their bounding box: an unrotated rectangle, wholly filled.
bool isFilledRectangle(const Vertex* v, std::size_t count, const Box& box) {
    if (count != 6 || !same(v[3].position, v[0].position) || !same(v[4].position, v[2].position)) return false;
    if (box.minX >= box.maxX || box.minY >= box.maxY) return false;
    unsigned corners = 0;
    for (const Vertex* corner : {&v[0], &v[1], &v[2], &v[5]}) {
        Vec2 p = corner->position;
        bool left = p.x == box.minX, right = p.x == box.maxX, top = p.y == box.minY, bottom = p.y == box.maxY;
        if (!(left || right) || !(top || bottom)) return false;
        corners |= 1u << (unsigned(right) * 2 + unsigned(bottom));
    }
    return corners == 0xF;
}

// A convex polygon of at most 7 corners: a triangle clipped by the four sides of a rectangle.
// Fixed in size, because every triangle of every frame is measured.
struct Polygon {
    std::array<Vec2, 8> corners;
    std::size_t size = 0;
};

// Sutherland-Hodgman against one edge: keeps the part where inside(p) holds.
template <class Inside, class Cross>
Polygon clipAgainst(const Polygon& poly, Inside inside, Cross cross) {
    Polygon out;
    for (std::size_t i = 0; i < poly.size; ++i) {
        Vec2 p = poly.corners[i], q = poly.corners[(i + 1) % poly.size];
        bool pin = inside(p), qin = inside(q);
        if (pin) out.corners[out.size++] = p;
        if (pin != qin) out.corners[out.size++] = cross(p, q);
    }
    return out;
}

} // namespace

double clippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, float width, float height) {
    auto twiceArea = [](const Polygon& poly) {
        double twice = 0;
        for (std::size_t i = 0; i < poly.size; ++i) {
            Vec2 p = poly.corners[i], q = poly.corners[(i + 1) % poly.size];
            twice += double(p.x) * q.y - double(q.x) * p.y;
        }
        return std::abs(twice);
    };
    Polygon poly{{a, b, c}, 3};
    auto within = [&](Vec2 p) { return p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height; };
    // Most triangles lie on the surface whole: nothing to clip.
    if (within(a) && within(b) && within(c)) return twiceArea(poly) / 2;
    auto atX = [](float x) {
        return [x](Vec2 p, Vec2 q) { return Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    auto atY = [](float y) {
        return [y](Vec2 p, Vec2 q) { return Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    poly = clipAgainst(poly, [](Vec2 p) { return p.x >= 0; }, atX(0));
    poly = clipAgainst(poly, [width](Vec2 p) { return p.x <= width; }, atX(width));
    poly = clipAgainst(poly, [](Vec2 p) { return p.y >= 0; }, atY(0));
    poly = clipAgainst(poly, [height](Vec2 p) { return p.y <= height; }, atY(height));
    return twiceArea(poly) / 2;
}

void DrawList::add(Texture* texture, Blend blend, const Vertex* vertices, std::size_t count, bool throughCamera) {
    if (count == 0) return;
    draws_.push_back({texture, blend, vertices_.size(), count, throughCamera});
    vertices_.insert(vertices_.end(), vertices, vertices + count);
}

bool drawsOpaque(const Texture* texture, Blend blend, const Vertex* vertices, std::size_t count) {
    if (blend != Blend::Alpha || (texture && !texture->isOpaque())) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (vertices[i].color.a != 255) return false;
    return true;
}

bool DrawList::hidesWhatIsUnder(const Draw& draw) const {
    const Vertex* v = vertices_.data() + draw.first;
    return !draw.throughCamera && drawsOpaque(draw.texture, draw.blend, v, draw.count) && isFilledRectangle(v, draw.count, boundsOf(v, draw.count));
}

void DrawList::replay(float width, float height, const Submit& submit) {
    // From the last draw back: each is hidden when an opaque rectangle drawn after it holds it.
    std::vector<Box> covers;
    hidden_.assign(draws_.size(), false);
    for (std::size_t i = draws_.size(); i-- > 0;) {
        const Draw& draw = draws_[i];
        if (draw.throughCamera) continue;
        // Only the part on the surface matters, for what hides and for what is hidden.
        Box box = boundsOf(vertices_.data() + draw.first, draw.count).clippedTo(width, height);
        hidden_[i] = std::any_of(covers.begin(), covers.end(), [&](const Box& c) { return c.contains(box); });
        if (!hidden_[i] && hidesWhatIsUnder(draw)) addCover(covers, box);
    }
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        if (hidden_[i]) continue;
        const Draw& draw = draws_[i];
        const Vertex* v = vertices_.data() + draw.first;
        if (!submit(draw.texture, draw.blend, v, draw.count)) continue;
        for (std::size_t k = 0; k + 2 < draw.count; k += 3)
            covered_ += clippedTriangleArea(v[k].position, v[k + 1].position, v[k + 2].position, width, height);
    }
    draws_.clear();
    vertices_.clear();
}

bool texelForPixel(const Vertex* vertices, std::size_t count, float texW, float texH) {
    constexpr float kSlack = 1.0f / 512;
    float dx = vertices[0].position.x - vertices[0].uv.x * texW, dy = vertices[0].position.y - vertices[0].uv.y * texH;
    if (std::abs(dx - std::round(dx)) > kSlack || std::abs(dy - std::round(dy)) > kSlack) return false;
    for (std::size_t i = 1; i < count; ++i) {
        const Vertex& v = vertices[i];
        if (std::abs(v.position.x - v.uv.x * texW - dx) > kSlack || std::abs(v.position.y - v.uv.y * texH - dy) > kSlack)
            return false;
    }
    return true;
}

} // namespace engine

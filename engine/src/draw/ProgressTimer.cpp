/*
 * Shows part of a sprite as a progress display, either as a bar or as a clockwise or reversed
 * sweep. geometry picks the shape and returns white triangles in node space; draw moves them into
 * the world and tints them with the sprite's colour and opacity. Both shapes are worked out in a
 * unit square over the sprite, with texture coordinates taken from the resulting positions, so the
 * picture is cut off rather than squeezed.
 */
#include "SpriteGeometry.h"
#include <engine/ProgressTimer.h>
#include <algorithm>
#include <cmath>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return sprite != nullptr;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // Without a sprite the previous content size stays.
    if (sprite) setContentSize(sprite->contentSize());
}

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = {std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)}; }

void ProgressTimer::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

// Passed on to the sprite, because draw takes the tint from there and not from this node.
void ProgressTimer::setColor(Color3B c) {
    Node::setColor(c);
    if (sprite_) sprite_->setColor(c);
}

void ProgressTimer::setOpacity(std::uint8_t o) {
    Node::setOpacity(o);
    if (sprite_) sprite_->setOpacity(o);
}

// barGeometry and radialGeometry use the sprite without checking it, so they must be reached
// through here.
std::vector<Vertex> ProgressTimer::geometry() const {
    if (!sprite_ || percentage_ <= 0) return {};
    return type_ == ProgressType::Bar ? barGeometry() : radialGeometry();
}

std::vector<Vertex> ProgressTimer::barGeometry() const {
    float alpha = percentage_ / 100;
    Vec2 mid = reverse_ ? Vec2{1 - midpoint_.x, 1 - midpoint_.y} : midpoint_;
    // Along an axis that does not change the bar is whole; along one that does it spans alpha.
    Vec2 half{((1 - rate_.x) + alpha * rate_.x) / 2, ((1 - rate_.y) + alpha * rate_.y) / 2};
    // With rate (1, 0), midpoint (0, 0.5) and 50 percent, half is (0.25, 0.5) and x runs from
    // -0.25 to 0.25. fit then shifts that to 0 to 0.5, a bar growing from the left.
    Vec2 lo = mid - half, hi = mid + half;
    // Slides a span that sticks out back into 0 to 1 without changing its length. The last line
    // matters only for a span longer than 1, which the second shift pushes below 0.
    auto fit = [](float& a, float& b) {
        if (a < 0) { b -= a; a = 0; }
        if (b > 1) { a -= b - 1; b = 1; }
        a = std::max(a, 0.0f);
    };
    fit(lo.x, hi.x);
    fit(lo.y, hi.y);
    SpriteQuad q = spriteQuad(*sprite_);
    auto at = [&](float s, float t) {
        Vec2 p{q.local.minX() + s * q.local.size.width, q.local.minY() + t * q.local.size.height};
        return Vertex{p, spriteUv(q, p), {255, 255, 255, 255}};
    };
    Vertex a = at(lo.x, lo.y), b = at(hi.x, lo.y), c = at(hi.x, hi.y), d = at(lo.x, hi.y);
    return {a, b, c, a, c, d};
}

std::vector<Vertex> ProgressTimer::radialGeometry() const {
    SpriteQuad q = spriteQuad(*sprite_);
    auto at = [&](Vec2 n) {
        Vec2 p{q.local.minX() + n.x * q.local.size.width, q.local.minY() + n.y * q.local.size.height};
        return Vertex{p, spriteUv(q, p), {255, 255, 255, 255}};
    };
    const float full = 2 * float(M_PI);
    float sweep = percentage_ / 100 * full;
    Vec2 m = midpoint_;
    // Clockwise angle from straight up, as seen from the midpoint (mirrored when reversed).
    auto angleOf = [&](Vec2 p) {
        float dx = reverse_ ? m.x - p.x : p.x - m.x;
        // With x and y swapped in atan2, 0 points up and angles grow clockwise. Negative results
        // cover the left half and are moved up to lie between half a turn and a full one.
        float a = std::atan2(dx, p.y - m.y);
        return a < 0 ? a + full : a;
    };
    // Where a ray from the midpoint at that angle leaves the unit square.
    auto exitAt = [&](float angle) {
        Vec2 dir{std::sin(angle) * (reverse_ ? -1.0f : 1.0f), std::cos(angle)};
        // The nearest edge in the ray's direction wins. Components close to zero are skipped, as
        // their edge is never reached and the division would blow up.
        float t = 1e9f;
        if (dir.x > 1e-6f) t = std::min(t, (1 - m.x) / dir.x);
        if (dir.x < -1e-6f) t = std::min(t, -m.x / dir.x);
        if (dir.y > 1e-6f) t = std::min(t, (1 - m.y) / dir.y);
        if (dir.y < -1e-6f) t = std::min(t, -m.y / dir.y);
        return m + dir * t;
    };
    // The square's outline from the top edge round the way the sweep goes.
    std::vector<Vec2> outline{{m.x, 1}};
    // Listed in the order the sweep meets them, because the triangles below join neighbouring
    // points. From the centre at 50 percent, (1, 1) and (1, 0) are passed and the ray leaves at
    // (0.5, 0), which makes three triangles.
    std::vector<Vec2> corners = reverse_ ? std::vector<Vec2>{{0, 1}, {0, 0}, {1, 0}, {1, 1}}
                                         : std::vector<Vec2>{{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (Vec2 corner : corners)
        if (angleOf(corner) > 0 && angleOf(corner) < sweep) outline.push_back(corner);
    // A full sweep ends exactly on its starting point, so rounding leaves no gap.
    outline.push_back(sweep >= full ? Vec2{m.x, 1} : exitAt(sweep));

    std::vector<Vertex> tris;
    Vertex centre = at(m);
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        tris.push_back(centre);
        tris.push_back(at(outline[i]));
        tris.push_back(at(outline[i + 1]));
    }
    return tris;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& world) {
    if (!sprite_ || !sprite_->texture() || opacity() == 0) return;
    std::vector<Vertex> tris = geometry();
    Color3B c = sprite_->color();
    for (auto& v : tris) {
        v.position = world.apply(v.position);
        v.color = {c.r, c.g, c.b, sprite_->opacity()};
    }
    renderer.drawTriangles(sprite_->texture(), tris.data(), tris.size());
}

} // namespace engine

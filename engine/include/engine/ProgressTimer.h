#pragma once
// Shows part of a sprite by a percentage: a bar growing from a midpoint, or a radial sweep.
// Owns the sprite it wraps; progress actions drive it through Progressable.
#include <engine/Progressable.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>
#include <vector>

namespace engine {

enum class ProgressType { Radial, Bar };

class ProgressTimer : public Node, public Progressable {
public:
    // Radial by default, 0 percent; null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    void setType(ProgressType t) { type_ = t; }
    ProgressType type() const { return type_; }
    // Normalised point of the sprite: where a bar grows from, or the radial sweep's centre.
    void setMidpoint(Vec2 m);
    Vec2 midpoint() const { return midpoint_; }
    // Bar only: how much the bar grows along x and y (0..1 each); (1, 0) fills sideways.
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 barChangeRate() const { return rate_; }
    // Radial: counter-clockwise instead of clockwise. Bar: grows from the opposite side.
    void setReverseDirection(bool r) { reverse_ = r; }
    bool isReverseDirection() const { return reverse_; }
    // Clamped to 0..100.
    void setPercentage(float percentage) override;
    float percentage() const override { return percentage_; }

    // The shown part as triangles in node space (uv from the sprite's texture), white.
    std::vector<Vertex> geometry() const;
    void draw(Renderer& renderer, const Affine& world) override;
    // The tint and opacity apply to the wrapped sprite's look.
    void setColor(Color3B c) override;
    void setOpacity(std::uint8_t o) override;

private:
    std::vector<Vertex> barGeometry() const;
    std::vector<Vertex> radialGeometry() const;

    Ptr<Sprite> sprite_;
    ProgressType type_ = ProgressType::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    bool reverse_ = false;
    float percentage_ = 0;
};

} // namespace engine

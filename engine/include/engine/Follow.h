#pragma once
// Keeps a node (typically a layer) positioned so that another node stays at the window centre.
#include <engine/Action.h>
#include <engine/Geometry.h>

namespace engine {

// Each frame puts the target at (window centre - followed node's position), clamped so that the
// given world boundary keeps covering the window (no clamping without a boundary; a boundary
// smaller than the window on an axis holds that axis at its middle). Holds a reference to the
// followed node; done when the followed node leaves the running scene.
class Follow : public Action {
public:
    static Follow* create(Node* followed);
    static Follow* create(Node* followed, Rect worldBoundary);
    void step(float dt) override;
    void update(float t) override {}
    bool isDone() const override;
    Follow* copy() const override;
    Node* followed() const { return followed_.get(); }

private:
    Follow(Node* followed, bool bounded, Rect boundary);
    Ptr<Node> followed_;
    bool bounded_;
    Rect boundary_;
};

} // namespace engine

#pragma once
// How a node's own camera turns its subtree: the camera's direction (centre minus eye, with its
// up vector) rotates the subtree about the node's position in 3-D, and a perspective seen from
// the canvas centre flattens it again. Only the direction counts: the orbit camera keeps its eye
// a vanishing distance from the centre.
#include <engine/Geometry.h>
#include <engine/Node.h>
#include <vector>

namespace engine {

class CameraView {
public:
    // node: the node that owns the camera; parentWorld: its parent's world transform;
    // viewCentre / eyeDistance: the perspective's eye above the canvas.
    CameraView(const Node& node, const Affine& parentWorld, Vec2 viewCentre, float eyeDistance);
    // A canvas point of the subtree as the camera shows it.
    Vec2 apply(Vec2 canvasPoint) const;

private:
    Affine parent_, parentInverse_;
    Vec2 pivot_;          // the node's position in its parent's space
    float parentScale_;   // how the parent scales lengths (for depth)
    float m_[3][3];       // rows: side, up, back
    Vec2 centre_;
    float eye_;
};

// A canvas point seen through every camera of the stack, the innermost first.
inline Vec2 throughCameras(const std::vector<CameraView>& cameras, Vec2 p) {
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) p = it->apply(p);
    return p;
}

} // namespace engine

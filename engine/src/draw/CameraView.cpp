/*
 * Projects points of a node's subtree through that node's camera. The constructor turns the
 * camera's direction into a rotation matrix; apply() takes a canvas point into the parent's space,
 * rotates it about the pivot, returns it to the canvas and applies perspective.
 */
#include "CameraView.h"
#include <cmath>

namespace engine {
namespace {
struct V3 {
    float x, y, z;
};
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 normalised(V3 v) {
    float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? V3{v.x / l, v.y / l, v.z / l} : V3{0, 0, 0};
}
} // namespace

CameraView::CameraView(const Node& node, const Affine& parentWorld, Vec2 viewCentre, float eyeDistance)
    : parent_(parentWorld), parentInverse_(parentWorld.inverse()), centre_(viewCentre), eye_(eyeDistance) {
    pivot_ = node.position();
    if (node.isIgnoreAnchorPointForPosition()) pivot_ += node.anchorPointInPoints();
    // The root of the determinant is an average scale: a parent scaled by 2 and 8 gives 4.
    parentScale_ = std::sqrt(std::fabs(parentWorld.a * parentWorld.d - parentWorld.b * parentWorld.c));
    const Camera& c = node.camera();
    V3 f = normalised({c.centerX - c.eyeX, c.centerY - c.eyeY, c.centerZ - c.eyeZ});
    V3 s = normalised(cross(f, {c.upX, c.upY, c.upZ}));
    V3 u = cross(s, f);
    // Looking down negative z with y up gives the identity matrix, so such a camera leaves points
    // where they are.
    float rows[3][3] = {{s.x, s.y, s.z}, {u.x, u.y, u.z}, {-f.x, -f.y, -f.z}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_[i][j] = rows[i][j];
}

Vec2 CameraView::apply(Vec2 canvasPoint) const {
    Vec2 local = parentInverse_.apply(canvasPoint) - pivot_;
    float x = m_[0][0] * local.x + m_[0][1] * local.y;
    float y = m_[1][0] * local.x + m_[1][1] * local.y;
    // Points start with z = 0, so the third column is not needed. The depth is scaled to canvas
    // units to match eye_.
    float z = (m_[2][0] * local.x + m_[2][1] * local.y) * parentScale_;
    Vec2 flat = parent_.apply(pivot_ + Vec2{x, y});
    float depth = eye_ - z;
    if (depth < 1) depth = 1;   // a point behind the eye is pinned in front of it
    // With the eye at 500, a point raised to z = 100 has depth 400 and moves 1.25 times as far
    // from the centre.
    return centre_ + (flat - centre_) * (eye_ / depth);
}

} // namespace engine

#pragma once
// Swings a node's own camera around the camera's centre (a 3-D flip of the node).
#include <engine/ActionInterval.h>

namespace engine {

// Moves Node::camera()'s eye over a sphere about the camera's centre: at progress t the radius
// is radius + deltaRadius * t, the angle from the z axis angleZ + deltaAngleZ * t and the angle
// about it angleX + deltaAngleX * t (degrees). Only the eye's direction from the centre turns the
// node when drawn; the radius is kept as given. Reverse: the same path travelled back.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    void update(float t) override;
    OrbitCamera* copy() const override;
    OrbitCamera* reverse() const override;

private:
    OrbitCamera(float duration, float r, float dr, float z, float dz, float x, float dx)
        : ActionInterval(duration), radius_(r), deltaRadius_(dr), angleZ_(z), deltaAngleZ_(dz), angleX_(x), deltaAngleX_(dx) {}
    float radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
};

} // namespace engine

#pragma once
// How the canvas being drawn maps onto the pixels of the current drawing surface (y up in canvas
// units, y down in pixels, stretched in both directions), and where a camera's eye sits above it.
// Shared by the renderers; a render texture saves and restores it around its own view.
#include <engine/Geometry.h>

namespace engine {

struct CanvasView {
    float unitsH = 0, scaleX = 1, scaleY = 1;
    int pixelsW = 1, pixelsH = 1;
    Vec2 centre;

    static CanvasView of(float unitsW, float unitsH, int pixelsW, int pixelsH) {
        CanvasView v;
        v.unitsH = unitsH;
        v.scaleX = unitsW > 0 ? pixelsW / unitsW : 1;
        v.scaleY = unitsH > 0 ? pixelsH / unitsH : 1;
        v.pixelsW = pixelsW > 0 ? pixelsW : 1;
        v.pixelsH = pixelsH > 0 ? pixelsH : 1;
        v.centre = {unitsW / 2, unitsH / 2};
        return v;
    }
    Vec2 toPixels(Vec2 canvas) const { return {canvas.x * scaleX, (unitsH - canvas.y) * scaleY}; }
    // The eye of the perspective sits this far above the canvas: a 60 degree view of its height.
    float eyeDistance() const { return unitsH / 1.1566f; }
};

} // namespace engine

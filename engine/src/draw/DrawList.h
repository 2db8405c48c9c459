#pragma once
// One frame's draws, collected before any of them reaches the GPU: runs of triangles of one
// texture and blend mode, in surface pixels. When the frame is handed on, a draw that lies wholly
// inside an opaque, axis-aligned quad drawn later is dropped (the room under a full-screen panel):
// that quad replaces every pixel it covers whatever lay under it, so no pixel changes. Opaque:
// a texture known to be opaque (or none: a colour fill), normal blending, every corner at full
// alpha. Draws seen through a perspective camera are never dropped and hide nothing. Each
// renderer owns one; engine thread only.
#include <engine/Renderer.h>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class DrawList {
public:
    // count corners (a multiple of 3) whose positions are surface pixels (x right, y down).
    void add(Texture* texture, Blend blend, const Vertex* vertices, std::size_t count, bool throughCamera);
    // Draws one run; false when it was not drawn after all (its picture still being decoded).
    using Submit = std::function<bool(Texture* texture, Blend blend, const Vertex* vertices, std::size_t count)>;
    // Hands every draw that is not hidden to submit, in the order they were added, and empties
    // the list. The surface is width x height pixels.
    void replay(float width, float height, const Submit& submit);
    // The pixels the triangles drawn by replays since the last reset cover, each triangle clipped
    // to the surface (overlaps count as often as they are drawn).
    double coveredPixels() const { return covered_; }
    void resetCovered() { covered_ = 0; }

private:
    struct Draw {
        Texture* texture;
        Blend blend;
        std::size_t first, count;
        bool throughCamera;
    };
    bool hidesWhatIsUnder(const Draw& draw) const;
    std::vector<Draw> draws_;
    std::vector<Vertex> vertices_;
    std::vector<bool> hidden_;
    double covered_ = 0;
};

// True when the triangles replace every pixel they cover whatever lay under it: a texture known to
// be opaque (or none: a colour fill), normal blending, every corner at full alpha. Blending them
// changes nothing, so it is left off (no read of the pixels under them).
bool drawsOpaque(const Texture* texture, Blend blend, const Vertex* vertices, std::size_t count);

// True when the triangles put a texW x texH texture on the surface texel for pixel: unscaled,
// unturned and at a whole pixel's offset. Every pixel's centre is then a texel's centre, where
// smoothing between texels gives the texel itself: sampling the nearest texel (one read a pixel
// instead of four) draws the same picture.
bool texelForPixel(const Vertex* vertices, std::size_t count, float texW, float texH);

// The area of triangle abc inside the rectangle [0, width] x [0, height].
double clippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, float width, float height);

} // namespace engine

/*
 * Picks the renderer backend for a window, for offscreen drawing or for the current GL ES context,
 * and holds the helpers that need no particular backend. drawQuad() reduces a quad to triangles,
 * so a backend has only drawTriangles() to supply for it.
 */
#include "GlesRenderer.h"
#include "codec/ImageCodec.h"
#include <engine/Log.h>
#if MYVUM_WITH_SDL
#include "SdlRenderer.h"
#endif

namespace engine {

// The one place that knows which backends a build has: the desktop build all three, the device
// build (no SDL) only GL ES.
#if MYVUM_WITH_SDL
std::unique_ptr<Renderer> makeWindowRenderer(SDL_Window* window) { return SdlRenderer::forWindow(window); }

std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height, RenderBackend prefer) {
    // The other two preferences go to SdlRenderer, which falls back to software when acceleration
    // cannot be had.
    if (prefer == RenderBackend::Gles) return GlesRenderer::offscreen(width, height);
    return SdlRenderer::offscreen(width, height, prefer);
}
#else
// The preference is ignored, as this build has a single backend.
std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height, RenderBackend) {
    return GlesRenderer::offscreen(width, height);
}
#endif

std::unique_ptr<Renderer> makeGlesRenderer() { return GlesRenderer::forCurrentContext(); }

// The uv entries must run bottom-left, bottom-right, top-right, top-left, matching the corners
// below.
void Renderer::drawQuad(Texture* texture, const Affine& world, const Rect& local, const Vec2 uv[4], Color4B color, Blend blend) {
    Vec2 corners[4] = {world.apply({local.minX(), local.minY()}), world.apply({local.maxX(), local.minY()}),
                       world.apply({local.maxX(), local.maxY()}), world.apply({local.minX(), local.maxY()})};
    Vertex v[6];
    // Two triangles sharing the diagonal from corner 0 to corner 2. The corners are transformed
    // first, so a rotated or skewed quad keeps its shape.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) v[i] = {corners[order[i]], uv[order[i]], color};
    drawTriangles(texture, v, 6, blend);
}

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        log("Cannot save an empty picture as %s", path.c_str());
        return false;
    }
    std::string reason;
    if (writePngFileWhole(image, path, &reason, false)) return true;
    log("Cannot save %s: %s", path.c_str(), reason.c_str());
    return false;
}

} // namespace engine

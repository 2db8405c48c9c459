#pragma once
// Draws the scene graph onto the design canvas, stretched to the output (exact fit).
// Backends: SDL2's accelerated renderer (in a window or headless through the offscreen video
// driver), SDL2's software renderer as the fallback, and OpenGL ES 2.0 (a device's surface, or
// headless through EGL). Engine thread only.
#include <engine/Color.h>
#include <engine/Geometry.h>
#include <engine/Image.h>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Node;
class Texture;
struct Camera;

// One corner of a triangle: a point in canvas units (y up), a texture coordinate (0..1, v down)
// and the colour the texel is multiplied by (alpha included).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color{255, 255, 255, 255};
};

enum class Blend { Alpha, Additive };
enum class RenderBackend { Accelerated, Software, Gles };

// Every call but drawFrame has a do-nothing default, so a test double only counts frames.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws a whole frame of the given root (the running scene) onto the canvas.
    virtual void drawFrame(Node& root) = 0;
    // Shows the last frame drawn (a window); nothing for offscreen output.
    virtual void present() {}
    // Draws a frame of root and reads it back at the output size.
    virtual Image capture(Node& root) { return {}; }
    // Draws with a canvas of width x height units mapped one to one onto a picture of that size,
    // cleared to `clear` first (render textures).
    virtual Image drawToImage(int width, int height, Color4B clear, const std::function<void(Renderer&)>& draw) { return {}; }
    // Output size in pixels.
    virtual int outputWidth() const { return 0; }
    virtual int outputHeight() const { return 0; }
    virtual RenderBackend backend() const { return RenderBackend::Software; }
    // The largest texture side the backend takes, in pixels (labels cut their text to it).
    virtual int maxTextureSize() const { return 4096; }
    // The drawing context was lost and made again (a device re-creating its surface): every GPU
    // copy is forgotten, so each texture is uploaded again from its pixels when next drawn.
    virtual void reloadGraphics() {}
    // How many textures have a GPU copy now. A copy no frame has drawn for a while is let go.
    virtual std::size_t textureCopies() const { return 0; }
    // Memory is short: lets go at once of every GPU copy the last frame did not draw.
    virtual void releaseIdleTextures() {}
    // Draw submissions of the last frame (GL ES: draw calls; SDL: geometry batches handed to SDL).
    virtual std::size_t drawCalls() const { return 0; }

    // --- Called by nodes while they draw ------------------------------------------------------
    // Triangles (count a multiple of 3); a null texture fills with the vertex colours.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count, Blend blend = Blend::Alpha) {}
    // A textured rectangle of node space; uv[0..3] belong to its corners bottom-left, bottom-right,
    // top-right, top-left.
    void drawQuad(Texture* texture, const Affine& world, const Rect& local, const Vec2 uv[4], Color4B color,
                  Blend blend = Blend::Alpha);
    // While a node with its own camera draws, its subtree is seen through that camera.
    // parentWorld is the node's parent's world transform.
    virtual void pushCamera(const Node& node, const Affine& parentWorld) {}
    virtual void popCamera() {}
};

// The accelerated renderer of a window (software when no accelerated one can be made); desktop
// builds only (a device build, without SDL, has no windows of its own).
std::unique_ptr<Renderer> makeWindowRenderer(SDL_Window* window);
// A headless renderer drawing into a picture of width x height pixels; the accelerated one through
// the offscreen video driver unless Software is asked for or it cannot be made. Null when neither works.
// Gles draws through a headless EGL context of its own, and is null (no fallback) when EGL has none;
// a device build always gives Gles.
std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height, RenderBackend prefer = RenderBackend::Accelerated);
// The GL ES 2 renderer of the context current on this thread (a device's surface), drawing at the
// director's frame size into the framebuffer bound when a frame starts; null when its shaders fail.
std::unique_ptr<Renderer> makeGlesRenderer();

} // namespace engine

#pragma once
// The renderer on OpenGL ES 2.0: every node becomes textured triangles, collected for the whole
// frame (so that what an opaque picture hides is not drawn), then into one vertex list drawn with
// one call for each run of one texture and one blend mode. Draws into the
// context current on the calling thread (a device's surface, output size = the director's frame
// size), or offscreen into a framebuffer of its own inside a headless EGL context it owns.
#include "CameraView.h"
#include "CanvasView.h"
#include "DrawList.h"
#include "EglContext.h"
#include "GlesTextures.h"
#include <engine/Renderer.h>
#include <memory>
#include <vector>

namespace engine {

class GlesRenderer : public Renderer {
public:
    // For the current context (not owned); null when its shaders cannot be built.
    static std::unique_ptr<GlesRenderer> forCurrentContext();
    // Headless, width x height pixels; null when no EGL context can be had.
    static std::unique_ptr<GlesRenderer> offscreen(int width, int height);
    ~GlesRenderer() override;

    void drawFrame(Node& root) override;
    Image capture(Node& root) override;
    Image drawToImage(int width, int height, Color4B clear, const std::function<void(Renderer&)>& draw) override;
    int outputWidth() const override { return outW_; }
    int outputHeight() const override { return outH_; }
    RenderBackend backend() const override { return RenderBackend::Gles; }
    void reloadGraphics() override;
    std::size_t textureCopies() const override { return textures_.size(); }
    void releaseIdleTextures() override { textures_.releaseIdle(); }
    std::size_t drawCalls() const override { return lastDrawCalls_; }
    double coveredPixels() const override { return lastCovered_; }

    void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count, Blend blend) override;
    void pushCamera(const Node& node, const Affine& parentWorld) override;
    void popCamera() override;

private:
    struct GlVertex {
        float x, y;     // clip space
        float u, v;
        std::uint8_t r, g, b, a;
    };
    // A framebuffer with a colour texture (offscreen output, captures, render textures).
    struct Target {
        GLuint framebuffer = 0, colour = 0;
        int width = 0, height = 0;
    };

    GlesRenderer() = default;
    bool ready();             // the context current and the GL objects of this context made
    bool makeObjects();
    void dropObjects(bool deleteThem);
    bool makeTarget(Target& target, int width, int height);
    void deleteTarget(Target& target);
    void begin(GLuint framebuffer, int width, int height, Color4B clear);
    void drawTree(Node& root);
    // Draws every pending run.
    void flush();
    // Hands what was collected to the batches and draws them.
    void submitCollected();
    bool submit(Texture* texture, Blend blend, const Vertex* vertices, std::size_t count);
    Image readBack(int width, int height);
    void updateOutputSize();

    std::unique_ptr<EglContext> context_;   // offscreen only
    bool offscreen_ = false;
    GLuint program_ = 0, plainProgram_ = 0, colourProgram_ = 0, buffer_ = 0, white_ = 0;
    GLuint usedProgram_ = 0;   // the program in use since begin()
    GLint positionAt_ = -1, uvAt_ = -1, colourAt_ = -1;
    Target frame_;           // offscreen output, and captures
    GlesTextures textures_;
    int outW_ = 0, outH_ = 0;
    CanvasView view_;
    std::vector<CameraView> cameras_;
    std::vector<GlVertex> batch_;
    std::vector<std::uint8_t> readRows_;   // pixels as glReadPixels gives them, bottom row first
    std::vector<Vertex> corners_;   // the triangles being added, in surface pixels
    DrawList collected_;
    // Runs of one texture and blend mode in batch_, one draw call each.
    struct Run {
        GLuint texture;
        Blend blend;
        GLint filter;   // GL_NEAREST where each pixel lands on a texel's centre, else GL_LINEAR
        bool opaque;    // drawn without blending
        bool tinted;    // some vertex colour is not opaque white: the texels are multiplied by it
        std::size_t first, count;
    };
    std::vector<Run> runs_;
    std::size_t drawCalls_ = 0, lastDrawCalls_ = 0;
    double lastCovered_ = 0;
};

} // namespace engine

#pragma once
// The renderer on SDL2's 2D API: every node becomes textured triangles (SDL_RenderGeometry),
// collected for the whole frame first so that what an opaque picture hides is not drawn.
// Draws into a window's back buffer, or headless into a target texture that is read back.
#include "CameraView.h"
#include "CanvasView.h"
#include "DrawList.h"
#include "SdlHandles.h"
#include "TextureUploads.h"
#include <engine/Renderer.h>
#include <vector>

namespace engine {

class SdlRenderer : public Renderer {
public:
    // A renderer for an existing window (not owned).
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height, RenderBackend prefer);
    ~SdlRenderer() override;

    void drawFrame(Node& root) override;
    void present() override;
    Image capture(Node& root) override;
    Image drawToImage(int width, int height, Color4B clear, const std::function<void(Renderer&)>& draw) override;
    int outputWidth() const override { return outW_; }
    int outputHeight() const override { return outH_; }
    RenderBackend backend() const override { return backend_; }
    void reloadGraphics() override { uploads_->clear(); }
    std::size_t textureCopies() const override { return uploads_->size(); }
    void releaseIdleTextures() override { uploads_->releaseIdle(); }
    std::size_t drawCalls() const override { return lastDrawCalls_; }
    double coveredPixels() const override { return lastCovered_; }

    void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count, Blend blend) override;
    void pushCamera(const Node& node, const Affine& parentWorld) override;
    void popCamera() override;

private:
    SdlRenderer();
    bool makeFrameTarget();
    void drawTree(Node& root);
    // A whole frame into the output, every picture drawn (drawFrame lets large ones wait).
    void drawWhole(Node& root);
    Image readBack(int width, int height);
    // Hands what was collected to SDL.
    void submitCollected();
    // Switches the texture's filter to mode for the draws that follow.
    void useScaleMode(SDL_Texture* copy, SDL_ScaleMode mode);
    bool submit(Texture* texture, Blend blend, const Vertex* vertices, std::size_t count);

    sdl::Subsystem video_{SDL_INIT_VIDEO};
    sdl::WindowPtr ownWindow_;       // headless accelerated: a hidden window of the offscreen driver
    sdl::SurfacePtr surface_;        // headless software: the surface it draws into
    SDL_Window* window_ = nullptr;   // a window renderer's window (not owned)
    sdl::RendererPtr renderer_;
    std::unique_ptr<TextureUploads> uploads_;
    sdl::TexturePtr frame_;          // headless output (and captures of a window)
    RenderBackend backend_ = RenderBackend::Software;
    int outW_ = 0, outH_ = 0;
    CanvasView view_;
    std::vector<CameraView> cameras_;
    std::vector<Vertex> scratch_;       // the triangles being added, in surface pixels
    std::vector<SDL_Vertex> sdlVertices_;
    DrawList collected_;
    std::size_t drawCalls_ = 0, lastDrawCalls_ = 0;
    double lastCovered_ = 0;
};

} // namespace engine

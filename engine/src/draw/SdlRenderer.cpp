/*
 * Draws node trees through SDL, to a window or to an offscreen target. Visiting a tree calls
 * drawTriangles(), which turns vertices into surface pixels and adds them to collected_;
 * submitCollected() later replays them through submit(), which fetches the SDL copy of the texture
 * and issues the geometry. The view, the camera stack and the current render target are shared
 * state: they must be set before nodes are visited, and collected triangles must be submitted
 * before the target changes or is read.
 */
#include "SdlRenderer.h"
#include "DriverLeakGuard.h"
#include "OffSurface.h"
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Texture.h>

namespace engine {
namespace {

SDL_BlendMode sdlBlend(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }
} // namespace

SdlRenderer::SdlRenderer() = default;

SdlRenderer::~SdlRenderer() {
    DriverLeakGuard guard;
    // Textures belong to the renderer: free them before it goes.
    frame_.reset();
    uploads_.reset();
    renderer_.reset();
}

namespace {
// The first video start-up loads the driver: do it under the guard (SDL counts the references).
template <class T> std::unique_ptr<T> makeGuarded(T* (*make)()) {
    DriverLeakGuard guard;
    // This temporary reference makes the driver load under the guard. It is given back only after
    // the object is built, so the object's own video_ reference keeps the subsystem running
    // without a stop and restart.
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    std::unique_ptr<T> r(make());
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return r;
}
} // namespace

// Returns null when there is no video subsystem, no window, or neither an accelerated nor a
// software renderer. The window is only borrowed and must outlive the renderer.
std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
    auto r = makeGuarded<SdlRenderer>([] { return new SdlRenderer(); });
    if (!r->video_.ok() || !window) return nullptr;
    // SDL reads this hint when a renderer is created, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    r->window_ = window;
    DriverLeakGuard guard;
    r->renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    r->backend_ = RenderBackend::Accelerated;
    if (!r->renderer_) {
        warn("Accelerated renderer unavailable (%s); drawing in software", SDL_GetError());
        r->renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
        r->backend_ = RenderBackend::Software;
    }
    if (!r->renderer_) {
        log("No renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_GetRendererOutputSize(r->renderer_.get(), &r->outW_, &r->outH_);
    r->uploads_ = std::make_unique<TextureUploads>(r->renderer_.get());
    return r;
}

// An accelerated renderer needs a window, so a hidden one is made for it. If either cannot be
// made, or software was asked for, drawing goes to a plain memory surface. Both ways then draw
// frames into frame_.
std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height, RenderBackend prefer) {
    if (width <= 0 || height <= 0) return nullptr;
    auto r = makeGuarded<SdlRenderer>([] { return new SdlRenderer(); });
    if (!r->video_.ok()) {
        log("No video subsystem for offscreen drawing: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    r->outW_ = width;
    r->outH_ = height;
    if (prefer == RenderBackend::Accelerated) {
        DriverLeakGuard guard;
        r->ownWindow_.reset(SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        if (r->ownWindow_)
            r->renderer_.reset(SDL_CreateRenderer(r->ownWindow_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        if (r->renderer_) r->backend_ = RenderBackend::Accelerated;
        else {
            log("Accelerated offscreen renderer unavailable (%s); drawing in software", SDL_GetError());
            r->ownWindow_.reset();
        }
    }
    if (!r->renderer_) {
        r->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        // The software renderer draws into surface_ without owning it, so the surface has to stay
        // alive as long as the renderer.
        if (r->surface_) r->renderer_.reset(SDL_CreateSoftwareRenderer(r->surface_.get()));
        r->backend_ = RenderBackend::Software;
    }
    if (!r->renderer_) {
        log("No offscreen renderer: %s", SDL_GetError());
        return nullptr;
    }
    r->uploads_ = std::make_unique<TextureUploads>(r->renderer_.get());
    if (!r->makeFrameTarget()) return nullptr;
    return r;
}

bool SdlRenderer::makeFrameTarget() {
    // An existing target is kept whatever its size; a caller that needs a new size must reset
    // frame_ first, as capture() does.
    if (frame_) return true;
    frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, outW_, outH_));
    if (!frame_) log("No frame target of %d x %d: %s", outW_, outH_, SDL_GetError());
    return frame_ != nullptr;
}

void SdlRenderer::drawTree(Node& root) {
    cameras_.clear();
    drawCalls_ = 0;
    collected_.resetCovered();
    root.visit(*this, Affine::identity());
    // Visiting only collects, so the last triangles reach SDL here. Without this the end of the
    // tree would be missing from the target.
    submitCollected();
    cameras_.clear();
    lastDrawCalls_ = drawCalls_;
    lastCovered_ = collected_.coveredPixels();
}

void SdlRenderer::submitCollected() {
    collected_.replay(float(view_.pixelsW), float(view_.pixelsH),
                      [this](Texture* texture, Blend blend, const Vertex* vertices, std::size_t count) {
                          return submit(texture, blend, vertices, count);
                      });
}

void SdlRenderer::drawFrame(Node& root) {
    // Only screen frames defer: a picture still being decoded may be missing from this frame and
    // appear in a later one. capture() draws without deferring, since it has no later frame to
    // complete it.
    uploads_->setDeferring(true);
    drawWhole(root);
    uploads_->setDeferring(false);
}

void SdlRenderer::drawWhole(Node& root) {
    bool headless = window_ == nullptr;
    // The window's size is asked for on each frame, so a resize takes effect at the next one; an
    // offscreen size is fixed at creation.
    if (headless) SDL_SetRenderTarget(renderer_.get(), frame_.get());
    else SDL_GetRendererOutputSize(renderer_.get(), &outW_, &outH_);
    Size canvas = Director::get().winSize();
    // Set before the tree is visited, because drawTriangles() and pushCamera() both read the view.
    view_ = CanvasView::of(canvas.width, canvas.height, outW_, outH_);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    drawTree(root);
    // Comes after drawTree() has submitted everything, so no collected triangle still needs a copy
    // that is let go here.
    uploads_->sweep();
}

void SdlRenderer::present() {
    if (window_) SDL_RenderPresent(renderer_.get());
}

Image SdlRenderer::capture(Node& root) {
    if (window_) {
        // A window's back buffer is undefined after present: draw the capture into a target of its own.
        SDL_GetRendererOutputSize(renderer_.get(), &outW_, &outH_);
        // The window may have changed size since the last capture, and makeFrameTarget() would
        // keep the old target.
        frame_.reset();
        if (!makeFrameTarget()) return {};
        SDL_SetRenderTarget(renderer_.get(), frame_.get());
        Size canvas = Director::get().winSize();
        view_ = CanvasView::of(canvas.width, canvas.height, outW_, outH_);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        drawTree(root);
        Image image = readBack(outW_, outH_);
        // A null target directs drawing back to the window.
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        return image;
    }
    drawWhole(root);
    return readBack(outW_, outH_);
}

// May be called in the middle of a frame: the target, cameras and view in use are put back
// afterwards, so the outer drawing goes on as before. An empty image means the size was not
// positive, the target could not be made or the read failed.
Image SdlRenderer::drawToImage(int width, int height, Color4B clear, const std::function<void(Renderer&)>& draw) {
    if (width <= 0 || height <= 0) return {};
    submitCollected();   // what is pending belongs to the target set now
    sdl::TexturePtr target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target) {
        log("No render target of %d x %d: %s", width, height, SDL_GetError());
        return {};
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_.get());
    auto savedCameras = std::move(cameras_);
    CanvasView savedView = view_;

    SDL_SetRenderTarget(renderer_.get(), target.get());
    view_ = CanvasView::of(float(width), float(height), width, height);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_.get());
    // The outer cameras belong to the outer view; left in place they would project this picture's
    // nodes too.
    cameras_.clear();
    draw(*this);
    // Must come before reading back, and before the target is restored, or the last triangles
    // would miss the image and land in the outer target.
    submitCollected();
    Image image = readBack(width, height);

    SDL_SetRenderTarget(renderer_.get(), previous);
    cameras_ = std::move(savedCameras);
    view_ = savedView;
    // A renderer kept for pictures alone draws no frames: let go here of the copies of textures
    // nobody holds any more.
    uploads_->sweep();
    return image;
}

// Reads from whatever target is current, so callers read before they switch it. Rows are tightly
// packed: a width of 100 gives a pitch of 400 bytes.
Image SdlRenderer::readBack(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(std::size_t(width) * height * 4);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
        log("Reading pixels back failed: %s", SDL_GetError());
        return {};
    }
    return image;
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count, Blend blend) {
    // Drops an incomplete last triangle: 7 vertices become 6, and 2 become none.
    count -= count % 3;
    if (count == 0) return;
    scratch_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        scratch_[i] = {view_.toPixels(throughCameras(cameras_, vertices[i].position)), vertices[i].uv, vertices[i].color};
    // Through a camera a point may be projected from behind the eye: no skipping there.
    if (cameras_.empty() && beyondOneEdge(count, float(view_.pixelsW), float(view_.pixelsH),
                                          [this](std::size_t i) { return scratch_[i].position; }))
        return;
    collected_.add(texture, blend, scratch_.data(), count, !cameras_.empty());
}

// The GL sets a texture's filter at once, not in turn with the draws queued: those are drawn
// first (only when a texture changes between the two, which a picture drawn the same way each
// frame does not).
void SdlRenderer::useScaleMode(SDL_Texture* copy, SDL_ScaleMode mode) {
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    // Nothing is flushed when the mode already fits, which keeps the batch whole. If the mode
    // cannot be read, it is set anyway.
    if (SDL_GetTextureScaleMode(copy, &now) == 0 && now == mode) return;
    SDL_RenderFlush(renderer_.get());
    SDL_SetTextureScaleMode(copy, mode);
}

// Returns false, with nothing drawn or counted, when the texture has no copy, as for a picture
// still being decoded. A null texture draws plain coloured triangles, and then the blend mode is
// set on the renderer instead of on the copy.
bool SdlRenderer::submit(Texture* texture, Blend blend, const Vertex* vertices, std::size_t count) {
    SDL_Texture* copy = nullptr;
    // Pixels known to be opaque replace what lies beneath, so blending is turned off for them.
    SDL_BlendMode mode = drawsOpaque(texture, blend, vertices, count) ? SDL_BLENDMODE_NONE : sdlBlend(blend);
    if (texture) {
        copy = uploads_->get(texture);
        if (!copy) return false;
        SDL_SetTextureBlendMode(copy, mode);
        if (backend_ == RenderBackend::Accelerated) useScaleMode(copy, texelForPixel(vertices, count, float(texture->width()), float(texture->height())) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
    }
    sdlVertices_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        sdlVertices_[i] = {{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
    }
    // With no index list, SDL takes each three vertices in turn as a triangle, which is why
    // drawTriangles() trims the count to a multiple of three.
    SDL_RenderGeometry(renderer_.get(), copy, sdlVertices_.data(), int(count), nullptr, 0);
    ++drawCalls_;
    return true;
}

void SdlRenderer::pushCamera(const Node& node, const Affine& parentWorld) {
    // The camera takes the centre and eye distance of the view as it is now, so it is valid only
    // for the target being drawn.
    cameras_.emplace_back(node, parentWorld, view_.centre, view_.eyeDistance());
}

void SdlRenderer::popCamera() {
    // A pop without a matching push is ignored.
    if (!cameras_.empty()) cameras_.pop_back();
}

} // namespace engine

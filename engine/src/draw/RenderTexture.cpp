/*
 * Records nodes between begin() and end(), then draws them all at once into an image whose pixels
 * replace those of the texture. The texture exists from init() on, fully transparent, so the node
 * can be drawn or saved before anything was recorded. Each recording starts from the clear colour
 * and not from the earlier picture.
 */
#include "codec/ImageCodec.h"
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/RenderTexture.h>
#include <engine/Renderer.h>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) { return createAutoreleased<RenderTexture>(width, height); }

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    texture_ = Texture::createFromPixels(width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0), "render-texture");
    setContentSize({float(width), float(height)});
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void RenderTexture::begin() { beginWithClear({0, 0, 0, 0}); }

void RenderTexture::beginWithClear(Color4B clear) {
    clear_ = clear;
    queued_.clear();
    open_ = true;
}

void RenderTexture::visit(Node* node) {
    if (!open_ || !node) return;
    // The parent's transform is taken now, but the node is drawn in end(): a change to the node
    // itself in between shows in the picture, a move of its parent does not.
    Affine parentWorld = node->parent() ? node->parent()->nodeToWorldTransform() : Affine::identity();
    queued_.emplace_back(node, parentWorld);
}

void RenderTexture::end() {
    if (!open_) return;
    open_ = false;
    Renderer* renderer = Director::get().pictureRenderer();
    // The list is moved out before drawing, so a visited node that begins a new recording here
    // cannot change the list being walked.
    auto queued = std::move(queued_);
    queued_.clear();
    if (!renderer) {
        log("No renderer for the render texture: it stays as it was");
        return;
    }
    Image image = renderer->drawToImage(texture_->width(), texture_->height(), clear_, [&](Renderer& r) {
        for (auto& [node, parentWorld] : queued) node->visit(r, parentWorld);
    });
    // A failed drawing gives an empty image, and the texture then keeps its previous pixels.
    if (!image.empty()) texture_->setPixels(image.width, image.height, std::move(image.rgba));
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    FileSystem& files = Director::get().files();
    const std::string path = files.writablePath() + fileName;
    // A copy of the pixels goes with the writer: the texture may change or go meanwhile.
    Image image{texture_->width(), texture_->height(), texture_->pixels()};
    if (image.empty()) {
        log("Cannot save an empty picture as %s", path.c_str());
        return false;
    }
    prepareDecodingOnWorkers();
    // The true returned below means the write was handed over, not that it succeeded. The job
    // reports its outcome as text: empty for success, otherwise the reason.
    files.writeInBackground(path, [image = std::move(image), path] {
        std::string reason;
        return writePngFileWhole(image, path, &reason, true) ? std::string() : reason;
    });
    return true;
}

void RenderTexture::draw(Renderer& renderer, const Affine& world) {
    if (opacity() == 0) return;
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color3B c = color();
    Size s = contentSize();
    renderer.drawQuad(texture_.get(), world, {0, 0, s.width, s.height}, uv, {c.r, c.g, c.b, opacity()});
}

} // namespace engine

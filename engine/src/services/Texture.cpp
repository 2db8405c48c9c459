#include <engine/Log.h>
#include <engine/Texture.h>

#include <chrono>

#include "codec/ImageCodec.h"
#include "codec/ImageHeader.h"

namespace engine {
namespace {
bool everyAlphaFull(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}
} // namespace

Texture* Texture::createFromFile(const std::string& fullPath, const std::string& name) {
    std::string reason;
    auto header = readImageHeader(fullPath, &reason);
    if (!header) {
        warn("texture: cannot decode \"%s\" (%s)", name.c_str(), reason.c_str());
        return nullptr;
    }
    if (header->kind == ImageHeader::Kind::Other) {
        // No header we read: decode it now, which is also when a file that is no picture is found.
        auto image = decodeImageFile(fullPath, &reason);
        if (!image) {
            warn("texture: cannot decode \"%s\" (%s)", name.c_str(), reason.c_str());
            return nullptr;
        }
        return createFromPixels(image->width, image->height, std::move(image->rgba), name);
    }
    auto* texture = new Texture();
    texture->name_ = name;
    texture->path_ = fullPath;
    texture->width_ = header->width;
    texture->height_ = header->height;
    texture->version_ = 1;
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromPixels(int width, int height, std::vector<std::uint8_t> rgba, const std::string& name) {
    // Each side is widened before multiplying, so large sizes do not overflow int. A 2x3 picture
    // needs exactly 24 bytes, and 0x0 with an empty buffer passes.
    if (width < 0 || height < 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        log("texture: \"%s\" has %zu bytes for %dx%d pixels", name.c_str(), rgba.size(), width, height);
        return nullptr;
    }
    auto* texture = new Texture();
    texture->name_ = name;
    texture->setPixels(width, height, std::move(rgba));
    // The caller gets a borrowed pointer and must retain the texture to keep it.
    texture->autorelease();
    return texture;
}

Texture::~Texture() { waitForBackground(); }

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (background_.valid()) waitForBackground();
    if (!decoded_) decode();
    return pixels_;
}

void Texture::decode() const {
    std::string reason;
    auto image = path_.empty() ? std::nullopt : decodeImageFile(path_, &reason);
    if (image) take(std::move(image->rgba), image->width, image->height, reason);
    else take(std::nullopt, 0, 0, reason);
}

void Texture::decodeInBackground() {
    if (decoded_ || background_.valid() || path_.empty()) return;
    prepareDecodingOnWorkers();
    background_ = std::async(std::launch::async, [path = path_] {
        BackgroundResult result;
        if (auto image = decodeImageFileOnWorker(path, &result.reason)) {
            result.rgba = std::move(image->rgba);
            result.width = image->width;
            result.height = image->height;
        }
        return result;
    });
}

bool Texture::pixelsReady() const {
    if (decoded_) return true;
    if (!background_.valid() || background_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    waitForBackground();
    return true;
}

void Texture::waitForBackground() const {
    if (!background_.valid()) return;
    BackgroundResult result = background_.get();
    // Pixels set meanwhile (or a decode on the engine thread) win over the worker's.
    if (!decoded_) take(std::move(result.rgba), result.width, result.height, result.reason);
}

// Keeps a decoded picture of the size the header gave; anything else is logged once and becomes
// transparent pixels of that size, kept, so the file is not read (and reported) again at every
// draw (the renderers read width * height pixels).
void Texture::take(std::optional<std::vector<std::uint8_t>> rgba, int w, int h, const std::string& reason) const {
    if (rgba && w == width_ && h == height_) {
        pixels_ = std::move(*rgba);
    } else {
        warn("texture: cannot decode \"%s\" (%s)", name_.c_str(), rgba ? "its size is not the one its header gave" : reason.c_str());
        pixels_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
        path_.clear();
    }
    opaque_ = everyAlphaFull(pixels_);
    decoded_ = true;
}

bool Texture::releasePixels() {
    waitForBackground();
    if (path_.empty()) return false;
    std::vector<std::uint8_t>().swap(pixels_);
    decoded_ = false;
    return true;
}

void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    waitForBackground();
    // A short buffer would have the renderer read past its end: keep the old pixels instead.
    if (width < 0 || height < 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        log("texture: \"%s\" got %zu bytes for %dx%d pixels; kept the old ones", name_.c_str(), rgba.size(), width, height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    opaque_ = everyAlphaFull(pixels_);
    decoded_ = true;
    path_.clear();
    ++version_;
}

} // namespace engine

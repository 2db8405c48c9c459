/*
 * Builds textures from image files or raw RGBA bytes, four per pixel. Loading from a file decodes
 * it and hands the pixels to createFromPixels, which checks them and stores them through
 * setPixels. Failures are logged and give null, or leave an existing texture unchanged.
 */
#include <engine/Log.h>
#include <engine/Texture.h>

#include "codec/ImageCodec.h"

namespace engine {

// `fullPath` is what gets opened; `name` only labels the texture and the log lines.
Texture* Texture::createFromFile(const std::string& fullPath, const std::string& name) {
    std::string reason;
    auto image = decodeImageFile(fullPath, &reason);
    if (!image) {
        log("texture: cannot decode \"%s\" (%s)", name.c_str(), reason.c_str());
        return nullptr;
    }
    return createFromPixels(image->width, image->height, std::move(image->rgba), name);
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

void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // A short buffer would have the renderer read past its end: keep the old pixels instead.
    if (width < 0 || height < 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        log("texture: \"%s\" got %zu bytes for %dx%d pixels; kept the old ones", name_.c_str(), rgba.size(), width, height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    // Counts accepted changes only, so a rejected buffer leaves the version as it was.
    ++version_;
}

} // namespace engine

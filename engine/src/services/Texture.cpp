#include <engine/Log.h>
#include <engine/Texture.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
} // namespace

Texture* Texture::createFromFile(const std::string& fullPath, const std::string& name) {
    Surface loaded(IMG_Load(fullPath.c_str()));
    if (!loaded) {
        log("texture: cannot decode \"%s\" (%s)", name.c_str(), IMG_GetError());
        return nullptr;
    }
    // RGBA32 is R, G, B, A in memory whatever the byte order of the machine.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        log("texture: cannot convert \"%s\" (%s)", name.c_str(), SDL_GetError());
        return nullptr;
    }
    const std::size_t row = std::size_t(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(row * std::size_t(rgba->h));
    SDL_LockSurface(rgba.get());
    // Rows may be padded in the surface: copy row by row, top row first.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + row * std::size_t(y), static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * std::size_t(y), row);
    SDL_UnlockSurface(rgba.get());
    return createFromPixels(rgba->w, rgba->h, std::move(pixels), name);
}

Texture* Texture::createFromPixels(int width, int height, std::vector<std::uint8_t> rgba, const std::string& name) {
    if (width < 0 || height < 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        log("texture: \"%s\" has %zu bytes for %dx%d pixels", name.c_str(), rgba.size(), width, height);
        return nullptr;
    }
    auto* texture = new Texture();
    texture->name_ = name;
    texture->setPixels(width, height, std::move(rgba));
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
    ++version_;
}

} // namespace engine

/*
 * Loads an image file through SDL into a tightly packed RGBA buffer that owns its pixels, so no
 * SDL surface outlives the call.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace gallery {

std::optional<Picture> loadPng(const std::string& path) {
    SDL_Surface* read = IMG_Load(path.c_str());
    if (!read) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!rgba) return std::nullopt;
    Picture out{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * 4)};
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + std::size_t(y) * rgba->w * 4, static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace gallery

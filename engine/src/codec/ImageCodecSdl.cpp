#include "ImageCodec.h"
#include <SDL.h>
#include <SDL_image.h>
#include <memory>

namespace engine {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::optional<Image> toImage(SDL_Surface* decoded, std::string* error) {
    Surface loaded(decoded);
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 is R, G, B, A in memory whatever the byte order of the machine; a picture decoded
    // in it already is copied as it is.
    Surface converted;
    SDL_Surface* rgba = loaded.get();
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = std::size_t(rgba->w) * 4;
    // Appended row by row into reserved room: a buffer that is overwritten at once is not
    // zero-filled first. Rows may be padded in the surface.
    image.rgba.reserve(row * std::size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * std::size_t(y);
        image.rgba.insert(image.rgba.end(), from, from + row);
    }
    SDL_UnlockSurface(rgba);
    return image;
}

} // namespace

void prepareDecodingOnWorkers() {
    // SDL_image loads its PNG and JPEG libraries on first use, which is not safe from two threads.
    static const bool loaded = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)loaded;
}

std::optional<Image> decodeImageFile(const std::string& path, std::string* error) { return toImage(IMG_Load(path.c_str()), error); }

std::optional<Image> decodeImageFileOnWorker(const std::string& path, std::string* error) {
    auto image = decodeImageFile(path, error);   // the error text is copied out first
    SDL_TLSCleanup();
    return image;
}

std::optional<Image> decodeImageBytes(const std::uint8_t* bytes, std::size_t size, std::string* error) {
    // The final 1 makes SDL_image close the stream, also when decoding fails; the bytes themselves
    // stay the caller's.
    return toImage(IMG_Load_RW(SDL_RWFromConstMem(bytes, int(size)), 1), error);
}

bool writePngFile(const Image& image, const std::string& path, std::string* error) {
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it. The const_cast is there because SDL takes a non-const pointer.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height,
                                                       32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}

bool writePngFileOnWorker(const Image& image, const std::string& path, std::string* error) {
    bool written = writePngFile(image, path, error);   // the error text is copied out first
    SDL_TLSCleanup();
    return written;
}

} // namespace engine

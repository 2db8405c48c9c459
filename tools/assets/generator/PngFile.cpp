#include "Writers.h"
#include "Paint.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace assets {
namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
} // namespace

// Rows are stored unfiltered: the pack's flat colours and wide transparent margins compress about
// as well that way, and a reader restores unfiltered rows much faster (the pet's sheet, 2036 x
// 1764, decodes in two thirds of the time).
void writePng(SDL_Surface* surface, const std::string& path) {
    Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(rgba->w), png_uint_32(rgba->h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) png_write_row(png, static_cast<png_const_bytep>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch);
    SDL_UnlockSurface(rgba.get());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

} // namespace assets

/*
 * Decodes pictures to four-channel RGBA and writes PNG files through stb. Both decoders pass stb's
 * buffer to toImage(), which copies it into an Image and frees it. The worker variants simply
 * forward, as there is no per-thread memory to release.
 */
#include "ImageCodec.h"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <cstring>
#include <memory>

namespace engine {
namespace {

std::optional<Image> toImage(stbi_uc* decoded, int w, int h, std::string* error) {
    // Owns the buffer from here on, so it is freed on the failure return as well.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(decoded, stbi_image_free);
    if (!pixels || w <= 0 || h <= 0) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "not a picture";
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    // Widening w first makes the whole product std::size_t rather than int. A 2 by 3 picture
    // copies 24 bytes.
    image.rgba.assign(pixels.get(), pixels.get() + std::size_t(w) * h * 4);
    return image;
}

} // namespace

// stb keeps no state between decodes (its failure reason is per thread).
void prepareDecodingOnWorkers() {}

std::optional<Image> decodeImageFile(const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds; channels receives the file's own
    // count and is not used.
    stbi_uc* decoded = stbi_load(path.c_str(), &w, &h, &channels, 4);   // before w and h are read
    return toImage(decoded, w, h, error);
}

std::optional<Image> decodeImageFileOnWorker(const std::string& path, std::string* error) { return decodeImageFile(path, error); }

std::optional<Image> decodeImageBytes(const std::uint8_t* bytes, std::size_t size, std::string* error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(bytes, int(size), &w, &h, &channels, 4);
    return toImage(decoded, w, h, error);
}

bool writePngFile(const Image& image, const std::string& path, std::string* error) {
    // Rows are tightly packed, so the stride is width * 4 bytes. A zero result means failure.
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) return true;
    if (error) *error = "cannot write the file";
    return false;
}

bool writePngFileOnWorker(const Image& image, const std::string& path, std::string* error) {
    return writePngFile(image, path, error);
}

} // namespace engine

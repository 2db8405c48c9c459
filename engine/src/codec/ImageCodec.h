#pragma once
// Pictures in and out of files: PNG and JPEG decoded to RGBA (rows top first), PNG written.
// The desktop build decodes with SDL_image, the device build (MYVUM_DEVICE) with stb.
#include <engine/Image.h>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// Nothing (and the reason in *error) when the file or bytes are not a picture we read.
std::optional<Image> decodeImageFile(const std::string& path, std::string* error);
std::optional<Image> decodeImageBytes(const std::uint8_t* bytes, std::size_t size, std::string* error);
// Readies the decoders for use from worker threads (loads them now, on the calling thread);
// call before the first decodeImageFileOnWorker.
void prepareDecodingOnWorkers();
// decodeImageFile on a worker thread of the standard library's: also frees what the decoder
// keeps for the thread (SDL's error text), which no thread exit of SDL's own would free.
std::optional<Image> decodeImageFileOnWorker(const std::string& path, std::string* error);
// False (the reason in *error) when it cannot be written.
bool writePngFile(const Image& image, const std::string& path, std::string* error);
// writePngFile on a worker thread of the standard library's: also frees what the encoder keeps
// for the thread, as decodeImageFileOnWorker does.
bool writePngFileOnWorker(const Image& image, const std::string& path, std::string* error);
// Writes under a temporary name beside path, then renames it into place, so the file is there
// whole or not at all (never half written, nor left damaged by a failed write).
bool writePngFileWhole(const Image& image, const std::string& path, std::string* error, bool onWorker);

} // namespace engine

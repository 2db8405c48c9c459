#include "EmbeddedImage.h"
#include "codec/ImageCodec.h"
#include <engine/Log.h>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace engine {
namespace {

std::vector<std::uint8_t> decodeBase64(const std::string& text) {
    std::vector<std::uint8_t> out;
    unsigned bits = 0;
    int count = 0;
    for (char ch : text) {
        int v = ch >= 'A' && ch <= 'Z' ? ch - 'A' : ch >= 'a' && ch <= 'z' ? ch - 'a' + 26 : ch >= '0' && ch <= '9' ? ch - '0' + 52
              : ch == '+' ? 62 : ch == '/' ? 63 : -1;
        if (v < 0) continue;   // padding, line breaks
        bits = (bits << 6) | unsigned(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(std::uint8_t((bits >> count) & 0xFF));
        }
    }
    return out;
}

// A picture file inside a particle file is small; a few kilobytes must not unpack into gigabytes.
constexpr std::size_t maxUnpackedBytes = 16u << 20;
// Nor may a picture's header ask for more pixels than any texture the engine would use.
constexpr std::uint32_t maxSide = 4096;

// Empty when the data is no complete gzip or zlib stream, or unpacks to more than the cap.
std::vector<std::uint8_t> gunzip(const std::vector<std::uint8_t>& data, bool& tooLarge) {
    std::vector<std::uint8_t> out;
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) return out;   // gzip or zlib header
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    std::uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        if (out.size() > maxUnpackedBytes) {
            tooLarge = true;
            break;
        }
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) out.clear();
    return out;
}

// The size a PNG header declares, when the data is a PNG.
bool pngSize(const std::vector<std::uint8_t>& b, std::uint32_t& w, std::uint32_t& h) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 24 || std::memcmp(b.data(), signature, 8) != 0) return false;
    auto be32 = [&b](std::size_t at) { return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3]; };
    w = be32(16);
    h = be32(20);
    return true;
}

} // namespace

Texture* textureFromEmbeddedData(const std::string& base64, const std::string& name) {
    std::vector<std::uint8_t> bytes = decodeBase64(base64);
    if (bytes.size() > 2 && bytes[0] == 0x1f && bytes[1] == 0x8b) {
        bool tooLarge = false;
        bytes = gunzip(bytes, tooLarge);
        if (tooLarge) {
            log("particles: embedded picture \"%s\" unpacks to more than %zu MB; not used", name.c_str(), maxUnpackedBytes >> 20);
            return nullptr;
        }
    }
    if (bytes.empty()) return nullptr;
    std::uint32_t w = 0, h = 0;
    if (pngSize(bytes, w, h) && (w > maxSide || h > maxSide)) {
        log("particles: embedded picture \"%s\" is %u x %u pixels, more than %u on a side; not used", name.c_str(), w, h, maxSide);
        return nullptr;
    }
    auto image = decodeImageBytes(bytes.data(), bytes.size(), nullptr);
    if (!image) return nullptr;
    return Texture::createFromPixels(image->width, image->height, std::move(image->rgba), name);
}

} // namespace engine

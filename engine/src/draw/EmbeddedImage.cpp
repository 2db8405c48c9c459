#include "EmbeddedImage.h"
#include "codec/ImageCodec.h"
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

std::vector<std::uint8_t> gunzip(const std::vector<std::uint8_t>& data) {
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
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) out.clear();
    return out;
}

} // namespace

Texture* textureFromEmbeddedData(const std::string& base64, const std::string& name) {
    std::vector<std::uint8_t> bytes = decodeBase64(base64);
    if (bytes.size() > 2 && bytes[0] == 0x1f && bytes[1] == 0x8b) bytes = gunzip(bytes);
    if (bytes.empty()) return nullptr;
    auto image = decodeImageBytes(bytes.data(), bytes.size(), nullptr);
    if (!image) return nullptr;
    return Texture::createFromPixels(image->width, image->height, std::move(image->rgba), name);
}

} // namespace engine

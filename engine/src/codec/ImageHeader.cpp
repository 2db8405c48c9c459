#include "ImageHeader.h"
#include <array>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

using Bytes = std::array<std::uint8_t, 8>;

unsigned big16(const std::uint8_t* p) { return unsigned(p[0]) << 8 | p[1]; }
std::uint32_t big32(const std::uint8_t* p) { return std::uint32_t(big16(p)) << 16 | big16(p + 2); }

bool readExactly(std::ifstream& in, std::uint8_t* into, std::size_t n) {
    in.read(reinterpret_cast<char*>(into), std::streamsize(n));
    return std::size_t(in.gcount()) == n;
}

std::optional<ImageHeader> fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

// After the signature: the first chunk must be IHDR (13 bytes), which starts with width and height.
std::optional<ImageHeader> pngHeader(std::ifstream& in, std::string* error) {
    std::uint8_t chunk[16];
    if (!readExactly(in, chunk, sizeof chunk)) return fail(error, "PNG header cut short");
    if (big32(chunk) != 13 || std::string(reinterpret_cast<const char*>(chunk + 4), 4) != "IHDR")
        return fail(error, "PNG without its IHDR chunk first");
    std::uint32_t w = big32(chunk + 8), h = big32(chunk + 12);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return fail(error, "PNG of no size");
    return ImageHeader{ImageHeader::Kind::Png, int(w), int(h)};
}

// Segments up to the first start-of-frame marker, which holds the size. Markers with no length:
// RSTn, TEM; the frame markers are C0..CF except C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic conditioning).
std::optional<ImageHeader> jpegHeader(std::ifstream& in, std::string* error) {
    for (;;) {
        std::uint8_t byte = 0;
        if (!readExactly(in, &byte, 1)) return fail(error, "JPEG without a frame header");
        if (byte != 0xFF) return fail(error, "JPEG segment without its marker");
        std::uint8_t marker = 0xFF;
        while (marker == 0xFF)
            if (!readExactly(in, &marker, 1)) return fail(error, "JPEG cut short");
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA) return fail(error, "JPEG without a frame header");
        std::uint8_t length[2];
        if (!readExactly(in, length, 2) || big16(length) < 2) return fail(error, "JPEG segment of no length");
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frame) {
            in.seekg(std::streamoff(big16(length) - 2), std::ios::cur);
            continue;
        }
        std::uint8_t sof[5];
        if (big16(length) < 7 || !readExactly(in, sof, sizeof sof)) return fail(error, "JPEG frame header cut short");
        unsigned h = big16(sof + 1), w = big16(sof + 3);
        // Height 0 means "given later by a DNL marker", which the decoders here do not read.
        if (w == 0 || h == 0) return fail(error, "JPEG of no size");
        return ImageHeader{ImageHeader::Kind::Jpeg, int(w), int(h)};
    }
}

} // namespace

std::optional<ImageHeader> readImageHeader(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "cannot open the file");
    Bytes start{};
    in.read(reinterpret_cast<char*>(start.data()), start.size());
    std::size_t got = std::size_t(in.gcount());
    static constexpr Bytes kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == start.size() && start == kPng) return pngHeader(in, error);
    if (got >= 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF) {
        in.clear();
        in.seekg(2);
        return jpegHeader(in, error);
    }
    return ImageHeader{};
}

} // namespace engine

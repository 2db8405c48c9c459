#include "BinaryPlistScan.h"

#include <cstdint>

namespace engine::bplist {
namespace {
constexpr std::size_t headerSize = 8;   // "bplist00"
constexpr std::size_t trailerSize = 32;

// Big-endian unsigned of 1..8 bytes at pos; false when it does not fit in the input.
bool readUnsigned(std::string_view b, std::uint64_t pos, unsigned width, std::uint64_t& out) {
    if (width == 0 || width > 8 || pos > b.size() || b.size() - pos < width) return false;
    out = 0;
    for (unsigned i = 0; i < width; ++i) out = (out << 8) | std::uint8_t(b[pos + i]);
    return true;
}

// Length of a string object at pos (the low nibble, or an int object after it when 0xF).
bool objectLength(std::string_view b, std::uint64_t pos, std::uint64_t& length, std::uint64_t& start) {
    std::uint8_t marker = std::uint8_t(b[pos]);
    length = marker & 0x0F;
    start = pos + 1;
    if (length != 0x0F) return true;
    if (start >= b.size()) return false;
    std::uint8_t intMarker = std::uint8_t(b[start]);
    if ((intMarker & 0xF0) != 0x10) return false;
    unsigned width = 1u << (intMarker & 0x0F);
    if (!readUnsigned(b, start + 1, width, length)) return false;
    start += 1 + width;
    return true;
}
} // namespace

bool hasStringWithNul(std::string_view b) {
    if (b.size() < headerSize + trailerSize || b.substr(0, 6) != "bplist") return false;
    const std::uint64_t trailer = b.size() - trailerSize;
    const unsigned offsetSize = std::uint8_t(b[trailer + 6]);
    std::uint64_t count = 0, tableOffset = 0;
    if (!readUnsigned(b, trailer + 8, 8, count) || !readUnsigned(b, trailer + 24, 8, tableOffset)) return false;
    if (offsetSize == 0 || offsetSize > 8 || tableOffset > trailer || count > (trailer - tableOffset) / offsetSize)
        return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t pos = 0;
        if (!readUnsigned(b, tableOffset + i * offsetSize, offsetSize, pos) || pos >= trailer) continue;
        const unsigned kind = std::uint8_t(b[pos]) >> 4;
        if (kind != 0x5 && kind != 0x6) continue;  // ASCII and UTF-16 strings
        std::uint64_t length = 0, start = 0;
        if (!objectLength(b, pos, length, start) || start > trailer) continue;
        const std::uint64_t unit = kind == 0x6 ? 2 : 1;
        if (length > (trailer - start) / unit) continue;
        for (std::uint64_t k = 0; k < length; ++k) {
            bool zero = b[start + k * unit] == '\0' && (unit == 1 || b[start + k * unit + 1] == '\0');
            if (zero) return true;
        }
    }
    return false;
}

} // namespace engine::bplist

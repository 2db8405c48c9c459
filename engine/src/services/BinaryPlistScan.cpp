#include "BinaryPlistScan.h"

#include <cstdint>
#include <vector>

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

// The trailer's table of object offsets, checked to lie inside the input.
struct Trailer {
    std::uint64_t end = 0;          // where the trailer starts: objects lie before it
    unsigned offsetSize = 0, refSize = 0;
    std::uint64_t count = 0, top = 0, tableOffset = 0;

    bool read(std::string_view b) {
        if (b.size() < headerSize + trailerSize || b.substr(0, 6) != "bplist") return false;
        end = b.size() - trailerSize;
        offsetSize = std::uint8_t(b[end + 6]);
        refSize = std::uint8_t(b[end + 7]);
        if (!readUnsigned(b, end + 8, 8, count) || !readUnsigned(b, end + 16, 8, top) || !readUnsigned(b, end + 24, 8, tableOffset))
            return false;
        return offsetSize > 0 && offsetSize <= 8 && refSize > 0 && refSize <= 8 && tableOffset <= end &&
               count <= (end - tableOffset) / offsetSize;
    }
    // Position of object i, or false when it lies outside the objects.
    bool object(std::string_view b, std::uint64_t i, std::uint64_t& pos) const {
        return i < count && readUnsigned(b, tableOffset + i * offsetSize, offsetSize, pos) && pos < end;
    }
};

// Unfolds the object graph without building it: the size of each object's tree, worked out once.
class Unfolding {
public:
    Unfolding(std::string_view b, const Trailer& t, int maxDepth, std::uint64_t maxNodes)
        : b_(b), t_(t), maxDepth_(maxDepth), maxNodes_(maxNodes), size_(t.count, 0), state_(t.count, 0) {}

    std::optional<std::string> run() {
        std::uint64_t total = 0;
        if (!size(t_.top, 0, total)) return problem_;
        return std::nullopt;
    }

private:
    enum : std::uint8_t { Unseen = 0, Open = 1, Done = 2 };

    // False (with problem_ set) when the tree is refused; unreadable parts count as one value
    // and are left for the parser to refuse.
    bool size(std::uint64_t index, int depth, std::uint64_t& out) {
        std::uint64_t pos = 0;
        if (!t_.object(b_, index, pos)) return out = 1, true;
        if (state_[index] == Done) return out = size_[index], true;
        if (state_[index] == Open) return fail("an object contains itself");
        const unsigned kind = std::uint8_t(b_[pos]) >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) return out = 1, true;  // not a container
        if (depth >= maxDepth_) return fail("nested too deeply");
        std::uint64_t length = 0, start = 0;
        if (!objectLength(b_, pos, length, start) || start > t_.end) return out = 1, true;
        const std::uint64_t refs = kind == 0xD ? 2 : 1;
        if (length > (t_.end - start) / t_.refSize / refs) return out = 1, true;
        state_[index] = Open;
        std::uint64_t total = 1;
        for (std::uint64_t k = 0; k < length * refs; ++k) {
            std::uint64_t child = 0, childSize = 0;
            readUnsigned(b_, start + k * t_.refSize, t_.refSize, child);
            if (!size(child, depth + 1, childSize)) return false;
            total += childSize;
            if (total > maxNodes_) return fail("unfolds into too many values");
        }
        state_[index] = Done;
        size_[index] = total;
        return out = total, true;
    }
    bool fail(const char* why) {
        problem_ = why;
        return false;
    }

    std::string_view b_;
    const Trailer& t_;
    int maxDepth_;
    std::uint64_t maxNodes_;
    std::vector<std::uint64_t> size_;
    std::vector<std::uint8_t> state_;
    std::string problem_;
};
} // namespace

std::optional<std::string> shapeProblem(std::string_view b, int maxDepth, std::uint64_t maxNodes) {
    Trailer t;
    if (!t.read(b)) return std::nullopt;
    return Unfolding(b, t, maxDepth, maxNodes).run();
}

bool hasStringWithNul(std::string_view b) {
    Trailer t;
    if (!t.read(b)) return false;
    const std::uint64_t trailer = t.end;
    for (std::uint64_t i = 0; i < t.count; ++i) {
        std::uint64_t pos = 0;
        if (!t.object(b, i, pos)) continue;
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

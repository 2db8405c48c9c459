/*
 * Walks UTF-8 by character, with charBytes as the single rule for step length, so decode, length
 * and prefix agree on where characters start, even in malformed text.
 */
#include <engine/Utf8.h>

namespace engine::utf8 {
namespace {
// Bytes of the character starting at text[i] (1 for a malformed lead or a truncated tail).
std::size_t charBytes(const std::string& text, std::size_t i) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead's high bits give the length: 0xC3 means 2 bytes, 0xE2 means 3. A stray continuation
    // byte counts as 1, so callers always advance.
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}
} // namespace

std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = charBytes(text, i);
        unsigned char lead = static_cast<unsigned char>(text[i]);
        char32_t cp = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
        // Each further byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::size_t length(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += charBytes(text, i)) ++count;
    return count;
}

// Cuts only between characters; a count beyond the end returns the whole text.
std::string prefix(const std::string& text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < count && i < text.size(); ++c) i += charBytes(text, i);
    return text.substr(0, i);
}

} // namespace engine::utf8

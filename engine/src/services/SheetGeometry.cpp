/*
 * Reads points, sizes and rectangles by collecting the numbers of a text in order and checking how
 * many there are. Braces and commas act as mere separators, so "{{1,2},{3,4}}" and "1 2 3 4" give
 * the same rectangle.
 */
#include "SheetGeometry.h"

#include <charconv>
#include <vector>

namespace engine::sheet {
namespace {
// The numbers of a brace-and-comma text, in order; null when anything else is in it.
std::optional<std::vector<float>> numbers(const std::string& text) {
    std::vector<float> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        char c = *p;
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t') {
            ++p;
            continue;
        }
        float v = 0;
        // Ignores the locale, so the decimal mark is a dot everywhere. It also reads "nan" and
        // "inf", so callers must test for finite numbers themselves.
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc() || next == p) return std::nullopt;
        out.push_back(v);
        // Goes on right behind the number: "12abc" yields 12, then fails at the "a".
        p = next;
    }
    return out;
}
} // namespace

std::optional<Vec2> parsePoint(const std::string& text) {
    auto n = numbers(text);
    if (!n || n->size() != 2) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Size> parseSize(const std::string& text) {
    auto n = numbers(text);
    if (!n || n->size() != 2) return std::nullopt;
    return Size{(*n)[0], (*n)[1]};
}

std::optional<Rect> parseRect(const std::string& text) {
    auto n = numbers(text);
    if (!n || n->size() != 4) return std::nullopt;
    return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

} // namespace engine::sheet

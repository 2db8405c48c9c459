/*
 * Shortens texts of at least 8 bytes with at least 4 digits, so "user12345" becomes "user***"
 * while "room1234x" becomes "room***".
 */
#include <engine/MaskId.h>

#include <algorithm>
#include <cctype>

namespace engine {

std::string maskIfId(const std::string& text) {
    auto digits = std::count_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (text.size() < 8 || digits < 4) return text;
    return text.substr(0, 4) + "***";
}

} // namespace engine

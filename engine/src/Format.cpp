/*
 * Turns a printf pattern and its arguments into a string, measuring the length before writing.
 */
#include <engine/Format.h>

#include <cstdio>
#include <vector>

namespace engine {

std::string vformat(const char* pattern, va_list args) {
    va_list copy;
    // A va_list is used up by one pass, so measuring takes a copy and leaves args for the writing
    // pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    // Covers both an empty result and a formatting error, which is negative.
    if (n <= 0) return {};
    std::vector<char> buffer(std::size_t(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pattern, args);
    return std::string(buffer.data(), std::size_t(n));
}

std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::string text = vformat(pattern, args);
    va_end(args);
    return text;
}

} // namespace engine

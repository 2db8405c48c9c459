#pragma once
// printf-style formatting into a std::string (file names and keys built from numbers, log lines).
#include <cstdarg>
#include <string>

namespace engine {

// The formatted text, whatever its length; "" when the format is invalid.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char* pattern, va_list args);

} // namespace engine

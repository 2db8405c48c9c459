#pragma once
// Walking UTF-8 text by characters (code points), not bytes.
#include <cstddef>
#include <string>
#include <vector>

namespace engine::utf8 {

// The code points of the text; a malformed byte counts as one character of its own value.
std::vector<char32_t> decode(const std::string& text);
std::size_t length(const std::string& text);
// The first `count` characters of the text (whole characters only).
std::string prefix(const std::string& text, std::size_t count);

} // namespace engine::utf8

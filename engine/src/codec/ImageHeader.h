#pragma once
// The size of a PNG or JPEG picture read from the start of its file, without decoding it.
#include <optional>
#include <string>

namespace engine {

struct ImageHeader {
    enum class Kind { Png, Jpeg, Other };
    Kind kind = Kind::Other;
    int width = 0, height = 0;
};

// The file's kind and size. Nothing (the reason in *error) when the file cannot be read or is a
// PNG or JPEG whose header is damaged; a file of another kind gives Kind::Other with no size.
std::optional<ImageHeader> readImageHeader(const std::string& path, std::string* error);

} // namespace engine

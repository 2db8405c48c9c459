#pragma once
// Screenshots read back from PNG files for the checks.
#include "Contrast.h"

#include <optional>
#include <string>

namespace gallery {

// The picture in the file as RGBA; nothing when it cannot be read.
std::optional<Picture> loadPng(const std::string& path);

} // namespace gallery

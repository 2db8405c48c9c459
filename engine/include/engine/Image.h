#pragma once
// Pixels read back from a renderer (RGBA, 8 bits a channel, rows top to bottom).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0; }
    // Pointer to the pixel at (x, y), y counted from the top row.
    const std::uint8_t* at(int x, int y) const { return rgba.data() + (std::size_t(y) * width + x) * 4; }
};

// Writes the image as a PNG file; false (logged) when it cannot.
bool savePng(const Image& image, const std::string& path);

} // namespace engine

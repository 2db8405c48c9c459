#pragma once
// A decoded picture in memory (RGBA, 8 bits a channel). The renderer uploads it when it draws it.
#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture : public Ref {
public:
    // Decodes an image file (PNG, JPEG, ...); null with a log line when it cannot.
    static Texture* createFromFile(const std::string& fullPath, const std::string& name);
    // Wraps pixels already in memory (width * height * 4 bytes, rows top to bottom); null (logged)
    // when the byte count does not match. Both creators return autoreleased textures.
    static Texture* createFromPixels(int width, int height, std::vector<std::uint8_t> rgba, const std::string& name);

    // The name it was loaded by (the game's file name), e.g. "Zub_Play_button.png".
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Replaces the pixels (render textures); bumps version() so renderers re-upload.
    // A buffer of the wrong size is refused (logged) and the old pixels stay.
    void setPixels(int width, int height, std::vector<std::uint8_t> rgba);
    unsigned version() const { return version_; }

private:
    std::string name_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    unsigned version_ = 0;
};

} // namespace engine

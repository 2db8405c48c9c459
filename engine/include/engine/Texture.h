#pragma once
// A picture: its size, and its pixels (RGBA, 8 bits a channel) when they are needed. One read
// from a PNG or JPEG file learns its size from the file's header and decodes its pixels only when
// they are first asked for (the renderer asks when it first draws it); they can be let go again
// and are then decoded again on need. The renderer uploads the pixels when it draws the picture.
#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture : public Ref {
public:
    // A picture file (PNG, JPEG, ...): the header is read now, the pixels when first needed (other
    // kinds of file are decoded now). Null with a log line when the file is no picture we read.
    static Texture* createFromFile(const std::string& fullPath, const std::string& name);
    // Wraps pixels already in memory (width * height * 4 bytes, rows top to bottom); null (logged)
    // when the byte count does not match. Both creators return autoreleased textures.
    static Texture* createFromPixels(int width, int height, std::vector<std::uint8_t> rgba, const std::string& name);

    // The name it was loaded by (the game's file name), e.g. "Zub_Play_button.png".
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // The pixels, decoded now when they are not in memory. A file found damaged past its header
    // gives transparent pixels of the same size (logged once).
    const std::vector<std::uint8_t>& pixels() const;
    // Whether the pixels are in memory now.
    bool hasPixels() const { return decoded_; }
    // Starts decoding the pixels on a worker thread, if they are not in memory and no decode is
    // under way, so that a frame need not wait for a large picture; pixels() takes the result
    // (waiting for it if need be). Engine thread only, like every other call.
    void decodeInBackground();
    // Whether pixels() would return at once: in memory, or decoded in the background by now.
    bool pixelsReady() const;
    // Lets go of the pixels when they can be decoded again from their file (true); pixels that
    // exist only in memory are kept (false).
    bool releasePixels();
    // Whether every pixel is fully opaque (alpha 255), learnt when the pixels are decoded or set and
    // kept after they are let go. False while that is not known yet (never decoded).
    bool isOpaque() const { return opaque_; }
    // Replaces the pixels (render textures); bumps version() so renderers re-upload.
    // A buffer of the wrong size is refused (logged) and the old pixels stay.
    void setPixels(int width, int height, std::vector<std::uint8_t> rgba);
    unsigned version() const { return version_; }

    ~Texture() override;

private:
    void decode() const;
    void take(std::optional<std::vector<std::uint8_t>> rgba, int w, int h, const std::string& reason) const;
    void waitForBackground() const;

    std::string name_;
    mutable std::string path_;   // the file the pixels come from; empty once they exist only in memory
    int width_ = 0, height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool decoded_ = false;
    mutable bool opaque_ = false;
    struct BackgroundResult {
        std::optional<std::vector<std::uint8_t>> rgba;
        int width = 0, height = 0;
        std::string reason;
    };
    mutable std::future<BackgroundResult> background_;   // valid while a worker decodes
    unsigned version_ = 0;
};

} // namespace engine

#pragma once
// How a frame for the screen shares out decoding: it decodes pictures itself up to a budget of
// pixels and hands the rest to worker threads, so that opening a scene full of new pictures does
// not stall one frame for all of them.
#include <engine/Texture.h>
#include <cstddef>

namespace engine {

// Whether the frame may use the picture's pixels now: they are ready, or decoding them fits in
// what is left of the frame's budget (taken from it). Otherwise the decode goes to a worker.
inline bool mayDecodeNow(Texture& texture, std::size_t& budget) {
    if (texture.pixelsReady()) return true;
    std::size_t pixels = std::size_t(texture.width()) * std::size_t(texture.height());
    if (pixels <= budget) {
        budget -= pixels;
        return true;
    }
    texture.decodeInBackground();
    return false;
}

} // namespace engine

#pragma once
// The GPU copies of the engine's textures that one SDL renderer has made. Uploads lazily, again
// when a texture's version changes, and holds a reference to each texture it copied so the
// pointer key can never be reused by another. Once a picture from a file is uploaded its decoded
// pixels are let go (the copy is what is drawn). sweep() ends a frame: it lets go of textures
// nobody else holds and destroys the copies no draw has used for a while. While deferring (a frame
// for the screen), pictures beyond the frame's decoding budget are decoded on worker threads and
// drawn from the first frame after they are ready.
#include "DecodeBudget.h"
#include "SdlHandles.h"
#include <engine/Texture.h>
#include <unordered_map>

namespace engine {

class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* renderer) : renderer_(renderer) {}
    // The SDL texture for it, uploaded now if needed; null when the upload fails, or while
    // deferring when its picture is still being decoded (the draw is skipped).
    SDL_Texture* get(Texture* texture);
    // Frames for the screen defer; captures and render textures draw everything at once.
    void setDeferring(bool deferring) {
        deferring_ = deferring;
        decodeBudget_ = kDecodePixelsPerFrame;
    }
    // Destroys the copies of textures only this holds, and those undrawn for a while.
    void sweep();
    // Destroys at once every copy not drawn since the last sweep (memory is short).
    void releaseIdle();
    // Destroys every copy (the context they belonged to is gone); each is made again on demand.
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Ptr<Texture> texture;
        unsigned version = 0;
        sdl::TexturePtr copy;
        unsigned long lastUsed = 0;   // the frame it was last drawn in
    };
    // Frames (sweeps) a copy may go undrawn before it is destroyed: 10 s at 60 frames a second.
    static constexpr unsigned long kIdleFrames = 600;
    unsigned long frame_ = 1;
    // About 4 MB of pixels: what a frame decodes itself before handing pictures to workers.
    static constexpr std::size_t kDecodePixelsPerFrame = std::size_t(1) << 20;
    bool deferring_ = false;
    std::size_t decodeBudget_ = kDecodePixelsPerFrame;
    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
};

} // namespace engine

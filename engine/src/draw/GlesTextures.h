#pragma once
// The GL ES copies of the engine's textures in the current context. Uploads lazily, again when a
// texture's version changes, and holds a reference to each texture it copied so the pointer key
// can never be reused by another. Once a picture from a file is uploaded its decoded pixels are
// let go (the copy is what is drawn). sweep() ends a frame: it lets go of textures nobody else
// holds and deletes the copies no draw has used for a while. forget() drops every name without
// deleting it, for a context that is gone. While deferring (a frame for the screen), a frame
// decodes at most kDecodePixelsPerFrame pixels of pictures itself; pictures beyond that are
// decoded on worker threads and drawn from the first frame after they are ready.
#include <GLES2/gl2.h>
#include "DecodeBudget.h"
#include <engine/Texture.h>
#include <unordered_map>

namespace engine {

// A new texture name, bound, with clamped edges and the given filter (sizes need not be powers of
// two in GL ES 2 that way, as long as there are no mipmaps).
GLuint newGlTexture(GLint filter);

class GlesTextures {
public:
    GlesTextures() = default;
    ~GlesTextures() { clear(); }
    GlesTextures(const GlesTextures&) = delete;
    GlesTextures& operator=(const GlesTextures&) = delete;

    // The GL name for it, uploaded now if needed; 0 when the upload fails, or while deferring
    // when its picture is still being decoded (the draw is skipped).
    GLuint get(Texture* texture);
    // Frames for the screen defer; captures and render textures draw everything at once.
    void setDeferring(bool deferring) {
        deferring_ = deferring;
        decodeBudget_ = kDecodePixelsPerFrame;
    }
    // Whether get() would upload it now (no copy yet, or an older version).
    bool needsUpload(const Texture* texture) const;
    void sweep();
    // Deletes at once every copy not drawn since the last sweep (memory is short).
    void releaseIdle();
    // Deletes every copy (the context is still there).
    void clear();
    // Forgets every copy: the context they belonged to was lost with them.
    void forget() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Ptr<Texture> texture;
        unsigned version = 0;
        GLuint name = 0;
        int width = 0, height = 0;
        unsigned long lastUsed = 0;   // the frame it was last drawn in
    };
    // Frames (sweeps) a copy may go undrawn before it is deleted: 10 s at 60 frames a second.
    static constexpr unsigned long kIdleFrames = 600;
    void erase(std::unordered_map<const Texture*, Entry>::iterator& it);
    unsigned long frame_ = 1;
    // About 4 MB of pixels: what a frame decodes itself before handing pictures to workers.
    static constexpr std::size_t kDecodePixelsPerFrame = std::size_t(1) << 20;
    bool deferring_ = false;
    std::size_t decodeBudget_ = kDecodePixelsPerFrame;
    std::unordered_map<const Texture*, Entry> entries_;
};

} // namespace engine

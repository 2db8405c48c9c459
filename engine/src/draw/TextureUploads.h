#pragma once
// The GPU copies of the engine's textures that one SDL renderer has made. Uploads lazily, again
// when a texture's version changes, and holds a reference to each texture it copied so the
// pointer key can never be reused by another; sweep() lets go of textures nobody else holds.
#include "SdlHandles.h"
#include <engine/Texture.h>
#include <unordered_map>

namespace engine {

class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* renderer) : renderer_(renderer) {}
    // The SDL texture for it, uploaded now if needed; null when the upload fails.
    SDL_Texture* get(Texture* texture);
    // Destroys the copies of textures only this holds.
    void sweep();
    // Destroys every copy (the context they belonged to is gone); each is made again on demand.
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Ptr<Texture> texture;
        unsigned version = 0;
        sdl::TexturePtr copy;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
};

} // namespace engine

#pragma once
// Textures by name. A texture in use by a sprite survives every purge (reference counted).
#include <engine/Texture.h>
#include <map>
#include <string>

namespace engine {

class TextureCache {
public:
    ~TextureCache();
    // Finds or loads the picture; null (logged once) when no asset root has it.
    Texture* load(const std::string& file);
    Texture* find(const std::string& name) const;
    void add(const std::string& name, Texture* texture);
    void remove(const std::string& name);
    void removeAll();
    // Drops textures only the cache still holds.
    void removeUnused();
    // Lets go of the decoded pixels of every picture that can be decoded again from its file.
    void releasePixels();
    // Same as removeAll for this engine (nothing else is cached beside the textures).
    void purge() { removeAll(); }
    std::size_t size() const { return textures_.size(); }

private:
    std::map<std::string, Texture*> textures_;
};

} // namespace engine

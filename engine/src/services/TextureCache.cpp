/*
 * Maps names to textures, holding one reference per entry. A load answers from the map first, then
 * resolves the path and creates and stores a texture; removing an entry gives its reference back.
 * Callers receive plain pointers without a reference of their own.
 */
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/TextureCache.h>

namespace engine {

TextureCache::~TextureCache() { removeAll(); }

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    FileSystem& files = Director::get().files();
    // The file system remembers every name it could not find, so each one is reported once.
    const bool reported = files.missing().count(file) != 0;
    // This lookup may itself record the name as missing, so the check above has to come first.
    std::string path = files.fullPath(file);
    if (path.empty()) {
        if (!reported) log("textures: no picture \"%s\" in any asset folder", file.c_str());
        return nullptr;
    }
    Texture* texture = Texture::createFromFile(path, file);
    if (texture) add(file, texture);
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::add(const std::string& name, Texture* texture) {
    if (!texture) return;
    // Retained before the old entry is released, so adding the same texture again cannot drop its
    // count to zero.
    texture->retain();
    auto [it, inserted] = textures_.try_emplace(name, texture);
    if (!inserted) {
        it->second->release();
        it->second = texture;
    }
}

void TextureCache::remove(const std::string& name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::removeAll() {
    // Emptied before releasing, so a destructor that reaches this cache does not change the map
    // being walked.
    auto textures = std::move(textures_);
    textures_.clear();
    for (auto& [name, texture] : textures) texture->release();
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of one is the cache's own reference.
        if (it->second->refCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::releasePixels() {
    // Textures backed by a file decode again at the next pixels(); those set from memory keep
    // theirs.
    for (auto& [name, texture] : textures_) texture->releasePixels();
}

} // namespace engine

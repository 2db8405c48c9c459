// Placeholder until files, caches and settings land; the services work replaces this file.
#include <engine/AnimationCache.h>
#include <engine/FileSystem.h>
#include <engine/Settings.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

namespace engine {
// No file is read, so callers have to cope with a null texture.
Texture* Texture::createFromFile(const std::string&, const std::string&) { return nullptr; }
Texture* Texture::createFromPixels(int w, int h, std::vector<std::uint8_t> rgba, const std::string& name) {
    // The new texture is handed to the autorelease pool before it is returned, so a caller that
    // wants to keep it must retain it.
    auto* t = new Texture();
    t->name_ = name;
    t->setPixels(w, h, std::move(rgba));
    t->autorelease();
    return t;
}
// Size and pixels are replaced together, and the version goes up each time, even for identical
// data, so a copy made from an earlier version can be recognised as stale.
void Texture::setPixels(int w, int h, std::vector<std::uint8_t> rgba) { width_ = w; height_ = h; pixels_ = std::move(rgba); ++version_; }
TextureCache::~TextureCache() = default;
// Null for every path, and find() gives null even after add(), because the cache stores nothing.
Texture* TextureCache::load(const std::string&) { return nullptr; }
Texture* TextureCache::find(const std::string&) const { return nullptr; }
void TextureCache::add(const std::string&, Texture*) {}
void TextureCache::remove(const std::string&) {}
void TextureCache::removeAll() {}
void TextureCache::removeUnused() {}
SpriteFrameCache::~SpriteFrameCache() = default;
void SpriteFrameCache::addFramesFromFile(const std::string&) {}
void SpriteFrameCache::addFramesFromFile(const std::string&, const std::string&) {}
void SpriteFrameCache::addFrame(SpriteFrame*, const std::string&) {}
// Frames are not stored either, so each lookup by name comes back null.
SpriteFrame* SpriteFrameCache::frame(const std::string&) const { return nullptr; }
void SpriteFrameCache::removeFrame(const std::string&) {}
void SpriteFrameCache::removeAll() {}
void SpriteFrameCache::removeUnused() {}
AnimationCache::~AnimationCache() = default;
void AnimationCache::add(Animation*, const std::string&) {}
Animation* AnimationCache::animation(const std::string&) const { return nullptr; }
void AnimationCache::remove(const std::string&) {}
void AnimationCache::purge() {}
// A missing name gives an empty string, which looks the same as a stored empty value. Using find()
// keeps the lookup from inserting an entry.
std::string Settings::get(const std::string& name) const { auto it = values_.find(name); return it == values_.end() ? std::string() : it->second; }
} // namespace engine

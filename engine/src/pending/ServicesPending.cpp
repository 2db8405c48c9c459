// Placeholder until files, caches and settings land; the services work replaces this file.
#include <engine/AnimationCache.h>
#include <engine/FileSystem.h>
#include <engine/Settings.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

namespace engine {
std::string Settings::get(const std::string& name) const { auto it = values_.find(name); return it == values_.end() ? std::string() : it->second; }

} // namespace engine

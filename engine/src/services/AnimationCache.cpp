/*
 * Keeps animations alive by name, holding one reference for each entry and giving it back when the
 * entry is replaced, removed or purged. Lookups hand out a borrowed pointer without retaining it.
 */
#include <engine/AnimationCache.h>

namespace engine {

AnimationCache::~AnimationCache() { purge(); }

void AnimationCache::add(Animation* animation, const std::string& name) {
    if (!animation) return;
    // Retained before the old entry is released, so adding the same animation again under its name
    // cannot destroy it in between.
    animation->retain();
    auto [it, inserted] = animations_.try_emplace(name, animation);
    if (!inserted) {
        it->second->release();
        it->second = animation;
    }
}

Animation* AnimationCache::animation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::remove(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    it->second->release();
    animations_.erase(it);
}

void AnimationCache::purge() {
    auto animations = std::move(animations_);
    animations_.clear();
    for (auto& [name, animation] : animations) animation->release();
}

} // namespace engine

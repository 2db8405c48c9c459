/*
 * Looks animations up by name; the map stores raw pointers, so it takes or drops no references by
 * itself.
 */
#pragma once
// Named animations.
#include <engine/Animation.h>
#include <map>
#include <string>

namespace engine {

class AnimationCache {
public:
    ~AnimationCache();
    void add(Animation* animation, const std::string& name);
    Animation* animation(const std::string& name) const;
    void remove(const std::string& name);
    void purge();

private:
    std::map<std::string, Animation*> animations_;
};

} // namespace engine

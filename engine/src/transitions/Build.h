#pragma once
// Shared by the transition sources: makes, sets up and autoreleases one transition.
#include <engine/Transition.h>

namespace engine {

template <class T, class... Args>
T* buildTransition(float duration, Scene* scene, Args&&... args) {
    auto* t = new T(std::forward<Args>(args)...);
    if (!t->initWithDuration(duration, scene)) {
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

// Puts a scene back as it was before a transition touched it.
void resetLook(Scene& scene);

} // namespace engine

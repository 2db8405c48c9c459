/*
 * Creates a node sized to the window and centre-anchored, though its position ignores that anchor.
 */
#include <engine/Director.h>
#include <engine/Scene.h>

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get().winSize());
    return true;
}

} // namespace engine

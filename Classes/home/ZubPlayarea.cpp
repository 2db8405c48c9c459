#include "home/ZubPlayarea.h"

#include <engine/Scene.h>

ZubPlayarea* ZubPlayarea::create() { return engine::createAutoreleased<ZubPlayarea>(); }

engine::Scene* ZubPlayarea::scene() {
    auto* scene = engine::Scene::create();
    scene->setTag(kTag);
    scene->addChild(create(), 0, kTag);
    return scene;
}

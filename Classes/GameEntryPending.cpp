// Scaffolding until the application object lands: launches an empty scene.
#include "GameEntry.h"
#include <engine/Director.h>
#include <engine/Scene.h>

namespace {
class EmptyApplication : public engine::Application {
public:
    bool launchFinished() override {
        engine::Director::get().runWithScene(engine::Scene::create());
        return true;
    }
    void enteredBackground() override {}
    void willEnterForeground() override {}
};
} // namespace

std::unique_ptr<engine::Application> makeGameApplication() { return std::make_unique<EmptyApplication>(); }

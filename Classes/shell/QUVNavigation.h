#pragma once
// Scene-stack shorthands.
namespace engine {
class Scene;
}

class QUVNavigation {
public:
    // Replaces the running scene, no transition.
    static void presentView(engine::Scene* scene);
    // Through transition number 0-33 of the given duration; a number outside that range does nothing.
    static void presentView(engine::Scene* scene, int transition, float duration);
    static void pushView(engine::Scene* scene);
    static void popView();
    // Stops every sound effect, then returns to the bottom scene.
    static void popToRootView();
    static void end();
    static void pause();
    static void resume();
};

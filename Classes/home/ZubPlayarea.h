#pragma once
// The pet-home scene layer. Its scene and the layer both carry tag 1, which is how the
// application finds the home when the game goes to the background.
#include <engine/Layer.h>

namespace engine {
class Scene;
}

class ZubPlayarea : public engine::Layer {
public:
    static constexpr int kTag = 1;

    static ZubPlayarea* create();
    // A new scene holding one home layer, both tagged 1.
    static engine::Scene* scene();
};

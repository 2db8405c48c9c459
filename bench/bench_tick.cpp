// One frame of a busy scene: 2,000 nodes, 500 of them moving or turning, 100 timers.
#include "GameRig.h"

#include <engine/Director.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/RotateActions.h>
#include <engine/Scene.h>
#include <engine/Sequence.h>

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Ticking : public Node {
public:
    void tick(float dt) { elapsed += dt; }
    float elapsed = 0;
};

// Builds the scene: 20 groups of 100 nodes; one node in three (500 in all) runs an endless back-and-forth move
// or turn; one node in twenty has a timer, half of them every frame, half every 0.1 s.
void build(Scene* scene) {
    int actions = 0, timers = 0;
    for (int g = 0; g < 20; ++g) {
        Node* group = Node::create();
        group->setPosition(float(g * 30), float(g * 40));
        scene->addChild(group);
        for (int i = 0; i < 99; ++i) {
            auto* n = new Ticking();
            n->setContentSize({20, 20});
            n->setPosition(float(i * 7 % 768), float(i * 11 % 1024));
            group->addChild(n, i % 5 - 2);
            n->release();
            int k = g * 99 + i;
            if (k % 3 == 0 && actions < 500) {
                ActionInterval* a = (actions % 2) ? static_cast<ActionInterval*>(MoveBy::create(0.5f, {10, 5}))
                                                  : static_cast<ActionInterval*>(RotateBy::create(0.5f, 90));
                n->runAction(RepeatForever::create(Sequence::create({a, a->reverse()})));
                ++actions;
            }
            if (k % 20 == 1 && timers < 100) {
                n->schedule(&Ticking::tick, timers % 2 ? 0.1f : 0.0f);
                ++timers;
            }
        }
    }
}

void BM_Tick(benchmark::State& state) {
    GameRig rig;
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    build(scene);
    rig.step();
    for (auto _ : state) rig.step();
    unsigned actions = 0;
    for (Node* group : scene->children())
        for (Node* n : group->children()) actions += n->numberOfRunningActions();
    state.counters["actions"] = actions;
    state.SetLabel("time per frame");
}

} // namespace

BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

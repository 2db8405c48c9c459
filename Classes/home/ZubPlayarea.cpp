// Construction, the scene wrapper, and the home's random numbers.
#include "home/ZubPlayarea.h"

#include "shell/LocalDate.h"

#include <engine/Action.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/Scene.h>

#include <cmath>

ZubPlayarea::ZubPlayarea() = default;

// The physics world is the home's own; the nodes belong to the scene graph.
ZubPlayarea::~ZubPlayarea() {
    delete Physics_World;
    Physics_World = nullptr;
    Ball_Body = nullptr;
}

ZubPlayarea* ZubPlayarea::create() { return engine::createAutoreleased<ZubPlayarea>(); }

engine::Scene* ZubPlayarea::scene() {
    auto* home = create();
    if (!home) return nullptr;
    auto* scene = engine::Scene::create();
    scene->setTag(kTag);
    scene->addChild(home, 0, kTag);
    return scene;
}

void ZubPlayarea::Get_new_Zub() {
    if (auto* next = scene()) engine::Director::get().replaceScene(next);
}

int ZubPlayarea::Generate_Int_Value(int a, int b) {
    std::uint32_t r = engine::Director::get().random().arc4random();
    // Computed in unsigned arithmetic: a span of 2^32 (0 after wrapping) takes r as it is.
    std::uint32_t span = std::uint32_t(b) - std::uint32_t(a) + 1u;
    std::uint32_t offset = span == 0 ? r : r % span;
    return int(std::uint32_t(a) + offset);
}

float ZubPlayarea::Generate_Float_Value(int a, int b) {
    std::uint32_t r = engine::Director::get().random().arc4random();
    double value = double(a) + double(r) * (double(b) - double(a)) * std::ldexp(1.0, -32);
    float result = float(value);
    // Rounding to float may reach b; the range stays half-open.
    if (b > a && result >= float(b)) result = std::nextafter(float(b), float(a));
    return result;
}

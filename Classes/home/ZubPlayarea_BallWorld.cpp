// The game room's wool ball under simulated physics: a world of 32 canvas units to the metre with
// a ball, two walls and the ground it bounces on. The frame update steps it and moves the ball's
// sprite with the body; the sprite is hidden until the ball activity starts.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Physics.h>

#include <array>

namespace physics = engine::physics;

namespace {

constexpr int kBallZ = 10;

// A static box of four corners (canvas units, relative to the body at `at`).
void addStaticBox(b2World& world, engine::Vec2 at, const std::array<engine::Vec2, 4>& corners) {
    b2Body* body = physics::createBody(world, b2_staticBody, at);
    std::array<b2Vec2, 4> points{};
    for (std::size_t i = 0; i < corners.size(); ++i) points[i] = physics::toMetres(corners[i]);
    b2PolygonShape box;
    box.Set(points.data(), int(points.size()));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0.2f;
    fixture.restitution = 0;
    fixture.density = 0;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    body->CreateFixture(&fixture);
}

} // namespace

void ZubPlayarea::Create_Physics() {
    delete Physics_World;
    Physics_World = new b2World({0, -9.2f});
    Physics_World->SetAllowSleeping(true);
    Physics_World->SetContinuousPhysics(true);

    Ball_Body = physics::createBody(*Physics_World, b2_dynamicBody, {384, 512});
    Ball_Fixture_Def.density = 2;
    Ball_Fixture_Def.friction = 0.1f;
    Ball_Fixture_Def.restitution = 0.5f;
    physics::addCircle(Ball_Body, 1.45f * physics::kPointsPerMetre, Ball_Fixture_Def);
    physics::setEnabled(Ball_Body, true);

    const std::array<engine::Vec2, 4> wall{{{0, 0}, {0, 2048}, {-50, 2048}, {-50, 0}}};
    addStaticBox(*Physics_World, {40, 0}, wall);
    addStaticBox(*Physics_World, {768, 0}, wall);
    addStaticBox(*Physics_World, {0, 250}, {{{768, 0}, {768, 50}, {-50, 50}, {-50, 0}}});

    Ball_Sprite = zubnodes::image("Zub_Wool_Ball_Use.png");
    Ball_Sprite->setPosition(physics::pointsOf(Ball_Body));
    Ball_Sprite->setVisible(false);
    addChild(Ball_Sprite, kBallZ, kBallTag);
}

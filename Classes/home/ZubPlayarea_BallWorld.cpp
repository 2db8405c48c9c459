// The game room's wool ball under simulated physics: a world of 32 canvas units to the metre with
// a ball, two walls and the ground it bounces on. The frame update steps it and moves the ball's
// sprite with the body; the sprite is hidden until the ball activity starts.
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <array>

namespace {

constexpr float kUnitsPerMetre = 32;
constexpr int kBallZ = 10;

b2Vec2 metres(float x, float y) { return {x / kUnitsPerMetre, y / kUnitsPerMetre}; }

// A static box of four corners (canvas units, relative to the body at `at`).
void addStaticBox(b2World& world, b2Vec2 at, const std::array<b2Vec2, 4>& corners) {
    b2BodyDef def;
    def.position = metres(at.x, at.y);
    b2Body* body = world.CreateBody(&def);
    std::array<b2Vec2, 4> points{};
    for (std::size_t i = 0; i < corners.size(); ++i) points[i] = metres(corners[i].x, corners[i].y);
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

    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    ballDef.position = metres(384, 512);
    Ball_Body = Physics_World->CreateBody(&ballDef);
    b2CircleShape circle;
    circle.m_radius = 1.45f;
    Ball_Fixture_Def.shape = &circle;
    Ball_Fixture_Def.density = 2;
    Ball_Fixture_Def.friction = 0.1f;
    Ball_Fixture_Def.restitution = 0.5f;
    Ball_Body->CreateFixture(&Ball_Fixture_Def);
    // The shape lived only for the fixture's making.
    Ball_Fixture_Def.shape = nullptr;
    Ball_Body->SetEnabled(true);

    const std::array<b2Vec2, 4> wall{{{0, 0}, {0, 2048}, {-50, 2048}, {-50, 0}}};
    addStaticBox(*Physics_World, {40, 0}, wall);
    addStaticBox(*Physics_World, {768, 0}, wall);
    addStaticBox(*Physics_World, {0, 250}, {{{768, 0}, {768, 50}, {-50, 50}, {-50, 0}}});

    Ball_Sprite = zubnodes::image("Zub_Wool_Ball_Use.png");
    const b2Vec2 at = Ball_Body->GetPosition();
    Ball_Sprite->setPosition(at.x * kUnitsPerMetre, at.y * kUnitsPerMetre);
    Ball_Sprite->setVisible(false);
    addChild(Ball_Sprite, kBallZ, kBallTag);
}

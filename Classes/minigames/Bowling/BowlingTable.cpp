/*
 * Runs the ball and pins as circles inside four static edges in a Box2D world stepped at a fixed
 * rate. A round goes through Grab, Drag and Release, then Step calls that return points, until
 * ResetPhysics puts everything back. Is_Thrown ties these together: Release sets it, Grab passes
 * it to the grab test, Step scores under it and ResetPhysics clears it.
 */
#include "minigames/Bowling/BowlingTable.h"
#include "minigames/Physics/DragRules.h"

#include <engine/Clock.h>

#include <algorithm>

namespace ph = engine::physics;

BowlingTable::BowlingTable() {
    b2World& world = Physics_World.get();
    Table_Body = ph::createBody(world, b2_staticBody, {1, 1});
    struct Edge { engine::Vec2 a, b; float density; };
    const Edge edges[] = {{{768, 140}, {0, 140}, 2}, {{1, 865}, {768, 865}, 2}, {{1, 968}, {1, 0}, 0},
                          {{768, 968}, {768, 0}, 0}};
    for (const Edge& e : edges) {
        b2Fixture* f = ph::addEdge(Table_Body, e.a, e.b, e.density);
        f->SetFriction(0.2f);
    }

    Ball_Fixture_Def = ph::fixtureDef(1.0f, 0.01f, 0.4f, 0);
    Ball_Body = ph::createBody(world, b2_dynamicBody, bowling::kBallSpot);
    Ball_Body->SetLinearDamping(2.0f);
    Ball_Fixture = ph::addCircle(Ball_Body, bowling::kBallRadius, Ball_Fixture_Def);

    const b2FixtureDef pin = ph::fixtureDef(1.0f, 0.01f, 0.8f, 1);
    for (int i = 0; i < bowling::kPinCount; ++i) {
        // A draw of 0 gives each pin the low end of its range, so pin 3 stands at (430, 700) until
        // ResetPhysics deals random spots.
        Pin_Bodies[i] = ph::createBody(world, b2_dynamicBody, bowling::Pin_Spot(i, 0));
        Pin_Bodies[i]->SetLinearDamping(1.0f);
        Pin_Bodies[i]->SetAngularDamping(1.0f);
        Pin_Fixtures[i] = ph::addCircle(Pin_Bodies[i], bowling::kBallRadius, pin);
    }
    Contact_Listener = Physics_World.setContactListener(std::make_unique<MyContactListener>());
}

void BowlingTable::ResetPhysics(engine::Random& random) {
    // SetTransform leaves velocities alone, so without this the bodies would drift off their new
    // spots.
    ph::stopAllMotion(Physics_World.get());
    for (int i = 0; i < bowling::kPinCount; ++i)
        Pin_Bodies[i]->SetTransform(ph::toMetres(bowling::Pin_Spot(i, random.arc4random())), 0);
    Ball_Body->SetTransform(ph::toMetres(bowling::kBallSpot), 0);
    Is_Thrown = false;
}

bool BowlingTable::Grab(engine::Vec2 touch) {
    if (Drag_Joint || !bowling::Can_Grab(Ball_Position(), touch, Is_Thrown)) return false;
    Is_Dragging = true;
    const b2Vec2 p = ph::toMetres(touch);
    // The ball jumps to the finger before the joint exists, because the joint anchors where its
    // target lies on the ball; this makes that point the centre.
    Ball_Body->SetTransform(p, Ball_Body->GetAngle());
    Ball_Body->SetFixedRotation(true);
    Ball_Body->SetAngularDamping(1.0f);
    Drag_Joint = ph::createMouseJoint(Physics_World.get(), {Table_Body, Ball_Body, p, 10000, 100, 0.1f, true});
    return true;
}

bool BowlingTable::Drag(engine::Vec2 touch) {
    // With nothing held the answer is still true, since false tells the caller to release.
    if (!Is_Dragging) return true;
    if (!physicsgames::Drag_Keeps_Hold(Ball_Position(), touch)) return false;
    Drag_Joint->SetTarget(ph::toMetres(touch));
    return true;
}

void BowlingTable::Release() {
    Is_Dragging = false;
    Is_Thrown = true;
    Physics_World.destroyJoint(Drag_Joint);
    Ball_Body->SetFixedRotation(false);
    Ball_Body->SetAngularDamping(1.0f);
}

bowling::Body_Kind BowlingTable::kindOf(const b2Fixture* fixture) const {
    if (fixture == Ball_Fixture) return bowling::Body_Kind::Ball;
    if (std::find(Pin_Fixtures.begin(), Pin_Fixtures.end(), fixture) != Pin_Fixtures.end()) return bowling::Body_Kind::Pin;
    return bowling::Body_Kind::Other;
}

int BowlingTable::Step() {
    Physics_World.step(bowling::kStep, 8, 6);
    if (!Is_Thrown) return 0;
    int points = 0;
    // The list also holds pairs whose bounding boxes merely overlap, hence the touching flag. A
    // contact scores in each step it lasts: ball against one pin for three steps gives 60.
    for (b2Contact* c = Physics_World->GetContactList(); c; c = c->GetNext())
        points += bowling::Contact_Points(kindOf(c->GetFixtureA()), kindOf(c->GetFixtureB()), c->IsTouching());
    return points;
}

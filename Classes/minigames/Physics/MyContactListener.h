#pragma once
// The contact listener the physics mini-games install: it keeps the fixture pairs that touch now,
// in the order their contacts began, so a game can read them between two world steps.
#include <box2d/box2d.h>
#include <vector>

// One touching pair; (a, b) and (b, a) are different records.
struct MyContact {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    bool operator==(const MyContact&) const = default;
};

class MyContactListener : public b2ContactListener {
public:
    std::vector<MyContact> Touching_Pairs;

    MyContactListener() = default;
    ~MyContactListener() override = default;
    void BeginContact(b2Contact* contact) override;
    // Erases the first record equal to the contact's pair; nothing when none is held.
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}
};

#pragma once
// The bowling table's physics: a world without gravity holding the table's edges, the ball and
// six pins; the grab, drag and release of the ball; one fixed step with its contact points.
// Owned by the Bowling layer; drawing-free, so tests drive it alone.
#include "minigames/Bowling/BowlingRules.h"
#include "minigames/Physics/MyContactListener.h"

#include <engine/Physics.h>

#include <array>

namespace engine { class Random; }

class BowlingTable {
public:
    BowlingTable();
    BowlingTable(const BowlingTable&) = delete;
    BowlingTable& operator=(const BowlingTable&) = delete;

    engine::physics::World Physics_World{{0, 0}};
    b2Body* Table_Body = nullptr;
    b2Body* Ball_Body = nullptr;
    b2Fixture* Ball_Fixture = nullptr;
    b2FixtureDef Ball_Fixture_Def;
    std::array<b2Body*, bowling::kPinCount> Pin_Bodies{};
    std::array<b2Fixture*, bowling::kPinCount> Pin_Fixtures{};
    MyContactListener* Contact_Listener = nullptr;
    b2MouseJoint* Drag_Joint = nullptr;
    bool Is_Dragging = false;
    bool Is_Thrown = false;

    // Stops all motion and sets the pins (one draw each) and the ball on their spots.
    void ResetPhysics(engine::Random& random);
    // Takes hold of the ball at touch (design units) when the rules allow it and nothing holds
    // it yet; the only way a mouse joint is made. Returns whether it did.
    bool Grab(engine::Vec2 touch);
    // Moves the held ball's target; returns false when the drag crossed a limit and the ball
    // must be let go (Release is the caller's, so it can play its sound and schedule a reset).
    bool Drag(engine::Vec2 touch);
    // Lets the held ball go: the throw is on.
    void Release();
    // One fixed step; the points its touching contacts score while a throw is on.
    int Step();

    engine::Vec2 Ball_Position() const { return engine::physics::pointsOf(Ball_Body); }

private:
    bowling::Body_Kind kindOf(const b2Fixture* fixture) const;
};

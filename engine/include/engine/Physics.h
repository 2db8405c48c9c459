#pragma once
// Rigid-body physics on Box2D 2.4: the few calls the game needs, in design units (32 per metre),
// with the old-style conveniences (a node as a body's user data, two-sided edges, mouse-joint
// springs from a frequency and a damping ratio, wake and enabled flags) in one place.
#include <engine/Geometry.h>
#include <box2d/box2d.h>
#include <memory>

namespace engine {

class Node;

namespace physics {

constexpr float kPointsPerMetre = 32.0f;
constexpr float kDegreesPerRadian = 57.29578f;

inline b2Vec2 toMetres(Vec2 points) { return {points.x / kPointsPerMetre, points.y / kPointsPerMetre}; }
inline Vec2 toPoints(b2Vec2 metres) { return {metres.x * kPointsPerMetre, metres.y * kPointsPerMetre}; }
inline Vec2 pointsOf(const b2Body* body) { return toPoints(body->GetPosition()); }

// The node a body carries as user data (not owned: destroy the body no later than its node), or null.
void setBodyNode(b2Body* body, Node* node);
Node* bodyNode(const b2Body* body);

// A body of the given type at a design point, angle 0, carrying node (may be null).
b2Body* createBody(b2World& world, b2BodyType type, Vec2 atPoints, Node* node = nullptr);

// A fixture definition: category 1, every mask bit, the given group; no shape yet.
b2FixtureDef fixtureDef(float density, float friction, float restitution, int16 group = 0);

// A two-sided edge from a to b (design units, in the body's own frame).
b2Fixture* addEdge(b2Body* body, Vec2 aPoints, Vec2 bPoints, float density = 0);
// A circle of the radius (design units) at the body's origin, with the rest of the fixture from def.
b2Fixture* addCircle(b2Body* body, float radiusPoints, b2FixtureDef def);
// An axis-aligned box of the half-size (design units) about the body's origin.
b2Fixture* addBox(b2Body* body, Size halfPoints, b2FixtureDef def);

// Moves the fixture into a collision group, keeping its category and mask.
void setGroup(b2Fixture* fixture, int16 group);

// A mouse joint pulling body b to target (metres); its spring is set from a frequency and damping ratio.
struct MouseJointSpec {
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    b2Vec2 target{0, 0};
    float maxForce = 0;
    float frequencyHz = 5;
    float dampingRatio = 0.7f;
    bool collideConnected = false;
};
b2MouseJoint* createMouseJoint(b2World& world, const MouseJointSpec& spec);
void setMouseJointSpring(b2MouseJoint* joint, float frequencyHz, float dampingRatio);

// Wake flags and the enabled flag (a disabled body is neither simulated nor collided with).
void setAwake(b2Body* body, bool awake);
void setEnabled(b2Body* body, bool enabled);
// Puts every body to sleep and wakes it again, which drops all velocities, forces and torques.
void stopAllMotion(b2World& world);

// Places node at the body's position and turns it to the body's angle (degrees, sign reversed,
// since nodes turn clockwise).
void follow(Node* node, const b2Body* body);
// Every body that carries a node moves it, in the world's body order.
void followAll(b2World& world);

// A world and the contact listener it calls. The listener is detached before the world goes and
// freed after it, so no callback ever reaches a freed listener. Engine thread only.
class World {
public:
    explicit World(b2Vec2 gravity);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    b2World& get() { return *world_; }
    b2World* operator->() { return world_.get(); }
    // Installs listener (owned from now on; the previous one is detached, then freed).
    template <class L> L* setContactListener(std::unique_ptr<L> listener) {
        L* raw = listener.get();
        installListener(std::move(listener));
        return raw;
    }
    b2ContactListener* contactListener() const { return listener_.get(); }
    void step(float dt, int velocityIterations, int positionIterations) {
        world_->Step(dt, velocityIterations, positionIterations);
    }
    // Destroys the body (its contacts end first, through the listener) and clears the pointer.
    void destroyBody(b2Body*& body);
    void destroyJoint(b2MouseJoint*& joint);

private:
    void installListener(std::unique_ptr<b2ContactListener> listener);

    std::unique_ptr<b2ContactListener> listener_;  // declared first: outlives world_
    std::unique_ptr<b2World> world_;
};

} // namespace physics
} // namespace engine

/*
 * Wraps Box2D for code that works in points: helpers convert to metres, build bodies, fixtures and
 * mouse joints, and copy body positions back onto nodes. Each body carries its node as a plain
 * pointer in its user data, which followAll() reads to move the nodes after the simulation has
 * moved the bodies. World owns the Box2D world and its contact listener and controls the order in
 * which they go away.
 */
#include <engine/Physics.h>
#include <engine/Node.h>

namespace engine::physics {

// The pointer does not keep the node alive: clear it or destroy the body before the node goes, or
// followAll() will use a dead node.
void setBodyNode(b2Body* body, Node* node) { body->GetUserData().pointer = reinterpret_cast<uintptr_t>(node); }

Node* bodyNode(const b2Body* body) {
    return reinterpret_cast<Node*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

b2Body* createBody(b2World& world, b2BodyType type, Vec2 atPoints, Node* node) {
    b2BodyDef def;
    def.type = type;
    def.position = toMetres(atPoints);
    def.userData.pointer = reinterpret_cast<uintptr_t>(node);
    return world.CreateBody(&def);
}

b2FixtureDef fixtureDef(float density, float friction, float restitution, int16 group) {
    b2FixtureDef def;
    def.density = density;
    def.friction = friction;
    def.restitution = restitution;
    // Category 1 with a full mask collides with everything by default. Two fixtures sharing a
    // non-zero group ignore these bits: a positive group always collides, a negative one never
    // does.
    def.filter.categoryBits = 0x0001;
    def.filter.maskBits = 0xFFFF;
    def.filter.groupIndex = group;
    return def;
}

b2Fixture* addEdge(b2Body* body, Vec2 aPoints, Vec2 bPoints, float density) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(aPoints), toMetres(bPoints));
    return body->CreateFixture(&edge, density);
}

b2Fixture* addCircle(b2Body* body, float radiusPoints, b2FixtureDef def) {
    b2CircleShape circle;
    circle.m_radius = radiusPoints / kPointsPerMetre;
    // Box2D copies the shape, so a local one will do; `def` is itself a copy, so the caller's
    // definition never points at it.
    def.shape = &circle;
    return body->CreateFixture(&def);
}

b2Fixture* addBox(b2Body* body, Size halfPoints, b2FixtureDef def) {
    b2PolygonShape box;
    // SetAsBox takes half sizes: half extents of 32 by 16 points make a box 64 by 32 points.
    box.SetAsBox(halfPoints.width / kPointsPerMetre, halfPoints.height / kPointsPerMetre);
    def.shape = &box;
    return body->CreateFixture(&def);
}

void setGroup(b2Fixture* fixture, int16 group) {
    b2Filter filter = fixture->GetFilterData();
    filter.groupIndex = group;
    fixture->SetFilterData(filter);
}

b2MouseJoint* createMouseJoint(b2World& world, const MouseJointSpec& spec) {
    b2MouseJointDef def;
    def.bodyA = spec.bodyA;
    def.bodyB = spec.bodyB;
    // Already in metres, unlike the point arguments above, so it is not converted.
    def.target = spec.target;
    def.maxForce = spec.maxForce;
    def.collideConnected = spec.collideConnected;
    // Turns frequency and damping ratio into spring constants using the bodies' current masses.
    // For a static bodyA and a bodyB of 2 kg, 5 Hz and ratio 0.7 give a stiffness near 1974 and
    // damping near 88. After a mass change, setMouseJointSpring() has to be called again.
    b2LinearStiffness(def.stiffness, def.damping, spec.frequencyHz, spec.dampingRatio, spec.bodyA, spec.bodyB);
    return static_cast<b2MouseJoint*>(world.CreateJoint(&def));
}

void setMouseJointSpring(b2MouseJoint* joint, float frequencyHz, float dampingRatio) {
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, frequencyHz, dampingRatio, joint->GetBodyA(), joint->GetBodyB());
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
}

void setAwake(b2Body* body, bool awake) { body->SetAwake(awake); }
void setEnabled(b2Body* body, bool enabled) { body->SetEnabled(enabled); }

void stopAllMotion(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // Putting a body to sleep zeroes its velocities and forces; waking it straight after lets
        // it react again from rest.
        body->SetAwake(false);
        body->SetAwake(true);
    }
}

void follow(Node* node, const b2Body* body) {
    node->setPosition(pointsOf(body));
    // Box2D angles grow counter-clockwise in radians, node rotation runs the other way in degrees:
    // a quarter turn of pi/2 becomes -90.
    node->setRotation(-(body->GetAngle() * kDegreesPerRadian));
}

void followAll(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        if (Node* node = bodyNode(body)) follow(node, body);
}

World::World(b2Vec2 gravity) : world_(std::make_unique<b2World>(gravity)) {}

World::~World() {
    // The world holds only a plain pointer to the listener, so it is detached first and the
    // listener outlives the world.
    world_->SetContactListener(nullptr);
    world_.reset();
    listener_.reset();
}

void World::installListener(std::unique_ptr<b2ContactListener> listener) {
    // The world switches to the new listener before the assignment below deletes the old one.
    world_->SetContactListener(listener.get());
    listener_ = std::move(listener);
}

void World::destroyBody(b2Body*& body) {
    if (!body) return;
    // Box2D also destroys the joints attached to the body, so a mouse joint on it should go
    // through destroyJoint() first to have its pointer cleared. Neither call is allowed during a
    // world step, contact callbacks included.
    world_->DestroyBody(body);
    body = nullptr;
}

void World::destroyJoint(b2MouseJoint*& joint) {
    if (!joint) return;
    world_->DestroyJoint(joint);
    joint = nullptr;
}

} // namespace engine::physics

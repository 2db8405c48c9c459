/*
 * Runs the engine's physics wrapper against a real Box2D world and checks positions, forces and
 * callbacks with worked numbers. Each test builds its own world, puts bodies in with design
 * coordinates, steps time forward and reads the result back in points or in Box2D's metres. The
 * two scales meet at 32 points to the metre, so speeds and gravity are in metres while the
 * positions passed to the helpers are in points. Bodies belong to their world, so the bare
 * pointers here are good only while it lives.
 */
#include <engine/Node.h>
#include <engine/Physics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
namespace ph = engine::physics;

namespace {

constexpr float kPi = 3.14159265f;

b2Body* ball(b2World& world, Vec2 at, float radius = 16, Node* node = nullptr) {
    b2Body* body = ph::createBody(world, b2_dynamicBody, at, node);
    // Box2D's default fixture density is zero. With 1 the mass follows from the circle's area, and
    // the mouse joint test needs that mass for its expected spring.
    b2FixtureDef def;
    def.density = 1;
    ph::addCircle(body, radius, def);
    return body;
}

void run(ph::World& world, int steps, float dt = 1 / 60.f) {
    // At the default step of 1/60 s, 60 steps make one second of simulated time.
    for (int i = 0; i < steps; ++i) world.step(dt, 8, 3);
}

TEST(PhysicsTest, DesignUnitsAreThirtyTwoToTheMetre) {
    ph::World world({0, 0});
    b2Body* body = ph::createBody(world.get(), b2_staticBody, {384, 200});
    // 384 / 32 = 12 and 200 / 32 = 6.25, both exact in a float, and the way back restores the same
    // points.
    EXPECT_FLOAT_EQ(body->GetPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 6.25f);
    EXPECT_FLOAT_EQ(ph::pointsOf(body).x, 384.0f);
    EXPECT_FLOAT_EQ(ph::pointsOf(body).y, 200.0f);
}

TEST(PhysicsTest, ABodyFallsUnderGravityAsTheFormulaSays) {
    ph::World world({0, -50});
    b2Body* body = ball(world.get(), {384, 900});
    run(world, 60);  // one second: Box2D's semi-implicit Euler lands within a step of 1/2 g t^2
    EXPECT_NEAR(body->GetLinearVelocity().y, -50.0f, 0.01f);
    // The formula gives 900 - 800 = 100 points. Semi-implicit Euler uses the speed from the end of
    // each step, so the body falls about 13 points further, well within the tolerance of 32.
    EXPECT_NEAR(ph::pointsOf(body).y, 900 - 0.5f * 50 * 32, 0.02f * 50 * 32);
}

TEST(PhysicsTest, EdgesStopBodiesFromEitherSide) {
    for (float direction : {-1.f, 1.f}) {
        ph::World world({0, 0});
        b2Body* wall = ph::createBody(world.get(), b2_staticBody, {0, 0});
        ph::addEdge(wall, {0, 500}, {768, 500});
        // For direction 1 the ball starts at y = 400 and rises; for -1 it starts at 600 and falls.
        // At 20 m/s, or 640 points a second, two seconds would carry it far past the edge if
        // nothing stopped it.
        b2Body* body = ball(world.get(), {384, 500 - direction * 100});
        body->SetLinearVelocity({0, direction * 20});
        run(world, 120);
        if (direction > 0) EXPECT_LT(ph::pointsOf(body).y, 500.0f) << "coming up from below";
        else EXPECT_GT(ph::pointsOf(body).y, 500.0f) << "coming down from above";
    }
}

TEST(PhysicsTest, MouseJointSpringComesFromFrequencyAndDampingRatio) {
    ph::World world({0, 0});
    b2Body* ground = ph::createBody(world.get(), b2_staticBody, {0, 0});
    b2Body* body = ball(world.get(), {100, 100});
    const float mass = body->GetMass();
    // The target is in metres, as GetPosition returns it. The 100, 0.1 and true are read back
    // below as frequency, damping ratio and the collide flag.
    b2MouseJoint* joint = ph::createMouseJoint(world.get(), {ground, body, body->GetPosition(), 10000, 100, 0.1f, true});
    // For a spring of f hertz, omega = 2 pi f, the stiffness is m omega^2 and the damping is 2 m
    // ratio omega. The mass is a factor in both, so the body must have its fixture before the
    // joint is made.
    const float omega = 2 * kPi * 100;
    EXPECT_NEAR(joint->GetStiffness(), mass * omega * omega, mass * omega * omega * 1e-4f);
    EXPECT_NEAR(joint->GetDamping(), 2 * mass * 0.1f * omega, 2 * mass * 0.1f * omega * 1e-4f);
    EXPECT_TRUE(joint->GetCollideConnected());

    ph::setMouseJointSpring(joint, 5, 0.7f);
    EXPECT_NEAR(joint->GetStiffness(), mass * std::pow(2 * kPi * 5, 2.f), mass * 1e-2f);

    // A stiff joint pulls the body to its target.
    ph::setMouseJointSpring(joint, 100, 0.1f);
    // SetTarget is Box2D's own call and takes metres, so the design point has to be converted
    // first.
    joint->SetTarget(ph::toMetres({300, 250}));
    run(world, 60, 0.01f);
    EXPECT_NEAR(ph::pointsOf(body).x, 300, 2);
    EXPECT_NEAR(ph::pointsOf(body).y, 250, 2);

    world.destroyJoint(joint);
    // destroyJoint also clears the caller's pointer, which leaves no dangling handle behind.
    EXPECT_EQ(joint, nullptr);
    EXPECT_EQ(world->GetJointCount(), 0);
}

TEST(PhysicsTest, SleepingAndWakingEveryBodyStopsAllMotion) {
    ph::World world({0, 0});
    b2Body* a = ball(world.get(), {100, 100});
    b2Body* b = ball(world.get(), {400, 400});
    a->SetLinearVelocity({5, 3});
    b->SetAngularVelocity(2);
    ph::stopAllMotion(world.get());
    for (b2Body* body : {a, b}) {
        // The bodies must end up awake as well as still, because a sleeping body would not respond
        // to gravity until something woke it.
        EXPECT_TRUE(body->IsAwake());
        EXPECT_EQ(body->GetLinearVelocity().Length(), 0.0f);
        EXPECT_EQ(body->GetAngularVelocity(), 0.0f);
    }
    run(world, 10);
    EXPECT_FLOAT_EQ(ph::pointsOf(a).x, 100);
}

TEST(PhysicsTest, ADisabledBodyNeitherMovesNorCollides) {
    ph::World world({0, -50});
    b2Body* body = ball(world.get(), {384, 600});
    ph::setEnabled(body, false);
    run(world, 30);
    // Half a second of gravity leaves the disabled body exactly where it was. Once enabled again,
    // the same body falls without being rebuilt.
    EXPECT_FLOAT_EQ(ph::pointsOf(body).y, 600);
    ph::setEnabled(body, true);
    run(world, 30);
    EXPECT_LT(ph::pointsOf(body).y, 600);
}

TEST(PhysicsTest, ANodeFollowsItsBodyTurningTheOtherWay) {
    ph::World world({0, 0});
    Node owner;  // plain object: no pool involved
    Node* node = &owner;
    b2Body* body = ball(world.get(), {0, 0}, 16, node);
    EXPECT_EQ(ph::bodyNode(body), node);
    // Box2D angles are radians counter-clockwise and node rotation is degrees clockwise, so pi / 2
    // has to arrive as -90.
    body->SetTransform(ph::toMetres({250, 320}), kPi / 2);
    // Setting the transform does not step the world; followAll alone brings the node to its body.
    ph::followAll(world.get());
    EXPECT_NEAR(node->positionX(), 250, 1e-3);
    EXPECT_NEAR(node->positionY(), 320, 1e-3);
    EXPECT_NEAR(node->rotation(), -90, 1e-3);
    // The node is destroyed before the world, being declared after it, so the body's link is cut
    // while both still exist.
    ph::setBodyNode(body, nullptr);
    EXPECT_EQ(ph::bodyNode(body), nullptr);
}

TEST(PhysicsTest, GroupsDecideWhetherTwoBodiesMeet) {
    struct Case { int16 group; bool meet; };
    // In Box2D a shared negative group never collides and a shared positive group always does.
    // Zero leaves the choice to the category and mask bits, whose defaults let the two meet.
    for (Case c : {Case{-1, false}, Case{1, true}, Case{0, true}}) {
        ph::World world({0, 0});
        b2Body* a = ball(world.get(), {100, 100});
        b2Body* b = ball(world.get(), {300, 100});
        ph::setGroup(a->GetFixtureList(), c.group);
        ph::setGroup(b->GetFixtureList(), c.group);
        EXPECT_EQ(a->GetFixtureList()->GetFilterData().categoryBits, 1);
        a->SetLinearVelocity({20, 0});
        run(world, 60);
        // In one second the first ball would travel 640 points, past the second at 300. Any real
        // hit moves the second by more than the one point allowed here.
        EXPECT_EQ(ph::pointsOf(b).x > 301, c.meet) << "group " << c.group;
    }
}

// Records the callbacks it gets into a log that outlives it.
struct LoggingListener : b2ContactListener {
    std::vector<std::string>* log;
    std::string name;
    LoggingListener(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    // Logging the destructor shows when the world lets go of a listener, in order with the contact
    // events.
    ~LoggingListener() override { log->push_back(name + " freed"); }
    void BeginContact(b2Contact*) override { log->push_back(name + " begin"); }
    void EndContact(b2Contact*) override { log->push_back(name + " end"); }
};

TEST(PhysicsTest, TheListenerHearsContactsAndOutlivesItsWorld) {
    // The log is declared outside the world's block because the last listener still writes to it
    // while the world is being destroyed.
    std::vector<std::string> log;
    {
        ph::World world({0, 0});
        auto* first = world.setContactListener(std::make_unique<LoggingListener>(&log, "first"));
        EXPECT_EQ(world.contactListener(), first);
        b2Body* a = ball(world.get(), {100, 100});
        b2Body* b = ball(world.get(), {110, 100});
        // The centres are 10 points apart, so the balls overlap and the first step reports a
        // contact.
        run(world, 1);
        world.setContactListener(std::make_unique<LoggingListener>(&log, "second"));
        world.destroyBody(b);  // the touching pair ends through the listener now installed
        EXPECT_EQ(b, nullptr);
        b2Body* c = ball(world.get(), {105, 100});
        run(world, 1);
        (void)a; (void)c;
        log.push_back("world going");
    }
    // Replacing a listener frees the old one at once. The pair still touching when the world goes
    // gets no end event, so "second freed" directly follows "world going".
    EXPECT_EQ(log, (std::vector<std::string>{"first begin", "first freed", "second end", "second begin",
                                             "world going", "second freed"}));
}

} // namespace

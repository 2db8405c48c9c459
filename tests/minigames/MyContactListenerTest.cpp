#include "minigames/Physics/MyContactListener.h"

#include <engine/Physics.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace ph = engine::physics;

namespace {

// Four overlapping balls in a row give three touching contacts to feed the listener by hand.
class ContactListFixture : public ::testing::Test {
protected:
    ph::World world{{0, 0}};
    MyContactListener* listener = world.setContactListener(std::make_unique<MyContactListener>());
    std::vector<b2Body*> balls;

    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            b2Body* body = ph::createBody(world.get(), b2_dynamicBody, {100.f + 30 * i, 100});
            b2FixtureDef def;
            def.density = 1;
            ph::addCircle(body, 16, def);
            balls.push_back(body);
        }
    }
    std::vector<b2Contact*> contacts() {
        std::vector<b2Contact*> all;
        for (b2Contact* c = world->GetContactList(); c; c = c->GetNext()) all.push_back(c);
        return all;
    }
    static MyContact pairOf(b2Contact* c) { return {c->GetFixtureA(), c->GetFixtureB()}; }
};

TEST_F(ContactListFixture, AStepRecordsEachTouchingPairOnceAndDestroyingABodyEndsItsPairs) {
    world.step(0.01f, 8, 6);
    ASSERT_EQ(listener->Touching_Pairs.size(), 3u);
    for (b2Contact* c : contacts()) {
        EXPECT_EQ(std::count(listener->Touching_Pairs.begin(), listener->Touching_Pairs.end(), pairOf(c)), 1);
    }
    world.destroyBody(balls[1]);  // touches balls 0 and 2
    EXPECT_EQ(listener->Touching_Pairs.size(), 1u);
}

TEST_F(ContactListFixture, EndingErasesOnlyTheFirstEqualRecordAndKeepsTheOrder) {
    world.step(0.01f, 8, 6);
    auto all = contacts();
    ASSERT_EQ(all.size(), 3u);
    listener->Touching_Pairs.clear();

    // A pair begun twice is held twice; one end removes one of them.
    listener->BeginContact(all[0]);
    listener->BeginContact(all[1]);
    listener->BeginContact(all[0]);
    listener->BeginContact(all[2]);
    listener->EndContact(all[0]);
    EXPECT_EQ(listener->Touching_Pairs,
              (std::vector<MyContact>{pairOf(all[1]), pairOf(all[0]), pairOf(all[2])}));

    // The front record goes, the others keep their order.
    listener->EndContact(all[1]);
    EXPECT_EQ(listener->Touching_Pairs, (std::vector<MyContact>{pairOf(all[0]), pairOf(all[2])}));

    // An end for a pair not held, and the same pair reversed, change nothing.
    listener->EndContact(all[1]);
    MyContact reversed{pairOf(all[0]).fixtureB, pairOf(all[0]).fixtureA};
    EXPECT_FALSE(reversed == pairOf(all[0]));
    EXPECT_EQ(listener->Touching_Pairs.size(), 2u);
}

} // namespace

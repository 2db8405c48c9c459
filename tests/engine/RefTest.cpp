/*
 * Checks when reference-counted objects die. An autoreleased object lasts until the rig's frame
 * step drains the pool, unless a Ptr also holds it. The tests watch a flag set by the destructor,
 * since the object itself cannot be asked once it is gone.
 */
#include "GameRig.h"

#include <engine/Director.h>
#include <engine/Ref.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Tracked : public Ref {
public:
    explicit Tracked(bool* gone, std::function<void()> onDestroy = {}) : gone_(gone), onDestroy_(std::move(onDestroy)) {}
    ~Tracked() override {
        *gone_ = true;
        if (onDestroy_) onDestroy_();
    }

private:
    bool* gone_;
    std::function<void()> onDestroy_;
};

TEST(RefTest, AutoreleasedObjectLivesUntilTheFrameEnds) {
    GameRig rig;
    bool gone = false;
    (new Tracked(&gone))->autorelease();
    EXPECT_FALSE(gone);
    rig.step();
    EXPECT_TRUE(gone);
}

TEST(RefTest, RetainedObjectSurvivesTheDrainAndPtrReleasesIt) {
    GameRig rig;
    bool gone = false;
    Ptr<Tracked> held;
    {
        auto* t = new Tracked(&gone);
        t->autorelease();
        held = t;
        // One reference is waiting for the pool to release it and the other belongs to held. After
        // the drain only the second is left, however many frames follow.
        EXPECT_EQ(t->refCount(), 2u);
    }
    rig.step(3);
    EXPECT_FALSE(gone);
    EXPECT_EQ(held->refCount(), 1u);
    held.reset();
    EXPECT_TRUE(gone);
}

TEST(RefTest, ObjectAutoreleasedWhileDrainingWaitsForTheNextFrame) {
    GameRig rig;
    // The first object's destructor runs during the drain and adds the second to the same pool,
    // which must keep it for the following step.
    bool first = false, second = false;
    (new Tracked(&first, [&] { (new Tracked(&second))->autorelease(); }))->autorelease();
    rig.step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Director::get().pool().size(), 1u);
    rig.step();
    EXPECT_TRUE(second);
}

} // namespace

/*
 * Tests the rig that other tests use to play the game without a device: it feeds in touches, the
 * back key and tilt, steps frames, and controls the clock, the random seed and the application
 * lifecycle. The fixture runs a scene with one layer that writes down every input it receives as
 * text. Each test acts through the rig, then compares that list or reads the state back from the
 * director.
 */
#include "GameRig.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records what reaches it, as "kind finger x y".
class InputLayer : public Layer {
public:
    static InputLayer* make() {
        auto* l = new InputLayer();
        l->init();
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch* t) override { note("began", t); return true; }
    void onTouchMoved(Touch* t) override { note("moved", t); }
    void onTouchEnded(Touch* t) override { note("ended", t); }
    void onTouchCancelled(Touch* t) override { note("cancelled", t); }
    void onBackKey() override { seen.push_back("back"); }
    // The reading is scaled and cut to a whole number, so 0.5 is noted as "tilt 5" and no float
    // formatting enters the comparison.
    void onAcceleration(const Acceleration& a) override { seen.push_back("tilt " + std::to_string(int(a.x * 10))); }
    std::vector<std::string> seen;

private:
    void note(const char* kind, Touch* t) {
        seen.push_back(std::string(kind) + " " + std::to_string(t->id()) + " " + std::to_string(int(t->location().x)) + " " +
                       std::to_string(int(t->location().y)));
    }
};

class GameRigTest : public ::testing::Test {
protected:
    GameRig rig;
    InputLayer* layer = nullptr;
    // The layer switches on each kind of input before its scene starts running; the tests depend
    // on all three being enabled.
    void SetUp() override {
        Scene* scene = Scene::create();
        layer = InputLayer::make();
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        layer->setAccelerometerEnabled(true);
        scene->addChild(layer);
        rig.director().runWithScene(scene);
    }
};

TEST_F(GameRigTest, FingersArriveAtDesignCoordinates) {
    // 1536 by 2048 is twice 768 by 1024. If the rig passed view pixels, or the director scaled the
    // points again, the coordinates below would be halved or doubled.
    rig.director().setFrameSize({1536, 2048});   // the view is twice the canvas: locations stay in design units
    rig.touchDown(1, 100, 200);
    rig.touchDown(2, 700, 1000);
    rig.touchMove(1, 110, 190);
    rig.touchUp(2, 700, 1000);
    // No position is passed, so the cancel reports where finger 1 was last, at 110 190 after its
    // move.
    rig.touchCancel(1);
    // A tap is a press and a release by finger 0 at one point, hence two entries.
    rig.tap(5, 6);
    EXPECT_EQ(layer->seen, (std::vector<std::string>{"began 1 100 200", "began 2 700 1000", "moved 1 110 190",
                                                     "ended 2 700 1000", "cancelled 1 110 190", "began 0 5 6", "ended 0 5 6"}));
}

TEST_F(GameRigTest, BackKeyAndTiltReachEnabledLayers) {
    rig.back();
    rig.tilt(0.5, 0, -1);
    EXPECT_EQ(layer->seen, (std::vector<std::string>{"back", "tilt 5"}));
}

TEST_F(GameRigTest, AdvanceRunsWholeFramesAndMovesTheClock) {
    // The start time is read instead of assumed, as only the difference matters.
    double start = rig.clock().now();
    rig.advance(1.0);
    EXPECT_EQ(rig.director().frameCount(), 60u);
    // Sixty steps of 1/60 need not add up to exactly one second in floating point, so the clock
    // gets a tolerance while the frame count does not.
    EXPECT_NEAR(rig.clock().now() - start, 1.0, 1e-4);
    rig.setClock(86400);
    // setClock sets an absolute time, and the director reads the same clock as the rig.
    EXPECT_EQ(rig.director().clock().now(), 86400);
}

TEST_F(GameRigTest, SeedGivesTheSameSequence) {
    // One seed governs both generators. They are called in the same order after each seeding, so
    // the test holds even if they share state.
    rig.seed(42);
    std::uint32_t first = rig.director().random().arc4random();
    long second = rig.director().random().lrand48();
    rig.seed(42);
    EXPECT_EQ(rig.director().random().arc4random(), first);
    EXPECT_EQ(rig.director().random().lrand48(), second);
}

class LifecycleApp : public Application {
public:
    bool launchFinished() override { return true; }
    void enteredBackground() override { events.push_back("background"); }
    void willEnterForeground() override { events.push_back("foreground"); }
    std::vector<std::string> events;
};

TEST_F(GameRigTest, LifecycleGoesThroughTheApplicationAndLogIsCaptured) {
    // With no application set, the call must simply return.
    rig.background();   // none installed: nothing happens
    LifecycleApp app;
    rig.director().setApplication(&app);
    rig.background();
    rig.foreground();
    // app is a local variable, so the director must let go of it before the test ends.
    rig.director().setApplication(nullptr);
    EXPECT_EQ(app.events, (std::vector<std::string>{"background", "foreground"}));
    engine::log("Invalid spriteFrameName: %s", "x.png");
    // The rig keeps the formatted line, with the arguments already filled in.
    EXPECT_TRUE(rig.logged("Invalid spriteFrameName: x.png"));
}

} // namespace

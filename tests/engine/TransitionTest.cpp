/*
 * Runs scene transitions frame by frame and checks what the director shows during and after them.
 * A shared fixture starts an outgoing scene; each test wraps an incoming scene in a transition,
 * hands that to the director and steps the rig. While it runs, the transition itself is the
 * running scene, and at its end the incoming scene takes over. Scenes report entry and destruction
 * through pointers into the test, so lifetime can be checked without touching a scene that may be
 * gone.
 */
#include "GameRig.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Transition.h>
#include <engine/TouchDispatcher.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts how often it enters and whether it still exists.
class CountingScene : public Scene {
public:
    // Either pointer may be null when a test does not care. The scene is returned autoreleased, so
    // the director or a transition has to take hold of it.
    static CountingScene* make(int* entered, bool* gone) {
        auto* s = new CountingScene();
        s->entered_ = entered;
        s->gone_ = gone;
        s->init();
        s->autorelease();
        return s;
    }
    ~CountingScene() override { if (gone_) *gone_ = true; }
    void onEnter() override { Scene::onEnter(); if (entered_) ++*entered_; }

private:
    int* entered_ = nullptr;
    bool* gone_ = nullptr;
};

class TransitionTest : public ::testing::Test {
protected:
    TransitionTest() {
        // A quarter is exact in binary, so four steps add up to 1.0 with no rounding and the end
        // falls on a known frame.
        rig.setFrameStep(0.25f);
        Director::get().runWithScene(CountingScene::make(nullptr, &outGone));
        out = Director::get().runningScene();
    }
    int inEntered = 0;
    // Declared before the rig, and so destroyed after it: a scene that dies while the rig is torn
    // down can still write here.
    bool outGone = false;
    GameRig rig;
    Scene* out = nullptr;
};

class EveryTransition : public TransitionTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTransition, RunsForItsDurationThenLeavesOnlyTheIncomingScene) {
    Director& d = Director::get();
    Scene* in = CountingScene::make(&inEntered, nullptr);
    Transition* t = makeTransition(GetParam(), 1.0f, in);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->duration(), 1.0f);
    EXPECT_EQ(t->inScene(), in);
    EXPECT_EQ(t->outScene(), out);
    d.replaceScene(t);
    rig.step(3);   // 0.75 s
    EXPECT_EQ(rig.runningScene(), t);
    // The incoming scene already runs inside the transition, while touches stay off until the end.
    EXPECT_TRUE(in->isRunning());
    EXPECT_FALSE(d.touchDispatcher().isEnabled());
    rig.step();    // 1.0 s
    EXPECT_EQ(rig.runningScene(), in);
    EXPECT_EQ(d.sceneCount(), 1u);
    // Still one: the handover at the end must not enter the scene a second time.
    EXPECT_EQ(inEntered, 1);
    // From here on the out pointer dangles and must not be read.
    EXPECT_TRUE(outGone);
    EXPECT_TRUE(d.touchDispatcher().isEnabled());
    // The look is undone.
    EXPECT_EQ(in->position(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(in->scaleX(), 1);
    EXPECT_FLOAT_EQ(in->rotation(), 0);
    EXPECT_EQ(in->opacity(), 255);
    EXPECT_TRUE(in->isVisible());
    EXPECT_TRUE(in->camera().isDefault());
}

// Range leaves out its end, so this runs 0 to 33; 34 is the first number refused below.
INSTANTIATE_TEST_SUITE_P(Numbers, EveryTransition, ::testing::Range(0, 34));

TEST_F(TransitionTest, NumbersOutsideTheTableMakeNothingAndChangeNothing) {
    for (int number : {-1, 34, 100}) {
        Transition* t = makeTransition(number, 0.5f, Scene::create());
        EXPECT_EQ(t, nullptr) << number;
        // Passes null on purpose: the director has to ignore it and keep the current scene.
        Director::get().replaceScene(t);
    }
    rig.step(4);
    EXPECT_EQ(rig.runningScene(), out);
}

struct LookCase {
    int number;
    const char* what;
    std::function<float(const Transition&)> measure;
    float atHalf;
};

// googletest finds this by argument lookup, so it must stay in the namespace of LookCase; it names
// the failing case.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.number << " " << c.what; }

class TransitionLook : public TransitionTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(TransitionLook, HalfWay) {
    const LookCase& c = GetParam();
    Transition* t = makeTransition(c.number, 1.0f, Scene::create());
    Director::get().replaceScene(t);
    rig.step(2);
    EXPECT_FLOAT_EQ(t->progress(), 0.5f);
    // The margin lets a whole-number opacity of 127 or 128 match 127.5.
    EXPECT_NEAR(c.measure(*t), c.atHalf, 0.6f);
}

// Slides are measured half a screen from rest: from -768 to 0, half way is -384. A number may
// appear twice to measure both scenes, as 26 does.
INSTANTIATE_TEST_SUITE_P(Kinds, TransitionLook, ::testing::Values(
    LookCase{0, "outgoing opacity", [](const Transition& t) { return float(t.outScene()->opacity()); }, 127.5f},
    LookCase{1, "black cover opacity", [](const Transition& t) { return float(t.children().front()->opacity()); }, 255},
    LookCase{11, "incoming x from the left", [](const Transition& t) { return t.inScene()->positionX(); }, -384},
    LookCase{13, "incoming y from the top", [](const Transition& t) { return t.inScene()->positionY(); }, 512},
    LookCase{26, "outgoing x pushed left", [](const Transition& t) { return t.outScene()->positionX(); }, -384},
    LookCase{26, "incoming x from the right", [](const Transition& t) { return t.inScene()->positionX(); }, 384},
    LookCase{23, "outgoing scale", [](const Transition& t) { return t.outScene()->scale(); }, 0.5f},
    LookCase{22, "outgoing scale at the turn", [](const Transition& t) { return t.outScene()->scale(); }, 0},
    LookCase{7, "incoming camera edge-on", [](const Transition& t) { return std::abs(t.inScene()->camera().eyeX); }, 1},
    LookCase{32, "zoomed to half at the turn", [](const Transition& t) { return t.inScene()->scale(); }, 0.5f}));

TEST_F(TransitionTest, PushedTransitionLeavesTheOldSceneBelow) {
    Scene* in = Scene::create();
    Director::get().pushScene(TransitionSlideInL::create(0.5f, in));
    rig.step(3);
    EXPECT_EQ(rig.runningScene(), in);
    // Fatal on failure, because the pop below needs a scene to return to.
    ASSERT_EQ(Director::get().sceneCount(), 2u);
    EXPECT_FALSE(outGone);
    Director::get().popScene();
    rig.step();
    EXPECT_EQ(rig.runningScene(), out);
    EXPECT_EQ(out->position(), Vec2(0, 0));   // the slide's push is undone
}

TEST_F(TransitionTest, ReplacedMidwayTakesTheIncomingSceneWithIt) {
    bool inGone = false;
    Scene* in = CountingScene::make(&inEntered, &inGone);
    Director::get().replaceScene(TransitionCrossFade::create(1.0f, in));
    rig.step(2);
    Scene* other = Scene::create();
    Director::get().replaceScene(other);
    // Longer than the 0.5 s the dropped transition had left, so a late finish would show up as the
    // wrong running scene.
    rig.step(4);
    EXPECT_EQ(rig.runningScene(), other);
    EXPECT_TRUE(inGone);
    EXPECT_TRUE(Director::get().touchDispatcher().isEnabled());
}

TEST_F(TransitionTest, ZeroDurationChangesOnTheFirstFrame) {
    Scene* in = Scene::create();
    Director::get().replaceScene(TransitionFade::create(0, in));
    rig.step();
    EXPECT_EQ(rig.runningScene(), in);
}

} // namespace

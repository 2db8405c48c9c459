/*
 * Drives the Director frame by frame through GameRig and checks when scene changes, timers,
 * actions and input registrations take effect. Scene changes are queued and applied inside a
 * frame, both before the timers run and after them, and most tests here pin down one side of that.
 * TraceScene records its lifecycle in a trace owned by the fixture, so the order of events can be
 * compared as a list. A step advances 1/60 s, so a move of 60 units in one second covers one unit
 * per step. The last part checks the conversion between view and design coordinates.
 */
#include "GameRig.h"

#include <engine/CallFunc.h>
#include <engine/Director.h>
#include <engine/Input.h>
#include <engine/Layer.h>
#include <engine/MoveActions.h>
#include <engine/TouchDispatcher.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A scene that writes its lifecycle and its timer calls into a shared trace.
class TraceScene : public Scene {
public:
    static TraceScene* make(std::string name, std::vector<std::string>* trace) {
        auto* s = new TraceScene();
        // The name and the trace are set before init(), because note() uses both.
        s->name_ = std::move(name);
        s->trace_ = trace;
        s->init();
        // From here the pool holds the only reference, so a scene must be given to the director
        // before the frame's drain or it is destroyed.
        s->autorelease();
        return s;
    }
    // Writes to the trace while being destroyed, so the trace has to outlive every scene.
    ~TraceScene() override { note("gone"); }
    void onEnter() override { Scene::onEnter(); note("enter"); }
    void onExit() override { note("exit"); Scene::onExit(); }
    void tick(float) {
        note("tick");
        // Runs after the note, so "tick" precedes whatever the callback sets off. It is empty
        // unless a test sets it.
        if (onTick) onTick();
    }
    std::function<void()> onTick;

private:
    void note(const char* what) { trace_->push_back(name_ + "." + what); }
    std::string name_;
    std::vector<std::string>* trace_ = nullptr;
};

class DirectorTest : public ::testing::Test {
protected:
    std::vector<std::string> trace;   // first: scenes still write to it while the rig tears down
    GameRig rig;
    // Bound once the rig is built. The test that calls Director::reset() asks Director::get()
    // again afterwards instead of using this reference.
    Director& director = Director::get();
    TraceScene* scene(const char* name) { return TraceScene::make(name, &trace); }
    std::size_t count(const std::string& entry) const { return std::count(trace.begin(), trace.end(), entry); }
};

TEST_F(DirectorTest, SceneReplacesItselfFromItsOwnTimer) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    TraceScene* b = scene("b");
    a->schedule(&TraceScene::tick, 0);
    // The change is asked for while a's own timer is running. It waits until the timers are done,
    // so a is not torn down under its own call.
    a->onTick = [&] { director.replaceScene(b); };
    rig.step();
    EXPECT_EQ(rig.runningScene(), b);
    EXPECT_EQ(director.sceneCount(), 1u);
    // a's last reference goes with the frame's pool, after b has started.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.tick", "a.exit", "b.enter", "a.gone"}));
}

TEST_F(DirectorTest, PushedSceneSuspendsTheCoveredOneUntilItPopsItself) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    a->schedule(&TraceScene::tick, 0);
    TraceScene* b = scene("b");
    director.pushScene(b);
    EXPECT_EQ(rig.runningScene(), a);   // queued until the frame
    rig.step();
    ASSERT_EQ(rig.runningScene(), b);
    EXPECT_FALSE(a->isRunning());
    trace.clear();
    b->schedule(&TraceScene::tick, 0);
    b->onTick = [&] { director.popScene(); };
    // In the first frame b ticks and pops itself, and a is entered in that same frame. The other
    // two frames give the two a.tick entries.
    rig.step(3);
    EXPECT_EQ(rig.runningScene(), a);
    // a was held while covered; b went away; a runs again from the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.tick", "b.exit", "b.gone", "a.enter", "a.tick", "a.tick"}));
}

TEST_F(DirectorTest, PopToRootFromTheTopScene) {
    TraceScene* root = scene("root");
    director.runWithScene(root);
    director.pushScene(scene("b"));
    rig.step();
    TraceScene* c = scene("c");
    director.pushScene(c);
    rig.step();
    ASSERT_EQ(director.sceneCount(), 3u);
    c->schedule(&TraceScene::tick, 0);
    // Asked with three scenes on the stack, so one call has to remove both c and the covered b.
    c->onTick = [&] { director.popToRootScene(); };
    rig.step();
    EXPECT_EQ(rig.runningScene(), root);
    EXPECT_EQ(director.sceneCount(), 1u);
    EXPECT_EQ(count("b.gone") + count("c.gone"), 2u);
    // Once at the start and once on the return.
    EXPECT_EQ(count("root.enter"), 2u);
    EXPECT_EQ(count("b.enter"), 1u);   // covered b is not entered on the way down
}

TEST_F(DirectorTest, ChangesAskedBetweenFramesLandAtTheNextFrame) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    a->schedule(&TraceScene::tick, 0);
    director.replaceScene(scene("b"));   // as a touch handler would
    EXPECT_EQ(rig.runningScene(), a);
    rig.step();
    EXPECT_EQ(count("a.tick"), 0u);       // replaced before its timers ran again
    EXPECT_EQ(className(*rig.runningScene()), "TraceScene");
    // Only the address is compared, since a may be gone by now. The new scene was created while a
    // was alive, so it cannot have the same address.
    EXPECT_NE(rig.runningScene(), a);
}

TEST_F(DirectorTest, NewSceneMayReplaceItselfOnItsFirstFrame) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    rig.step();
    TraceScene* b = scene("b");
    TraceScene* c = scene("c");
    b->onTick = [&] { director.replaceScene(c); };
    // c is held by the pool alone until b asks for it, so b has to tick in its first frame, before
    // the drain. The queued change is applied ahead of the timers, which makes that possible.
    b->scheduleOnce(&TraceScene::tick, 0);
    director.replaceScene(b);
    // The extra frames would show a scene entered twice.
    rig.step(3);
    EXPECT_EQ(rig.runningScene(), c);
    EXPECT_EQ(count("b.enter"), 1u);
    EXPECT_EQ(count("c.enter"), 1u);
}

TEST_F(DirectorTest, ActionsStepBeforeScheduledCallbacks) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    a->schedule(&TraceScene::tick, 0);
    // Added after the timer, yet it runs first: the order comes from the frame, not from the order
    // of registration.
    a->runAction(CallFunc::create([&] { trace.push_back("action"); }));
    rig.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "action", "a.tick"}));
}

TEST_F(DirectorTest, CoveredSceneHoldsActionsTouchesAndBackKey) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    Layer* layer = Layer::create();
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    a->addChild(layer);
    layer->runAction(MoveBy::create(1, {60, 0}));
    // The scene is already running, so adding the layer registers it for touches and keys at once.
    ASSERT_TRUE(director.touchDispatcher().contains(layer));
    ASSERT_TRUE(director.input().containsKey(layer));
    director.pushScene(scene("b"));
    rig.step(30);
    // Exactly 0 and not one step's worth, because the push is applied before the actions of that
    // frame.
    EXPECT_FLOAT_EQ(layer->positionX(), 0);
    EXPECT_FALSE(director.touchDispatcher().contains(layer));
    EXPECT_FALSE(director.input().containsKey(layer));
    director.popScene();
    rig.step(30);
    // The pop also takes effect at the start of its frame, so all 30 steps count: 30 / 60 s at 60
    // units per second.
    EXPECT_NEAR(layer->positionX(), 30, 1e-3);
    EXPECT_TRUE(director.touchDispatcher().contains(layer));
    EXPECT_TRUE(director.input().containsKey(layer));
}

class CountingLayer : public Layer {
public:
    static CountingLayer* make() {
        auto* l = new CountingLayer();
        l->init();
        l->autorelease();
        return l;
    }
    void tick(float) { ++fired; }
    int fired = 0;
};

// A mini-game's own pause is the game's to undo: a scene pushed over it and popped again gives
// back only what the covering took, while a child the game did not hold runs on.
TEST_F(DirectorTest, PauseAskedByTheGameOutlastsACoveringScene) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    CountingLayer* game = CountingLayer::make();
    Layer* child = Layer::create();
    game->addChild(child);
    a->addChild(game);
    game->schedule(&CountingLayer::tick, 0);
    game->runAction(MoveBy::create(1, {60, 0}));
    child->runAction(MoveBy::create(1, {60, 0}));
    // Holds the game's own timers and actions but not those of its child.
    game->pauseSchedulerAndActions();
    director.pushScene(scene("b"));
    rig.step(10);
    director.popScene();
    rig.step(30);
    EXPECT_EQ(game->fired, 0);
    EXPECT_FLOAT_EQ(game->positionX(), 0);
    // Of the 40 frames, the child moves only in the 30 after the pop.
    EXPECT_NEAR(child->positionX(), 30, 1e-3);
    game->resumeSchedulerAndActions();
    rig.step(30);
    // One call per step since the resume; the frames spent paused are not made up for.
    EXPECT_EQ(game->fired, 30);
    EXPECT_NEAR(game->positionX(), 30, 1e-3);
}

class CountingRenderer : public Renderer {
public:
    // The director owns the renderer, so the count is kept outside it, in an int of the test that
    // must last as long as frames are drawn.
    explicit CountingRenderer(int* frames) : frames_(frames) {}
    void drawFrame(Node&) override { ++*frames_; }

private:
    int* frames_;
};

TEST_F(DirectorTest, StoppedAnimationRunsNoTimersAndDrawsNothing) {
    int drawn = 0;
    director.setRenderer(std::make_unique<CountingRenderer>(&drawn));
    TraceScene* a = scene("a");
    director.runWithScene(a);
    a->schedule(&TraceScene::tick, 0);
    a->runAction(MoveBy::create(1, {60, 0}));
    director.stopAnimation();
    rig.step(5);
    director.draw();
    EXPECT_EQ(count("a.tick"), 0u);
    EXPECT_EQ(drawn, 0);
    // Steps taken while stopped are not counted as frames either.
    EXPECT_EQ(director.frameCount(), 0u);
    EXPECT_FLOAT_EQ(a->positionX(), 0);
    director.startAnimation();
    rig.step(2);
    director.draw();
    EXPECT_EQ(count("a.tick"), 2u);
    // One draw after two steps: stepping does not draw by itself, only draw() does.
    EXPECT_EQ(drawn, 1);
    // Two steps of one unit, with no catching up for the five stopped ones.
    EXPECT_NEAR(a->positionX(), 2, 1e-3);
}

TEST_F(DirectorTest, PauseHoldsTimeButAppliesSceneChanges) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    a->schedule(&TraceScene::tick, 0);
    director.pause();
    director.pushScene(scene("b"));
    rig.step(2);
    EXPECT_EQ(count("a.tick"), 0u);
    // The push went through although time stood still, so a paused game can still change scenes.
    EXPECT_EQ(director.sceneCount(), 2u);
}

TEST_F(DirectorTest, ResetTearsScenesDownWithTheirServices) {
    TraceScene* a = scene("a");
    director.runWithScene(a);
    director.pushScene(scene("b"));
    rig.step();
    Director::reset();
    // Only the running scene exits here, as a had already left when b covered it.
    EXPECT_EQ(count("b.exit"), 1u);
    EXPECT_EQ(count("a.gone") + count("b.gone"), 2u);
    EXPECT_EQ(Director::get().sceneCount(), 0u);
}

// view is a point in frame pixels with y down; gl is the same point in design units with y up.
struct CanvasCase {
    Size frame;
    Vec2 view;
    Vec2 gl;
};

class DirectorCanvas : public ::testing::TestWithParam<CanvasCase> {
protected:
    GameRig rig;
};

TEST_P(DirectorCanvas, ExactFitStretchesEachAxis) {
    const CanvasCase& c = GetParam();
    Director& d = Director::get();
    d.setFrameSize(c.frame);
    d.setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
    // The window size stays the design size, whatever the frame.
    EXPECT_EQ(d.winSize(), Size(768, 1024));
    Vec2 gl = d.convertToGL(c.view);
    EXPECT_NEAR(gl.x, c.gl.x, 1e-3);
    EXPECT_NEAR(gl.y, c.gl.y, 1e-3);
    // Converting back must return the original point, so the two functions have to stay exact
    // inverses.
    Vec2 back = d.convertToUI(gl);
    EXPECT_NEAR(back.x, c.view.x, 1e-3);
    EXPECT_NEAR(back.y, c.view.y, 1e-3);
}

// Each axis has its own scale: x * 768 / width and 1024 - y * 1024 / height. For 108, 192 in a
// 1080 x 1920 frame that is 76.8 and 1024 - 102.4 = 921.6.
INSTANTIATE_TEST_SUITE_P(Frames, DirectorCanvas, ::testing::Values(
    CanvasCase{{768, 1024}, {0, 0}, {0, 1024}},
    CanvasCase{{768, 1024}, {100, 24}, {100, 1000}},
    CanvasCase{{1536, 2048}, {1536, 2048}, {768, 0}},
    CanvasCase{{1080, 1920}, {540, 960}, {384, 512}},      // another aspect: stretched, no border
    CanvasCase{{1080, 1920}, {108, 192}, {76.8f, 921.6f}}));

} // namespace

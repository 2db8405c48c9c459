/*
 * Feeds the engine's scheduler frames of chosen length and checks which callbacks ran, how often
 * and in what order. A recording node is the target: it logs its calls into a trace that targets
 * can share, keeps the times passed to tickA, and can run extra work inside that callback to
 * change the schedule mid-frame. Tests of the bare scheduler call tick directly, while those that
 * need a running scene let the rig step the frames. A target and a callback together name a timer,
 * so a second request for the pair meets the existing timer.
 */
#include "GameRig.h"

#include <engine/Director.h>
#include <engine/MoveActions.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A target that records every call it gets, into a trace shared by all targets of a test.
class Probe : public Node {
public:
    Probe(std::string name, std::vector<std::string>* trace) : name_(std::move(name)), trace_(trace) {}
    void update(float dt) override { note("update"); }
    // dts is written after note returns, and note may run onA. A probe that drops its own last
    // reference in onA must therefore stay alive until this call ends.
    void tickA(float dt) { note("a"); dts.push_back(dt); }
    void tickB(float dt) { note("b"); }
    std::vector<float> dts;
    std::function<void()> onA;   // extra work done inside tickA

private:
    // Logs first and runs onA second, so whatever onA triggers shows up after the entry for this
    // call. The trace may be null, which turns logging off.
    void note(const char* what) {
        if (trace_) trace_->push_back(name_ + "." + what);
        if (std::string(what) == "a" && onA) onA();
    }
    std::string name_;
    std::vector<std::string>* trace_;
};

Ptr<Probe> makeProbe(const std::string& name = "p", std::vector<std::string>* trace = nullptr) {
    return Ptr<Probe>::adopt(new Probe(name, trace));
}

class SchedulerTest : public ::testing::Test {
protected:
    GameRig rig;
    // Declared after rig, and so bound after the rig has been built; members are initialised in
    // this order.
    Scheduler& scheduler = Director::get().scheduler();
    void run(float dt, int frames) {
        for (int i = 0; i < frames; ++i) scheduler.tick(dt);
    }
};

struct FiringCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    float dt;
    int frames;
    std::size_t calls;
};

void PrintTo(const FiringCase& c, std::ostream* os) { *os << c.name; }

class SchedulerFiring : public SchedulerTest, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(SchedulerFiring, CallCount) {
    const FiringCase& c = GetParam();
    auto p = makeProbe();
    scheduler.schedule(p.get(), timerFn(&Probe::tickA), c.interval, c.repeat, c.delay, false);
    run(c.dt, c.frames);
    EXPECT_EQ(p->dts.size(), c.calls);
}

constexpr unsigned kForever = Scheduler::kRepeatForever;

// Quarter-second frames add up exactly in binary, so rounding cannot shift a beat.
// DelayThenInterval runs 6 x 0.25 = 1.5 s and gets the delayed call at 1.0 and the next at 1.5.
// RepeatTwoMeansThreeCalls stops after 0.5, 1.0 and 1.5 although 10 s pass. LongFrameRepeatCount
// has room for many beats in a 5 s frame, yet makes one call per frame and is finished after two.
INSTANTIATE_TEST_SUITE_P(Rules, SchedulerFiring, ::testing::Values(
    FiringCase{"EveryFrame", 0, kForever, 0, 0.25f, 10, 10},
    FiringCase{"Interval", 1, kForever, 0, 0.25f, 8, 2},
    FiringCase{"BeforeFirstInterval", 1, kForever, 0, 0.25f, 3, 0},
    FiringCase{"RepeatTwoMeansThreeCalls", 0.5f, 2, 0, 0.25f, 40, 3},
    FiringCase{"OneShotAfterDelay", 0, 0, 1, 0.25f, 40, 1},
    FiringCase{"OneShotNotBeforeDelay", 0, 0, 1, 0.25f, 3, 0},
    FiringCase{"DelayThenInterval", 0.5f, kForever, 1, 0.25f, 6, 2},
    FiringCase{"LongFrameCallsOnce", 1, kForever, 0, 3.5f, 1, 1},
    FiringCase{"LongFramesEachCallOnce", 1, kForever, 0, 3.5f, 4, 4},
    FiringCase{"LongFrameRepeatCount", 0.1f, 1, 0, 5, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The beats stay on whole seconds after the late call. A timer that restarted at 3.5 would next be
// due at 4.5 and would have made two calls by 5.0, not three.
TEST_F(SchedulerTest, LongFrameKeepsThePhaseAndPassesRealElapsedTime) {
    auto p = makeProbe();
    scheduler.schedule(p.get(), timerFn(&Probe::tickA), 1, kForever, 0, false);
    scheduler.tick(3.5f);   // one call, not three; next beat is at 4.0
    scheduler.tick(0.25f);
    EXPECT_EQ(p->dts.size(), 1u);
    scheduler.tick(0.25f);  // 4.0
    scheduler.tick(1.0f);   // 5.0
    ASSERT_EQ(p->dts.size(), 3u);
    EXPECT_FLOAT_EQ(p->dts[0], 3.5f);
    EXPECT_FLOAT_EQ(p->dts[1], 0.5f);
    EXPECT_FLOAT_EQ(p->dts[2], 1.0f);
}

// Timers run grouped by target, in the order the targets were first scheduled: b's two come
// together although a's was added between them. The updates sort as b at -3, c at 0 and a at 5,
// and b.update appears once because the second request replaces the first. The system callback
// precedes even the update at -3.
TEST_F(SchedulerTest, UpdatesByPriorityThenOrderThenTimersByTarget) {
    std::vector<std::string> trace;
    auto a = makeProbe("a", &trace), b = makeProbe("b", &trace), c = makeProbe("c", &trace);
    scheduler.schedule(b.get(), timerFn(&Probe::tickB), 0, kForever, 0, false);
    scheduler.schedule(a.get(), timerFn(&Probe::tickB), 0, kForever, 0, false);
    scheduler.schedule(b.get(), timerFn(&Probe::tickA), 0, kForever, 0, false);
    scheduler.scheduleUpdate(c.get(), 0, false);
    scheduler.scheduleUpdate(a.get(), 5, false);
    scheduler.scheduleUpdate(b.get(), 0, false);
    scheduler.scheduleUpdate(b.get(), -3, false);   // moves b to the front
    scheduler.scheduleSystem(&trace, 0, [&](float) { trace.push_back("system"); });
    scheduler.tick(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"system", "b.update", "c.update", "a.update", "b.b", "b.a", "a.b"}));
}

// The second request comes at 0.5 s. If it restarted the delay the call would come at 1.5, and if
// it were queued as well there would be two; the last eight frames rule out the second.
TEST_F(SchedulerTest, OneShotRequestedAgainKeepsItsFirstDelay) {
    auto p = makeProbe();
    scheduler.scheduleOnce(p.get(), timerFn(&Probe::tickA), 1, false);
    run(0.25f, 2);
    scheduler.scheduleOnce(p.get(), timerFn(&Probe::tickA), 1, false);
    run(0.25f, 2);   // 1.0 s after the first request
    EXPECT_EQ(p->dts.size(), 1u);
    run(0.25f, 8);
    EXPECT_EQ(p->dts.size(), 1u);
}

TEST_F(SchedulerTest, SchedulingAgainOnlyChangesTheInterval) {
    auto p = makeProbe();
    scheduler.schedule(p.get(), timerFn(&Probe::tickA), 1, 2, 0, false);
    run(0.25f, 4);
    ASSERT_EQ(p->dts.size(), 1u);
    // Calls come at 1.0, 1.5 and 2.0 s. A new delay of 3 would leave nothing at 1.5, and a new
    // repeat would keep the timer going through the last ten seconds.
    scheduler.schedule(p.get(), timerFn(&Probe::tickA), 0.5f, kForever, 3, false);  // repeat and delay ignored
    run(0.25f, 2);
    EXPECT_EQ(p->dts.size(), 2u);
    run(0.25f, 40);
    EXPECT_EQ(p->dts.size(), 3u);   // still three calls in all
}

TEST_F(SchedulerTest, FinishedOneShotMayScheduleItselfAgain) {
    auto p = makeProbe();
    int again = 1;
    // This request is made while the first call is still running, so the finished one-shot must no
    // longer count as pending; otherwise the request would be taken for a repeat of it and lost.
    // again ends the chain after the second call.
    p->onA = [&] {
        if (again-- > 0) scheduler.scheduleOnce(p.get(), timerFn(&Probe::tickA), 0.5f, false);
    };
    scheduler.scheduleOnce(p.get(), timerFn(&Probe::tickA), 0.5f, false);
    run(0.25f, 2);
    EXPECT_TRUE(scheduler.isScheduled(p.get(), timerFn(&Probe::tickA)));
    run(0.25f, 2);
    EXPECT_EQ(p->dts.size(), 2u);
    EXPECT_FALSE(scheduler.isScheduled(p.get(), timerFn(&Probe::tickA)));
}

TEST_F(SchedulerTest, PausedTargetHoldsTimersAndUpdateIncludingNewOnes) {
    std::vector<std::string> trace;
    auto p = makeProbe("p", &trace);
    scheduler.schedule(p.get(), timerFn(&Probe::tickA), 0, kForever, 0, false);
    // A pause belongs to the target, not to the timers it has at that moment: what is added later
    // is held too, even for q, which had none when it was paused.
    scheduler.pauseTarget(p.get());
    scheduler.schedule(p.get(), timerFn(&Probe::tickB), 0, kForever, 0, false);
    scheduler.scheduleUpdate(p.get(), 0, false);
    auto q = makeProbe("q", &trace);
    scheduler.pauseTarget(q.get());   // paused before it has any timer
    scheduler.scheduleOnce(q.get(), timerFn(&Probe::tickA), 0, false);
    run(0.25f, 4);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(scheduler.isTargetPaused(p.get()));
    scheduler.resumeTarget(p.get());
    scheduler.resumeTarget(q.get());
    scheduler.tick(0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.update", "p.a", "p.b", "q.a"}));
}

TEST_F(SchedulerTest, NodePauseHoldsItsOwnTimersNotItsChildren) {
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    std::vector<std::string> trace;
    auto layer = makeProbe("layer", &trace), child = makeProbe("child", &trace);
    scene->addChild(layer.get());
    layer->addChild(child.get());
    layer->schedule(&Probe::tickA, 0);
    child->schedule(&Probe::tickA, 0);
    layer->pauseSchedulerAndActions();
    layer->schedule(&Probe::tickB, 0);   // added while paused: stays paused
    rig.step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"child.a", "child.a"}));
}

// Whatever the game does to a held node's timers and actions, both stay held until it resumes it.
TEST_F(SchedulerTest, GameHoldOutlastsUnschedulingAndCleanup) {
    struct Way {
        const char* name;
        void (*apply)(Scene* scene, Probe* node);
    };
    const Way ways[] = {
        {"all timers unscheduled", [](Scene*, Probe* node) { node->unscheduleAllSelectors(); }},
        {"update and timers unscheduled", [](Scene*, Probe* node) { node->unscheduleUpdate(); node->unscheduleAllSelectors(); }},
        {"cleanup", [](Scene*, Probe* node) { node->cleanup(); }},
        {"removed with cleanup and added again", [](Scene* scene, Probe* node) {
             Ptr<Probe> keep(node);
             node->removeFromParent(true);
             scene->addChild(node);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Scene* scene = Scene::create();
        Director::get().runWithScene(scene);
        rig.step();
        std::vector<std::string> trace;
        auto node = makeProbe("held", &trace);
        scene->addChild(node.get());
        node->schedule(&Probe::tickA, 0);
        node->pauseSchedulerAndActions();
        way.apply(scene, node.get());
        node->schedule(&Probe::tickB, 0);
        node->runAction(MoveBy::create(1, {60, 0}));
        rig.step(3);
        EXPECT_TRUE(trace.empty());
        EXPECT_FLOAT_EQ(node->positionX(), 0);
        EXPECT_TRUE(node->isHeldByGame());
        node->resumeSchedulerAndActions();
        rig.step(3);
        EXPECT_FALSE(trace.empty());
        EXPECT_GT(node->positionX(), 0);
        // The trace dies with this pass of the loop, so the node has to leave the scene first or
        // it could later write into a dead vector.
        scene->removeAllChildren();
    }
}

TEST_F(SchedulerTest, DestroyedNodeLeavesNoPausedStateBehind) {
    auto node = makeProbe();
    node->schedule(&Probe::tickA, 0);
    node->pauseSchedulerAndActions();
    ASSERT_TRUE(scheduler.isTargetPaused(node.get()));
    // Kept just to look the entry up. A later node may get the same address and would start out
    // paused if the entry had stayed.
    const Ref* address = node.get();
    node.reset();
    EXPECT_FALSE(scheduler.isTargetPaused(address));
}

TEST_F(SchedulerTest, UnscheduleFromInsideCallbacks) {
    std::vector<std::string> trace;
    auto a = makeProbe("a", &trace), b = makeProbe("b", &trace);
    scheduler.scheduleUpdate(b.get(), 0, false);
    scheduler.schedule(a.get(), timerFn(&Probe::tickA), 0, kForever, 0, false);
    scheduler.schedule(a.get(), timerFn(&Probe::tickB), 0, kForever, 0, false);
    scheduler.schedule(b.get(), timerFn(&Probe::tickA), 0, kForever, 0, false);
    // a's first timer takes away its own sibling, itself, and everything of b (update included).
    a->onA = [&] {
        scheduler.unschedule(a.get(), timerFn(&Probe::tickB));
        scheduler.unschedule(a.get(), timerFn(&Probe::tickA));
        scheduler.unscheduleAll(b.get());
    };
    // In the first frame b.update has already run when a's timer removes the rest, so a.b and b.a
    // are missing from that same frame, and the next two frames add nothing.
    run(0.25f, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"b.update", "a.a"}));
    EXPECT_FALSE(scheduler.isScheduled(a.get(), timerFn(&Probe::tickA)));
}

TEST_F(SchedulerTest, TargetsDestroyedFromCallbacksAreSafe) {
    std::vector<std::string> trace;
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    auto killer = makeProbe("killer", &trace);
    Probe* victim = new Probe("victim", &trace);
    Probe* self = new Probe("self", &trace);
    scene->addChild(killer.get());
    scene->addChild(victim);
    scene->addChild(self);
    victim->release();   // the scene holds the only references now
    self->release();
    killer->schedule(&Probe::tickA, 0);
    victim->schedule(&Probe::tickA, 0);
    victim->scheduleUpdate();
    self->schedule(&Probe::tickA, 0);
    killer->onA = [&] {
        // Removal destroys the victim, so the pointer is cleared; killer's timer runs twice more
        // and would otherwise use it. The victim's update ran earlier in the frame, but its timer
        // comes after killer's and is dropped.
        if (victim) victim->removeFromParent();
        victim = nullptr;
    };
    // The closure lives inside the probe it removes, so the probe's destruction has to wait until
    // the timer call has returned.
    self->onA = [&] { self->removeFromParent(); };   // its last reference, dropped from its own timer
    rig.step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"victim.update", "killer.a", "self.a", "killer.a", "killer.a"}));
    EXPECT_EQ(scene->childrenCount(), 1u);
}

TEST_F(SchedulerTest, UnscheduleEverythingLeavesSystemCallbacks) {
    auto p = makeProbe();
    int system = 0;
    scheduler.scheduleSystem(&system, 0, [&](float) { ++system; });
    scheduler.schedule(p.get(), timerFn(&Probe::tickA), 0, kForever, 0, false);
    scheduler.unscheduleEverything();
    scheduler.tick(0.1f);
    EXPECT_EQ(system, 1);
    EXPECT_TRUE(p->dts.empty());
    scheduler.unscheduleSystem(&system);
    scheduler.tick(0.1f);
    EXPECT_EQ(system, 1);
}

TEST_F(SchedulerTest, TimeScaleStretchesTime) {
    auto p = makeProbe();
    scheduler.setTimeScale(0.5f);
    scheduler.schedule(p.get(), timerFn(&Probe::tickA), 1, kForever, 0, false);
    // Each 0.25 s frame counts as 0.125: seven give 0.875, just short of the interval, and the
    // eighth reaches 1.0.
    run(0.25f, 7);
    EXPECT_TRUE(p->dts.empty());
    run(0.25f, 1);
    EXPECT_EQ(p->dts.size(), 1u);
}

} // namespace

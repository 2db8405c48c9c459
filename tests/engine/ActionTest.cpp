/*
 * Runs actions on nodes in a scene and checks position, scale, colour, visibility and camera
 * against values worked out by hand. A test starts an action with runAction, and then tick alone
 * moves time on, so a value read between ticks is the state after a known number of seconds. One
 * table-driven test samples many kinds of action along their course. The tests after it cover
 * exact landing, overlapping moves, containers such as Sequence and Repeat, reversing, copying,
 * and the Animate and Follow actions.
 */
#include "ActionFixture.h"

#include <engine/ActionEase.h>
#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Animate.h>
#include <engine/Blink.h>
#include <engine/CallFunc.h>
#include <engine/FadeActions.h>
#include <engine/Follow.h>
#include <engine/MoveActions.h>
#include <engine/OrbitCamera.h>
#include <engine/ProgressActions.h>
#include <engine/Progressable.h>
#include <engine/Repeat.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>
#include <engine/Sprite.h>
#include <engine/TintActions.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
// A node that the progress actions can drive.
class Bar : public Node, public Progressable {
public:
    static Bar* create() { return createAutoreleased<Bar>(); }
    void setPercentage(float p) override { percent_ = p; }
    float percentage() const override { return percent_; }

private:
    float percent_ = 0;
};

// Records every progress value it is given.
class Probe : public ActionInterval {
public:
    // The log belongs to the test and is only borrowed here, so it must outlive the ticks that run
    // the probe.
    static Probe* create(float d, std::vector<float>* log) {
        auto* p = autoreleased(new Probe(d));
        p->log_ = log;
        return p;
    }
    void update(float t) override { log_->push_back(t); }
    Probe* copy() const override { return create(duration_, log_); }

private:
    using ActionInterval::ActionInterval;
    std::vector<float>* log_ = nullptr;
};

// One row of the table: setup puts a fresh node in its starting state, make builds the action
// after that, and probe reduces the node to the single float compared.
struct KindCase {
    std::string name;
    std::function<void(Node*)> setup;
    std::function<Action*()> make;
    std::function<float(Node*)> probe;
    std::vector<std::pair<float, float>> expected;  // (seconds, value), in time order
};
} // namespace

class ActionKinds : public ActionFixture {};

TEST_F(ActionKinds, ValuesAtChosenTimes) {
    auto x = [](Node* n) { return n->positionX(); };
    auto y = [](Node* n) { return n->positionY(); };
    auto none = [](Node*) {};
    // Progress t is linear unless an ease bends it. A jump of height h adds 4 * h * t * (1 - t)
    // within a hop, so height 50 gives 37.5 at t 0.25. With two hops to (40, 8), t 0.25 is the top
    // of the first hop: 20 plus a quarter of 8 is 22. RotateTo takes the shorter way, so 350 to 10
    // passes 360 and ends at 370, and a start of 450 counts as 90. Bytes are rounded: fading in
    // reaches 63.75 at t 0.25, expected as 64.
    const std::vector<KindCase> cases = {
        {"MoveBy", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1, {100, -40}); }, x,
         {{0.25f, 35}, {0.5f, 60}, {1, 110}}},
        {"MoveTo", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveTo::create(1, {110, 50}); }, y,
         {{0.25f, 20}, {0.75f, 40}, {1, 50}}},
        {"JumpBy height", none, [] { return JumpBy::create(1, {100, 0}, 50, 1); }, y,
         {{0.25f, 37.5f}, {0.5f, 50}, {0.75f, 37.5f}, {1, 0}}},
        {"JumpTo two hops", none, [] { return JumpTo::create(1, {40, 8}, 20, 2); }, y,
         {{0.25f, 22}, {0.5f, 4}, {0.75f, 26}, {1, 8}}},
        {"JumpTo x", none, [] { return JumpTo::create(1, {40, 8}, 20, 2); }, x, {{0.25f, 10}, {1, 40}}},
        {"ScaleTo", none, [] { return ScaleTo::create(1, 2); }, [](Node* n) { return n->scaleY(); },
         {{0.25f, 1.25f}, {1, 2}}},
        {"ScaleTo xy", none, [] { return ScaleTo::create(1, 2, 3); }, [](Node* n) { return n->scaleY(); },
         {{0.5f, 2}, {1, 3}}},
        {"ScaleBy", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 3); },
         [](Node* n) { return n->scaleX(); }, {{0.25f, 3}, {0.5f, 4}, {1, 6}}},
        {"RotateTo", none, [] { return RotateTo::create(1, 90); }, [](Node* n) { return n->rotation(); },
         {{0.25f, 22.5f}, {1, 90}}},
        {"RotateTo short way over 0", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         [](Node* n) { return n->rotation(); }, {{0.5f, 360}, {1, 370}}},
        {"RotateTo short way negative", [](Node* n) { n->setRotation(-90); }, [] { return RotateTo::create(1, 180); },
         [](Node* n) { return n->rotation(); }, {{0.5f, -135}, {1, -180}}},
        {"RotateTo from beyond a turn", [](Node* n) { n->setRotation(450); }, [] { return RotateTo::create(1, 0); },
         [](Node* n) { return n->rotation(); }, {{0.5f, 45}, {1, 0}}},
        {"RotateBy", none, [] { return RotateBy::create(1, -360); }, [](Node* n) { return n->rotation(); },
         {{0.25f, -90}, {1, -360}}},
        {"FadeTo", none, [] { return FadeTo::create(1, 55); }, [](Node* n) { return float(n->opacity()); },
         {{0.25f, 205}, {0.5f, 155}, {1, 55}}},
        {"FadeOut from current", [](Node* n) { n->setOpacity(100); }, [] { return FadeOut::create(1); },
         [](Node* n) { return float(n->opacity()); }, {{0.25f, 75}, {0.5f, 50}, {1, 0}}},
        {"FadeIn from current", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); },
         [](Node* n) { return float(n->opacity()); }, {{0.25f, 64}, {0.5f, 128}, {1, 255}}},
        {"TintTo", none, [] { return TintTo::create(1, 0, 100, 255); }, [](Node* n) { return float(n->color().g); },
         {{0.5f, 178}, {1, 100}}},
        {"TintBy", none, [] { return TintBy::create(1, -100, 0, 0); }, [](Node* n) { return float(n->color().r); },
         {{0.25f, 230}, {0.5f, 205}, {1, 155}}},
        {"TintBy clamps", none, [] { return TintBy::create(1, 100, 0, 0); }, [](Node* n) { return float(n->color().r); },
         {{0.5f, 255}, {1, 255}}},
        {"Blink", none, [] { return Blink::create(1, 2); }, [](Node* n) { return float(n->isVisible()); },
         {{0.125f, 0}, {0.375f, 1}, {0.625f, 0}, {0.875f, 1}, {1, 1}}},
        {"Blink restores hidden", [](Node* n) { n->setVisible(false); }, [] { return Blink::create(1, 2); },
         [](Node* n) { return float(n->isVisible()); }, {{0.375f, 1}, {1, 0}}},
        {"ProgressFromTo", none, [] { return ProgressFromTo::create(1, 0, 100); },
         [](Node* n) { return dynamic_cast<Bar*>(n)->percentage(); }, {{0.25f, 25}, {1, 100}}},
        {"ProgressTo", [](Node* n) { dynamic_cast<Bar*>(n)->setPercentage(20); }, [] { return ProgressTo::create(1, 40); },
         [](Node* n) { return dynamic_cast<Bar*>(n)->percentage(); }, {{0.5f, 30}, {1, 40}}},
        {"OrbitCamera eye", none, [] { return OrbitCamera::create(1, 1, 0, 0, 90, 0, 0); },
         [](Node* n) { return n->camera().eyeX; }, {{0.5f, 0.7071068f}, {1, 1}}},
        {"OrbitCamera radius", none, [] { return OrbitCamera::create(1, 10, 10, 0, 0, 0, 0); },
         [](Node* n) { return n->camera().eyeZ; }, {{0.5f, 15}, {1, 20}}},
        {"EaseIn rate 2", none, [] { return EaseIn::create(MoveBy::create(1, {100, 0}), 2); }, x, {{0.5f, 25}, {1, 100}}},
        {"EaseBackOut overshoots", none, [] { return EaseBackOut::create(MoveBy::create(1, {100, 0})); }, x,
         {{0.5f, 108.76975f}, {1, 100}}},
        {"DelayTime", [](Node* n) { n->setPosition(3, 3); }, [] { return DelayTime::create(1); }, x, {{0.5f, 3}, {1, 3}}},
    };
    // An eighth is exact in binary and the sample times in the table are multiples of it, so now
    // lands on them without drift. A new row needs times on the same grid, or it is read late.
    const float dt = 0.125f;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows whose name starts with Progress cast the node to Bar and use it without a check, so
        // a new progress row must keep that prefix to get one.
        Node* n = c.name.rfind("Progress", 0) == 0 ? Bar::create() : Node::create();
        scene->addChild(n);
        c.setup(n);
        n->runAction(c.make());
        float now = 0;
        for (auto [at, value] : c.expected) {
            while (now < at - 1e-4f) {
                tick(dt);
                now += dt;
            }
            EXPECT_NEAR(c.probe(n), value, 1e-3) << "at " << at << " s";
        }
        tick(dt);
        EXPECT_EQ(n->numberOfRunningActions(), 0u) << "still running after its duration";
        n->removeFromParent();
    }
}

// Progress is clamped at the end: steps of 0.3 s over 1 s give 0.3, 0.6 and 0.9, and the fourth,
// at 1.2 s, is reported as 1. The fifth tick must add nothing, which the size of 4 proves.
TEST_F(ActionKinds, LastStepIsExactlyOneAndZeroDurationEndsOnFirstStep) {
    std::vector<float> log;
    Node* n = node();
    n->runAction(Probe::create(1, &log));
    tick(0.3f, 5);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NEAR(log[0], 0.3f, 1e-6);
    EXPECT_NEAR(log[2], 0.9f, 1e-6);
    EXPECT_EQ(log[3], 1.0f);

    log.clear();
    n->runAction(Probe::create(0, &log));
    tick(0.1f);
    EXPECT_EQ(log, std::vector<float>{1.0f});
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    Node* m = node({1, 2});
    m->runAction(MoveBy::create(0, {5, 5}));
    tick(0.1f);
    EXPECT_EQ(m->position(), Vec2(6, 7));
}

TEST_F(ActionKinds, LoneActionsEndExactlyOnTheirTargetWithUnevenFrames) {
    for (float dt : {1 / 60.0f, 0.1f, 0.033f}) {
        SCOPED_TRACE(dt);
        Node* a = node({0.1f, 0.7f});
        Node* b = node({-3.3f, 9.1f});
        Node* c = node();
        a->runAction(MoveTo::create(0.7f, {123.456f, 78.9f}));
        b->runAction(EaseBackInOut::create(JumpTo::create(0.7f, {0.3f, -11.1f}, 40, 3)));
        c->runAction(Sequence::create({ScaleTo::create(0.35f, 1.3f), MoveBy::create(0.35f, {0.1f, 0.2f})}));
        // The division is cut to a whole number, so one more step reaches the end and another goes
        // past it: at 0.033 s, 21 + 2 steps cover 0.759 s.
        tick(dt, int(0.7f / dt) + 2);
        // No tolerance is given: adding up many small moves can miss 123.456 in the last bits, so
        // the final step has to make up the difference.
        EXPECT_EQ(a->position(), Vec2(123.456f, 78.9f));
        EXPECT_EQ(b->position(), Vec2(0.3f, -11.1f));
        EXPECT_EQ(c->scale(), 1.3f);
        EXPECT_EQ(c->position(), Vec2(0.1f, 0.2f));
        EXPECT_EQ(a->numberOfRunningActions() + b->numberOfRunningActions() + c->numberOfRunningActions(), 0u);
    }
}

// This works only when a move adds its change since the last step to where the node is now,
// instead of writing start plus offset. After 0.5 s the long moves are half done, giving 50 and
// 25, and the jump has added its 20 and is back at height 0.
TEST_F(ActionKinds, MovesOnOneNodeAddUp) {
    Node* n = node({10, 10});
    n->runAction(MoveBy::create(1, {100, 0}));
    n->runAction(MoveBy::create(1, {0, 50}));
    n->runAction(JumpBy::create(0.5f, {20, 0}, 10, 1));
    tick(0.25f, 2);
    EXPECT_NEAR(n->positionX(), 10 + 50 + 20, 1e-4);
    EXPECT_NEAR(n->positionY(), 10 + 25, 1e-4);
    // The game moving the node meanwhile is kept too.
    n->setPosition(n->position() + Vec2(5, 0));
    tick(0.25f, 2);
    EXPECT_NEAR(n->positionX(), 10 + 100 + 20 + 5, 1e-4);
    EXPECT_NEAR(n->positionY(), 60, 1e-4);
}

// MoveTo fixes its distance at the start, 100 each way from the origin, and does not steer back,
// so the other move's 10 remains on top.
TEST_F(ActionKinds, MoveToDuringAMoveByEndsOffsetByTheOther) {
    Node* n = node();
    n->runAction(MoveTo::create(1, {100, 100}));
    n->runAction(MoveBy::create(1, {10, 0}));
    tick(0.5f, 2);
    EXPECT_NEAR(n->positionX(), 110, 1e-4);
    EXPECT_NEAR(n->positionY(), 100, 1e-4);
}

TEST_F(ActionKinds, InstantsAndCallBacks) {
    struct Receiver : Ref {
        std::vector<std::string> calls;
        void plain() { calls.push_back("plain"); }
        void withNode(Node* n) { calls.push_back("node " + std::to_string(n->tag())); }
        void withData(Node* n, void* d) { calls.push_back("data " + std::to_string(*static_cast<int*>(d))); }
        void withObject(Ref* o) { calls.push_back("object " + std::to_string(o->refCount())); }
    };
    Ptr<Receiver> r = Ptr<Receiver>::adopt(new Receiver());
    int data = 7;
    // adopt takes over the reference that new created without adding one, and the counts checked
    // below depend on this.
    Ptr<Node> payload = Ptr<Node>::adopt(new Node());
    Node* n = node();
    n->setTag(42);
    // Instants take no time, so a single tick runs all nine in order. The lambda looks at the node
    // between Hide and Show, and the toggle after Show leaves it hidden, as the check after the
    // tick expects.
    n->runAction(Sequence::create({
        Hide::create(), CallFunc::create([n] { EXPECT_FALSE(n->isVisible()); }), Show::create(),
        ToggleVisibility::create(), Place::create({7, 8}), CallFunc::create(r.get(), &Receiver::plain),
        CallFuncN::create(r.get(), &Receiver::withNode), CallFuncND::create(r.get(), &Receiver::withData, &data),
        CallFuncO::create(r.get(), &Receiver::withObject, payload.get()),
    }));
    EXPECT_EQ(payload->refCount(), 2u) << "the call-back holds its object";
    tick(0.1f);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->position(), Vec2(7, 8));
    EXPECT_EQ(r->calls, (std::vector<std::string>{"plain", "node 42", "data 7", "object 2"}));
    EXPECT_EQ(payload->refCount(), 1u) << "released with the finished action";
}

// now is raised before tick, so a call-back records the time at the end of its step. The Repeat
// logs negative times to tell its calls from the Sequence's in the shared list.
TEST_F(ActionKinds, SequenceSpawnAndRepeatTiming) {
    std::vector<float> calls;
    float now = 0;
    Node* n = node();
    n->runAction(Sequence::create({MoveBy::create(0.5f, {100, 0}), CallFunc::create([&] { calls.push_back(now); }),
                                   MoveBy::create(0.5f, {0, 100})}));
    Node* s = node();
    s->runAction(Spawn::create({MoveBy::create(1, {100, 0}), ScaleTo::create(0.5f, 2), Hide::create()}));
    Node* r = node();
    r->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { calls.push_back(-now); })}), 3));
    for (int i = 0; i < 4; ++i) {
        now += 0.25f;
        tick(0.25f);
        if (i == 0) {
            EXPECT_EQ(n->position(), Vec2(50, 0));
            EXPECT_FALSE(s->isVisible());
        }
        if (i == 1) {
            EXPECT_EQ(n->position(), Vec2(100, 0));
            EXPECT_EQ(s->scale(), 2.0f);
            EXPECT_EQ(s->positionX(), 50.0f);
        }
        if (i == 2) {
            EXPECT_EQ(r->numberOfRunningActions(), 0u) << "three rounds of 0.25 s";
        }
    }
    EXPECT_EQ(n->position(), Vec2(100, 100));
    EXPECT_EQ(s->positionX(), 100.0f);
    // At 0.5 s both nodes call back in one tick, and the expected order also pins that the one
    // started first goes first.
    EXPECT_EQ(calls, (std::vector<float>{-0.25f, 0.5f, -0.5f, -0.75f}));
    EXPECT_EQ(n->numberOfRunningActions() + s->numberOfRunningActions(), 0u);
}

TEST_F(ActionKinds, SequenceFormsAgree) {
    auto* two = Sequence::createWithTwoActions(DelayTime::create(0.5f), MoveBy::create(0.25f, {1, 0}));
    // The null entry is skipped: two parts remain, lasting 0.5 + 0.25 s.
    auto* vec = Sequence::create(std::vector<FiniteTimeAction*>{DelayTime::create(0.5f), nullptr, MoveBy::create(0.25f, {1, 0})});
    EXPECT_FLOAT_EQ(two->duration(), 0.75f);
    EXPECT_FLOAT_EQ(vec->duration(), 0.75f);
    EXPECT_EQ(vec->size(), 2u);
    Node* n = node();
    n->runAction(Sequence::create({}));
    tick(0.1f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u) << "an empty sequence ends at once";
}

// A 0.25 s round can end inside a 0.1 s step, and the rest of that step must go to the next round.
// That way 2 s hold 8 rounds; if the rest were dropped, a round would take three steps and 20
// steps would give only 6.
TEST_F(ActionKinds, RepeatForeverCarriesLeftoverTime) {
    int calls = 0;
    Node* n = node();
    n->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })})));
    tick(0.1f, 20);
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
}

TEST_F(ActionKinds, ReverseUndoesByActions) {
    Node* n = node({10, 20});
    n->setScale(2);
    n->setRotation(30);
    // A middle grey leaves room for +50 and -50 within 0 to 255, so clamping cannot disturb the
    // exact return.
    n->setColor({100, 100, 100});
    auto* forward = Spawn::create({
        Sequence::create({MoveBy::create(0.5f, {100, 0}), ScaleBy::create(0.5f, 2)}),
        Repeat::create(RotateBy::create(0.25f, 45), 2),
        EaseBackIn::create(JumpBy::create(1, {0, 30}, 10, 2)),
        TintBy::create(1, 50, -50, 0),
    });
    // Reversed before it has run, so the result can rest only on the action's own arguments, not
    // on a recorded start. The Ptr holds it through the four ticks before its turn.
    Ptr<Action> back(forward->reverse());
    ASSERT_TRUE(back);
    n->runAction(forward);
    tick(0.25f, 4);
    EXPECT_NEAR(n->positionX(), 110, 1e-4);
    EXPECT_NEAR(n->rotation(), 120, 1e-4);
    EXPECT_EQ(n->scale(), 4.0f);
    n->runAction(back.get());
    tick(0.25f, 4);
    EXPECT_NEAR(n->positionX(), 10, 1e-4);
    EXPECT_NEAR(n->positionY(), 20, 1e-4);
    EXPECT_NEAR(n->scale(), 2, 1e-6);
    EXPECT_NEAR(n->rotation(), 30, 1e-4);
    EXPECT_EQ(n->color(), (Color3B{100, 100, 100}));
}

TEST_F(ActionKinds, ReverseKindsAndMissingReverses) {
    // Played backwards, an ease-in f(t) becomes 1 - f(1 - t), which is the matching ease-out.
    Ptr<Action> easeBack(EaseBackIn::create(MoveBy::create(1, {1, 0}))->reverse());
    EXPECT_NE(dynamic_cast<EaseBackOut*>(easeBack.get()), nullptr);
    EXPECT_NE(dynamic_cast<EaseElasticOut*>(EaseElasticIn::create(MoveBy::create(1, {}), 0.4f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    // A To action knows where it ends but not where it will start, so there is nothing to reverse
    // towards and the answer is null.
    EXPECT_EQ(MoveTo::create(1, {})->reverse(), nullptr);
    // One part without a reverse makes the whole sequence's reverse null, and the ease below
    // passes on its inner action's null likewise.
    EXPECT_EQ(Sequence::create({MoveBy::create(1, {}), MoveTo::create(1, {})})->reverse(), nullptr);
    EXPECT_EQ(EaseSineIn::create(ScaleTo::create(1, 2))->reverse(), nullptr);
}

TEST_F(ActionKinds, OrbitCameraReverseTravelsBack) {
    Node* n = node();
    auto* flip = OrbitCamera::create(0.5f, 30, 5, 20, 3, 50, 90);
    // Each half lasts 0.5 s. The ticks stop at 0.25 s, at 0.75 s where the return is half done,
    // and at 1 s back at the start.
    n->runAction(Sequence::create({flip, flip->reverse()}));
    tick(0.25f);
    Camera mid = n->camera();
    tick(0.25f, 2);
    EXPECT_NEAR(n->camera().eyeX, mid.eyeX, 1e-4) << "half-way back equals half-way out";
    tick(0.25f);
    Camera start;
    auto* probe = Node::create();
    scene->addChild(probe);
    // With no duration and zero changes, this orbit puts a second node straight at the starting
    // radius and angles, as a reference to compare with.
    probe->runAction(OrbitCamera::create(0, 30, 0, 20, 0, 50, 0));
    tick(0.1f);
    EXPECT_NEAR(n->camera().eyeZ, probe->camera().eyeZ, 1e-4);
    EXPECT_NEAR(n->camera().eyeY, probe->camera().eyeY, 1e-4);
    EXPECT_NE(n->camera().eyeZ, start.eyeZ);
}

// The first run uses the held object itself; running it on a second node while it is still busy
// yields a copy with its own progress, so the two do not disturb each other.
TEST_F(ActionKinds, HeldActionRunsAsCopiesOnSeveralNodes) {
    Ptr<Action> pulse(RepeatForever::create(Sequence::create({ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1)})));
    pulse->setTag(1000);
    Node* a = node();
    Node* b = node();
    Action* onA = a->runAction(pulse.get());
    tick(0.15f);
    Action* onB = b->runAction(pulse.get());
    EXPECT_EQ(onA, pulse.get());
    EXPECT_NE(onB, pulse.get());
    EXPECT_EQ(onB->tag(), 1000) << "copies keep the tag";
    tick(0.15f);
    // After 0.3 s a has finished growing, while b, started 0.15 s later, is half-way at 1.05.
    EXPECT_NEAR(a->scale(), 1.1f, 1e-5);
    EXPECT_NEAR(b->scale(), 1.05f, 1e-5);
    b->stopActionByTag(1000);
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    EXPECT_EQ(a->actionByTag(1000), pulse.get());

    // Running the same held move twice on one node moves it twice.
    Ptr<Action> move(MoveBy::create(1, {10, 0}));
    Node* c = node();
    c->runAction(move.get());
    c->runAction(move.get());
    tick(0.5f, 2);
    EXPECT_NEAR(c->positionX(), 20, 1e-4);
}

TEST_F(ActionKinds, AnimateShowsFramesAndRestoresOrStays) {
    std::vector<Ptr<SpriteFrame>> frames;
    for (int i = 0; i < 3; ++i) frames.emplace_back(SpriteFrame::create(nullptr, Rect(float(i) * 10, 0, 10, 10)));
    Ptr<SpriteFrame> rest(SpriteFrame::create(nullptr, Rect(0, 50, 10, 10)));
    Ptr<Animation> stays(Animation::create(frames, 0.1f));
    Ptr<Animation> restores(Animation::create(frames, 0.1f));
    restores->setRestoreOriginalFrame(true);

    auto* a = Sprite::createWithSpriteFrame(rest.get());
    auto* b = Sprite::createWithSpriteFrame(rest.get());
    scene->addChild(a);
    scene->addChild(b);
    Ptr<Animate> held(Animate::create(stays.get()));
    a->runAction(held.get());
    b->runAction(Animate::create(restores.get()));
    EXPECT_FLOAT_EQ(held->duration(), 0.3f);
    std::vector<SpriteFrame*> seen;
    // Looks in the middle of each 0.1 s frame, at 0.05, 0.15 and 0.25 s, so rounding at a frame's
    // edge cannot change the answer.
    for (int i = 0; i < 3; ++i) {
        tick(0.05f);
        seen.push_back(a->displayFrame());
        tick(0.05f);
    }
    EXPECT_EQ(seen, (std::vector<SpriteFrame*>{frames[0].get(), frames[1].get(), frames[2].get()}));
    EXPECT_EQ(a->displayFrame(), frames[2].get()) << "stays on the last frame";
    EXPECT_EQ(b->displayFrame(), rest.get()) << "shows its original frame again";
    EXPECT_EQ(a->numberOfRunningActions(), 0u);

    // A held animation runs again once it has ended; its reverse runs the frames backwards.
    a->setDisplayFrame(rest.get());
    // Gets the held object back and not a copy, since its first run has ended and left it free.
    EXPECT_EQ(a->runAction(held.get()), held.get());
    tick(0.05f);
    EXPECT_EQ(a->displayFrame(), frames[0].get());
    b->runAction(held->reverse());
    tick(0.05f);
    EXPECT_EQ(b->displayFrame(), frames[2].get());
}

TEST_F(ActionKinds, FollowKeepsTheFollowedNodeCentredWithinTheBoundary) {
    Node* layer = node();
    Node* hero = Node::create();
    layer->addChild(hero);
    hero->setPosition(100, 100);
    // The layer goes to the window's centre, (384, 512), minus the hero's position, which gives
    // (284, 412).
    layer->runAction(Follow::create(hero));
    tick(0.1f);
    EXPECT_EQ(layer->position(), Vec2(384 - 100, 512 - 100));

    Node* bounded = node();
    Node* other = Node::create();
    bounded->addChild(other);
    other->setPosition(100, 900);
    // World 1536 wide and as tall as the window: x is clamped to [-768, 0], y held at 0.
    bounded->runAction(Follow::create(other, Rect(0, 0, 1536, 1024)));
    tick(0.1f);
    // Without limits x would be 384 - 100 = 284 and y 512 - 900 = -388; both are held to 0.
    EXPECT_EQ(bounded->position(), Vec2(0, 0));
    other->setPosition(1400, 900);
    tick(0.1f);
    // 384 - 1400 = -1016 is past the far edge and stops at 768 - 1536 = -768.
    EXPECT_EQ(bounded->position(), Vec2(-768, 0));
    other->setPosition(1000, 900);
    tick(0.1f);
    EXPECT_EQ(bounded->position(), Vec2(384 - 1000, 0));

    hero->removeFromParent();
    tick(0.1f);
    EXPECT_EQ(layer->numberOfRunningActions(), 0u) << "done once the followed node leaves the scene";
}

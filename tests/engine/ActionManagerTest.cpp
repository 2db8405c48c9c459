/*
 * Checks the order in which running actions step, when they start, pause and end, and what happens
 * when a call-back changes nodes or actions in the middle of a step. Tests start actions on nodes,
 * advance time with tick and compare positions, counts or a log of names. Time is simulated, so
 * expected positions follow from the ticked seconds: a one-second move by 100 stands at 25 after
 * 0.25 s.
 */
#include "ActionFixture.h"

#include <engine/ActionInterval.h>
#include <engine/ActionManager.h>
#include <engine/CallFunc.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/Sequence.h>

#include <string>
#include <vector>

using namespace engine;

class ActionManagerTest : public ActionFixture {
protected:
    // An action that logs "<name>" once per frame of 0.1 s.
    Action* logger(std::vector<std::string>& log, std::string name) {
        // The call-back comes before the delay, so the name is logged in the first frame already.
        // The lambda holds log by reference, so the vector must outlive the last tick.
        return RepeatForever::create(Sequence::create({CallFunc::create([&log, name] { log.push_back(name); }),
                                                       DelayTime::create(0.1f)}));
    }
    ActionManager& manager() { return Director::get().actionManager(); }
};

TEST_F(ActionManagerTest, TargetsInFirstActionOrderAndActionsInStartOrder) {
    std::vector<std::string> log;
    Node* a = node();
    Node* b = node();
    // b gets its first action before a, although a was created first. That puts both of b's
    // actions ahead of a1, even b2, which starts last.
    b->runAction(logger(log, "b1"));
    a->runAction(logger(log, "a1"));
    b->runAction(logger(log, "b2"));
    tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "b2", "a1"}));
}

TEST_F(ActionManagerTest, CountDropsInTheStepThatFinishes) {
    Node* n = node();
    // No count in this test can be 99, so a call-back that never ran would show.
    unsigned seenAtEnd = 99;
    n->runAction(MoveBy::create(0.2f, {1, 0}));
    n->runAction(Sequence::create({DelayTime::create(0.3f), CallFunc::create([&] { seenAtEnd = n->numberOfRunningActions(); })}));
    EXPECT_EQ(n->numberOfRunningActions(), 2u);
    // After 0.2 s the move is complete, while the sequence still has 0.1 s of delay left.
    tick(0.1f, 2);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    tick(0.1f);
    EXPECT_EQ(seenAtEnd, 1u) << "the sequence still runs while its last call-back runs";
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, PauseAndResumePerTarget) {
    Node* a = node();
    Node* b = node();
    a->runAction(MoveBy::create(1, {100, 0}));
    b->runAction(MoveBy::create(1, {100, 0}));
    a->pauseSchedulerAndActions();
    tick(0.25f);
    EXPECT_EQ(a->positionX(), 0.0f);
    EXPECT_EQ(b->positionX(), 25.0f);
    // Started on a paused target: waits with it.
    a->runAction(MoveBy::create(1, {0, 100}));
    tick(0.25f);
    EXPECT_EQ(a->position(), Vec2(0, 0));
    a->resumeSchedulerAndActions();
    // Both moves on a get their first 0.25 s here, a quarter of 100 on each axis. The paused time
    // is not caught up, and two moves on one node add up.
    tick(0.25f);
    EXPECT_EQ(a->position(), Vec2(25, 25));

    // A node outside the running scene waits until it enters it.
    Ptr<Node> loose(Node::create());
    // The Ptr keeps the node alive across the tick, as no parent holds it yet.
    loose->runAction(MoveBy::create(1, {100, 0}));
    tick(0.5f);
    EXPECT_EQ(loose->positionX(), 0.0f);
    scene->addChild(loose.get());
    // Only this half second counts: 50, not the 100 that both ticks together would give.
    tick(0.5f);
    EXPECT_EQ(loose->positionX(), 50.0f);
}

TEST_F(ActionManagerTest, StopOneByTagAndAll) {
    Node* n = node();
    Action* first = n->runAction(MoveBy::create(1, {1, 0}));
    Action* tagged = MoveBy::create(1, {0, 1});
    tagged->setTag(5);
    n->runAction(tagged);
    Action* second = MoveBy::create(1, {0, 1});
    second->setTag(5);
    n->runAction(second);
    // Both actions carry tag 5; the lookup returns the one started first.
    EXPECT_EQ(n->actionByTag(5), tagged);
    n->stopActionByTag(5);
    EXPECT_EQ(n->actionByTag(5), second) << "only the first with the tag is stopped";
    n->stopAction(first);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    n->stopAction(first);  // no longer running: nothing happens
    n->stopAllActions();
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    Node* m = node();
    m->runAction(MoveBy::create(1, {1, 0}));
    manager().removeAllActions();
    EXPECT_EQ(m->numberOfRunningActions(), 0u);
    // A frame after the removal shows that no leftover action still moves the node.
    tick(0.5f);
    EXPECT_EQ(m->positionX(), 0.0f);
}

TEST_F(ActionManagerTest, CallBackThatRemovesItsOwnNodeIsSafe) {
    Node* n = node();
    std::vector<std::string> log;
    // The scene holds the only reference: removing with cleanup destroys the node after the step.
    n->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([n] { n->removeFromParent(true); }),
                                   MoveBy::create(1, {1, 0})}));
    // Started after the sequence on the same node, so its turn would come just after the call-back
    // has removed that node.
    n->runAction(logger(log, "after"));
    Node* other = node();
    other->runAction(logger(log, "other"));
    // The delay ends and the call-back runs within this one frame; the move behind it in the
    // sequence never gets a turn.
    tick(0.1f);
    EXPECT_EQ(scene->childrenCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"other"})) << "the removed node's later actions did not step";
    tick(0.1f);
    // One entry from each of the two frames.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ActionManagerTest, CallBackThatDestroysAnotherNodeWithActions) {
    std::vector<std::string> log;
    Node* killer = node();
    Node* victim = node();
    Node* bystander = node();
    // The killer's action is started first and so steps first; the victim is gone before its own
    // turn, and the bystander after it must still get one.
    killer->runAction(CallFunc::create([&] { victim->removeFromParent(true); }));
    victim->runAction(logger(log, "victim"));
    bystander->runAction(logger(log, "bystander"));
    tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"bystander"}));
    // The killer and the bystander remain.
    EXPECT_EQ(scene->childrenCount(), 2u);
}

TEST_F(ActionManagerTest, CallBackThatStopsAndRestartsActions) {
    Node* n = node();
    Node* m = node();
    int calls = 0;
    // Holds the sequence across stopAllActions, which would otherwise drop it before it can be run
    // again. The lambda captures it by reference because it is assigned only after the sequence
    // exists.
    Ptr<Action> again;
    // Stops everything on its node, then runs itself again: the copy starts next frame.
    auto* self = Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                       ++calls;
                                       n->stopAllActions();
                                       m->stopAllActions();
                                       if (calls < 3) n->runAction(again.get());
                                   })});
    again = self;
    n->runAction(self);
    n->runAction(MoveBy::create(1, {10, 0}));
    m->runAction(MoveBy::create(1, {10, 0}));
    // The sequence steps first on n, and n comes before m, so the call-back stops both moves
    // before they have moved anything.
    tick(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->positionX(), 0.0f) << "stopped before its first step";
    EXPECT_EQ(m->positionX(), 0.0f);
    // This one is the restarted sequence; the move is gone.
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    // Two frames bring calls 2 and 3, and the third call starts nothing again. The remaining
    // frames show that the count stays at 3.
    tick(0.1f, 5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionStartedInsideAStepWaitsForTheNextFrame) {
    Node* n = node();
    Node* late = node();
    // Covers two cases: a node that has no actions when the step begins, and the node whose action
    // is being stepped.
    n->runAction(CallFunc::create([&] {
        late->runAction(MoveBy::create(1, {100, 0}));
        n->runAction(MoveBy::create(1, {100, 0}));
    }));
    tick(0.5f);
    EXPECT_EQ(n->positionX(), 0.0f);
    EXPECT_EQ(late->positionX(), 0.0f);
    // The first half second did not count for either move, so both stand at 50 rather than 100.
    tick(0.5f);
    EXPECT_EQ(n->positionX(), 50.0f);
    EXPECT_EQ(late->positionX(), 50.0f);
}

TEST_F(ActionManagerTest, DestroyedNodeLeavesNoPausedStateBehind) {
    auto* n = Node::create();
    Ptr<Node> hold(n);
    n->runAction(MoveBy::create(1, {1, 0}));
    n->pauseSchedulerAndActions();
    EXPECT_TRUE(manager().isTargetPaused(n));
    // Kept only as a key for the lookup below and never dereferenced, since the node will be gone
    // by then.
    const Node* address = n;
    hold.reset();
    tick(0.1f);  // drains the pool: the node is gone
    // A new node may be given the same address and would start out paused if the old entry
    // remained.
    EXPECT_FALSE(manager().isTargetPaused(address));
}

TEST_F(ActionManagerTest, ResetWithRunningActionsHoldingNodes) {
    // Actions that hold nodes (call-back objects) are released when the director goes, and the
    // nodes they held go with them.
    struct Payload : Node {
        // Must be set before the node is destroyed, because the destructor writes through it.
        bool* gone = nullptr;
        ~Payload() override { *gone = true; }
    };
    bool payloadGone = false;
    Node* n = node();
    auto* payload = createAutoreleased<Payload>();
    payload->gone = &payloadGone;
    struct Sink : Ref { void take(Ref*) {} };
    // adopt takes over the reference that new created, so the count starts at 1 and is still 1 at
    // the end.
    Ptr<Sink> sink = Ptr<Sink>::adopt(new Sink());
    // The ten-second delay keeps the call-back pending when the director is reset.
    n->runAction(Sequence::create({DelayTime::create(10), CallFuncO::create(sink.get(), &Sink::take, payload)}));
    // Shows that a running action does not hold its own node: if it did, the count below would be
    // 2.
    payload->runAction(MoveBy::create(10, {1, 0}));
    tick(0.1f);
    EXPECT_EQ(payload->refCount(), 1u);   // the pending call-back's hold only
    EXPECT_FALSE(payloadGone);
    Director::reset();
    EXPECT_TRUE(payloadGone);
    EXPECT_EQ(sink->refCount(), 1u);      // the call-back never owned its target
}

TEST_F(ActionManagerTest, ActionsStepBeforeTimersInAFrame) {
    struct Watcher : Node {
        std::vector<float> seen;
        void look(float) { seen.push_back(positionX()); }
    };
    auto* w = new Watcher();
    w->autorelease();
    scene->addChild(w);
    w->runAction(MoveBy::create(1, {100, 0}));
    w->schedule(&Watcher::look);
    tick(0.25f, 2);
    // Timers going first would have seen {0, 50 * 0.5}, that is 0 and 25, each one frame behind.
    EXPECT_EQ(w->seen, (std::vector<float>{25, 50}));
}

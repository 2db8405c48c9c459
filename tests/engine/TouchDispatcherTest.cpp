// Touch routing: priority order, claiming and swallowing, changes made during a dispatch, lifetimes.
#include <engine/Director.h>
#include <engine/TouchDispatcher.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// The default position serves the tests in which only the id matters.
Ptr<Touch> finger(int id, Vec2 p = {100, 100}) { return Ptr<Touch>::adopt(new Touch(id, p, p)); }

// Ids are joined without a separator, so a set of 1 and 2 reads "12"; that stays clear only while
// the ids have one digit.
std::string ids(const TouchSet& touches) {
    std::string s;
    for (Touch* t : touches) s += std::to_string(t->id());
    return s;
}

// Records every call as "name phase touch-ids"; claims when told to; may run a hook on began.
struct Targeted : TargetedTouchDelegate {
    // The log is held by reference: all handlers of a test write to one list, which is what makes
    // the order between them visible. The list has to outlive the handler.
    Targeted(std::string n, Log& l, bool claim = false) : name(std::move(n)), log(l), claims(claim) {}
    bool onTouchBegan(Touch* t) override {
        log.push_back(name + " began " + std::to_string(t->id()));
        // The hook runs after the call is logged and before claims is read, so it can still change
        // the answer given for this very touch.
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(Touch* t) override { log.push_back(name + " moved " + std::to_string(t->id())); }
    void onTouchEnded(Touch* t) override { log.push_back(name + " ended " + std::to_string(t->id())); }
    void onTouchCancelled(Touch* t) override { log.push_back(name + " cancelled " + std::to_string(t->id())); }
    std::string name;
    Log& log;
    bool claims;
    std::function<void()> onBegan;
};

// Gets the remaining touches as one set and logs one entry per call, not one per finger. Its began
// returns nothing, so a standard handler has no way to claim.
struct Standard : StandardTouchDelegate {
    Standard(std::string n, Log& l) : name(std::move(n)), log(l) {}
    void onTouchesBegan(const TouchSet& t) override { log.push_back(name + " began " + ids(t)); }
    void onTouchesMoved(const TouchSet& t) override { log.push_back(name + " moved " + ids(t)); }
    void onTouchesEnded(const TouchSet& t) override { log.push_back(name + " ended " + ids(t)); }
    void onTouchesCancelled(const TouchSet& t) override { log.push_back(name + " cancelled " + ids(t)); }
    std::string name;
    Log& log;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    // The tests' handlers are locals of the test body and so are destroyed before this member;
    // only the test with its own local dispatcher turns that order round.
    TouchDispatcher dispatcher;
    Log log;
};

// --- Order and swallowing ------------------------------------------------------------------------

struct Registration {
    std::string name;
    bool targeted;
    int priority;
    // This and swallows are used for targeted entries only; the standard ones carry false to fill
    // the braces.
    bool claims;
    bool swallows;
};

struct OrderCase {
    const char* what;
    std::vector<Registration> registrations;   // in registration order
    Log expected;                              // calls for one began of touch 1
};

// gtest finds this by argument-dependent lookup and prints the case's text on a failure, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class DispatchOrder : public TouchDispatcherTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DispatchOrder, ServesHandlersInOrder) {
    // The dispatcher is given plain pointers, so each handler lives in its own allocation: its
    // address stays the same when the vector grows.
    std::vector<std::unique_ptr<Targeted>> targeted;
    std::vector<std::unique_ptr<Standard>> standard;
    for (const auto& r : GetParam().registrations) {
        if (r.targeted) {
            targeted.push_back(std::make_unique<Targeted>(r.name, log, r.claims));
            dispatcher.addTargeted(targeted.back().get(), r.priority, r.swallows);
        } else {
            standard.push_back(std::make_unique<Standard>(r.name, log));
            dispatcher.addStandard(standard.back().get(), r.priority);
        }
    }
    auto t = finger(1);
    dispatcher.touchesBegan({t});
    EXPECT_EQ(log, GetParam().expected) << GetParam().what;
}

// Priority orders handlers only within their kind: in the first case "s" at -500 still comes after
// "a" at -10 and "b" at 10. Swallowing takes effect only together with a claim, so either flag
// alone lets the touch go on. Test names may hold only letters, digits and underscores, so the
// cases are named by index, Case0 to Case5, and the readable text is shown on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchOrder,
    ::testing::Values(
        OrderCase{"ascending priority, targeted before standard",
                  {{"s", false, -500, false, false}, {"b", true, 10, false, false}, {"a", true, -10, false, false}},
                  {"a began 1", "b began 1", "s began 1"}},
        OrderCase{"equal priorities: the one added last first",
                  {{"first", true, 0, false, false}, {"second", true, 0, false, false}, {"third", true, 0, false, false}},
                  {"third began 1", "second began 1", "first began 1"}},
        OrderCase{"a swallowing claim hides the touch from everyone after",
                  {{"late", true, 5, false, false}, {"eater", true, 0, true, true}, {"early", true, -5, false, false},
                   {"s", false, 0, false, false}},
                  {"early began 1", "eater began 1"}},
        OrderCase{"a claim without swallowing lets the touch go on",
                  {{"keeper", true, 0, true, false}, {"next", true, 1, false, false}, {"s", false, 0, false, false}},
                  {"keeper began 1", "next began 1", "s began 1"}},
        OrderCase{"a swallowing handler that does not claim passes the touch on",
                  {{"refuses", true, 0, false, true}, {"s", false, 0, false, false}},
                  {"refuses began 1", "s began 1"}},
        OrderCase{"standard handlers in ascending priority, then the one added last first",
                  {{"s2", false, 3, false, false}, {"s1", false, -3, false, false}, {"s3", false, 3, false, false}},
                  {"s1 began 1", "s3 began 1", "s2 began 1"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// --- Ownership of claimed touches --------------------------------------------------------------

TEST_F(TouchDispatcherTest, OnlyTheClaimantHearsTheRestOfItsTouch) {
    Targeted owner("owner", log, true), bystander("bystander", log, false);
    Standard layer("layer", log);
    dispatcher.addTargeted(&owner, 0, true);
    dispatcher.addTargeted(&bystander, 1, false);
    dispatcher.addStandard(&layer, 0);

    auto t = finger(1);
    dispatcher.touchesBegan({t});
    // The bystander and the layer never heard this touch begin, so they must not hear it move or
    // end either.
    dispatcher.touchesMoved({t});
    dispatcher.touchesEnded({t});
    EXPECT_EQ(log, (Log{"owner began 1", "owner moved 1", "owner ended 1"}));

    // The claim ended with the touch: the next touch with the same id starts afresh.
    log.clear();
    owner.claims = false;
    // The owner is still registered as swallowing but now refuses, so the touch goes on to the
    // others. Neither targeted handler claimed it, which is why the move reaches the layer alone.
    dispatcher.touchesBegan({t});
    dispatcher.touchesMoved({t});
    EXPECT_EQ(log, (Log{"owner began 1", "bystander began 1", "layer began 1", "layer moved 1"}));
}

TEST_F(TouchDispatcherTest, SwallowedFingerIsTakenOutOfTheSetOthersSee) {
    Targeted owner("owner", log, true);
    Standard layer("layer", log);
    dispatcher.addTargeted(&owner, 0, true);
    dispatcher.addStandard(&layer, 0);
    auto one = finger(1), two = finger(2);
    // The answer flips before each reply: finger 1 is refused, finger 2 claimed.
    owner.onBegan = [&] { owner.claims = !owner.claims; };
    // claims starts as true, so finger 1 turns it to false and finger 2 turns it back to true. The
    // targeted handler is asked about both fingers before the layer gets its one call, which then
    // holds finger 1 only.
    dispatcher.touchesBegan({one, two});
    dispatcher.touchesMoved({one, two});
    dispatcher.touchesCancelled({one, two});
    EXPECT_EQ(log, (Log{"owner began 1", "owner began 2", "layer began 1", "owner moved 2", "layer moved 1",
                        "owner cancelled 2", "layer cancelled 1"}));
}

// Each event brings a new Touch object with the same id. A claim kept by object address would be
// lost at the first move.
TEST_F(TouchDispatcherTest, ClaimFollowsTheFingerIdAcrossFreshTouchObjects) {
    Targeted owner("owner", log, true);
    dispatcher.addTargeted(&owner, 0, true);
    dispatcher.touchesBegan({finger(7)});
    dispatcher.touchesMoved({finger(7, {5, 5})});
    dispatcher.touchesEnded({finger(7, {6, 6})});
    EXPECT_EQ(log, (Log{"owner began 7", "owner moved 7", "owner ended 7"}));
}

TEST_F(TouchDispatcherTest, DisabledDispatcherDropsTouches) {
    Targeted owner("owner", log, true);
    dispatcher.addTargeted(&owner, 0, true);
    // The owner would claim this touch, so an empty log shows that it was not even asked.
    dispatcher.setEnabled(false);
    dispatcher.touchesBegan({finger(1)});
    EXPECT_TRUE(log.empty());
}

// --- Changes during a dispatch ------------------------------------------------------------------

TEST_F(TouchDispatcherTest, HandlerRemovedDuringDispatchGetsNoFurtherCall) {
    Targeted first("first", log), second("second", log);
    Standard layer("layer", log);
    dispatcher.addTargeted(&first, 0, true);
    dispatcher.addTargeted(&second, 1, true);
    dispatcher.addStandard(&layer, 0);
    // The first handler does not claim, so the other two, one of each kind, would both be next in
    // line for this same touch. Removal has to take effect at once, not after the dispatch.
    first.onBegan = [&] {
        dispatcher.remove(&second);
        dispatcher.remove(&layer);
    };
    dispatcher.touchesBegan({finger(1)});
    EXPECT_EQ(log, (Log{"first began 1"}));
    EXPECT_FALSE(dispatcher.contains(&second));
}

TEST_F(TouchDispatcherTest, HandlerAddedDuringDispatchWaitsForTheNextOne) {
    Targeted first("first", log), added("added", log);
    dispatcher.addTargeted(&first, 0, false);
    // Priority -1 puts the new handler ahead of the one now running, yet it must not be called for
    // the touch in progress.
    first.onBegan = [&] { dispatcher.addTargeted(&added, -1, false); };
    dispatcher.touchesBegan({finger(1)});
    EXPECT_EQ(log, (Log{"first began 1"}));
    EXPECT_TRUE(dispatcher.contains(&added));

    log.clear();
    // Without this the hook would register the handler again during the second dispatch.
    first.onBegan = nullptr;
    dispatcher.touchesBegan({finger(2)});
    EXPECT_EQ(log, (Log{"added began 2", "first began 2"}));
}

TEST_F(TouchDispatcherTest, RemoveThenAddDuringDispatchLeavesItRegisteredWithNewPriority) {
    Targeted a("a", log), b("b", log);
    dispatcher.addTargeted(&a, 0, false);
    dispatcher.addTargeted(&b, 1, false);
    // Being added again does not give b back its turn in the running dispatch: it counts as new
    // and waits. For touch 2 it comes first, since its -1 has replaced the old 1 and a is at 0.
    a.onBegan = [&] {
        dispatcher.remove(&b);
        dispatcher.addTargeted(&b, -1, false);
    };
    dispatcher.touchesBegan({finger(1)});
    EXPECT_EQ(log, (Log{"a began 1"}));
    log.clear();
    a.onBegan = nullptr;
    dispatcher.touchesBegan({finger(2)});
    EXPECT_EQ(log, (Log{"b began 2", "a began 2"}));
}

TEST_F(TouchDispatcherTest, HandlerDestroyedDuringDispatchIsSkipped) {
    Targeted first("first", log);
    auto doomed = std::make_unique<Targeted>("doomed", log, true);
    dispatcher.addTargeted(&first, 0, false);
    dispatcher.addTargeted(doomed.get(), 1, true);
    // The handler is freed while the dispatcher still has it ahead in the running round, so its
    // pointer must not be used again once the hook returns.
    first.onBegan = [&] { doomed.reset(); };
    dispatcher.touchesBegan({finger(1)});
    EXPECT_EQ(log, (Log{"first began 1"}));
    // The doomed handler never got its began and the first one refused, so no claim is left for
    // this touch and the end reaches nobody.
    dispatcher.touchesEnded({finger(1)});
    EXPECT_EQ(log.size(), 1u);
}

// --- Lifetimes ---------------------------------------------------------------------------------

TEST_F(TouchDispatcherTest, DestroyedHandlerLeavesWithoutBeingCalled) {
    auto owner = std::make_unique<Targeted>("owner", log, true);
    dispatcher.addTargeted(owner.get(), 0, true);
    auto t = finger(1);
    dispatcher.touchesBegan({t});
    // Taken before the reset because only the address is needed afterwards; it must not be
    // dereferenced.
    const TouchDelegate* gone = owner.get();
    owner.reset();
    EXPECT_FALSE(dispatcher.contains(gone));
    dispatcher.touchesEnded({t});
    // No cancelled entry here, unlike after remove: once the Targeted part is destroyed, a virtual
    // call from a base destructor can no longer reach its overrides.
    EXPECT_EQ(log, (Log{"owner began 1"}));
}

TEST_F(TouchDispatcherTest, UnregisteredOwnerHearsItsTouchesCancelled) {
    Targeted owner("owner", log, true);
    Standard layer("layer", log);
    dispatcher.addTargeted(&owner, 0, true);
    dispatcher.addStandard(&layer, 0);
    auto t = finger(1);
    dispatcher.touchesBegan({t});
    // The claim is still open, so the owner is told at once that its touch is cancelled and can
    // drop whatever it holds for it.
    dispatcher.remove(&owner);
    dispatcher.touchesEnded({t});
    // With the claim gone the finger counts as unclaimed, so the layer hears the end of a touch
    // whose began was swallowed. A standard handler has to cope with an end that had no beginning.
    EXPECT_EQ(log, (Log{"owner began 1", "owner cancelled 1", "layer ended 1"}));
    EXPECT_EQ(owner.registeredWith(), nullptr);
}

TEST_F(TouchDispatcherTest, HandlerOutlivingItsDispatcherIsDetached) {
    Targeted owner("owner", log, true);
    {
        TouchDispatcher local;
        local.addTargeted(&owner, 0, true);
        local.touchesBegan({finger(1)});
        EXPECT_EQ(owner.registeredWith(), &local);
    }
    // The dispatcher's destruction has to clear this link, because the owner lives on to the end
    // of the test and would otherwise keep a pointer to a dead object.
    EXPECT_EQ(owner.registeredWith(), nullptr);
}

TEST_F(TouchDispatcherTest, ReRegisteringChangesSettingsNotCount) {
    Targeted a("a", log, true), b("b", log);
    dispatcher.addTargeted(&a, 0, true);
    dispatcher.addTargeted(&b, 1, false);
    // If the old entry had stayed beside the new one, a would run first at priority 0 and swallow
    // touch 1, and b would log nothing.
    dispatcher.addTargeted(&a, 2, false);   // now after b, and no longer swallowing
    dispatcher.touchesBegan({finger(1)});
    EXPECT_EQ(log, (Log{"b began 1", "a began 1"}));
    log.clear();
    // Only the order changes: a claims touch 2 ahead of b, but b still hears it, so the
    // non-swallowing setting from the second registration is kept.
    dispatcher.setPriority(&a, -1);
    dispatcher.touchesBegan({finger(2)});
    EXPECT_EQ(log, (Log{"a began 2", "b began 2"}));
    // One remove is enough after two registrations, since a handler has a single entry.
    dispatcher.remove(&a);
    EXPECT_FALSE(dispatcher.contains(&a));
    EXPECT_TRUE(dispatcher.contains(&b));
}

} // namespace

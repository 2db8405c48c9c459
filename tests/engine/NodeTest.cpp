/*
 * Tests nodes from their geometry up to their life on stage. Tables and worked rectangles pin down
 * how anchor, scale, rotation and position combine into a transform, and a round trip checks its
 * inverse through nested nodes. Further tests cover the order of children, lookup by tag, and how
 * timers and the running state follow a node into and out of the running scene. The last test
 * checks the finders and the visibility test that the rig offers to other tests.
 */
#include "GameRig.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

class NodeTest : public ::testing::Test {
protected:
    GameRig rig;
    static Node* node(Size size = {100, 50}) {
        Node* n = Node::create();
        n->setContentSize(size);
        return n;
    }
};

// Compares with a tolerance, since rotation goes through sine and cosine and rarely gives exact
// values. A failure names the axis.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

struct TransformCase {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    Vec2 position;
    float scaleX, scaleY, rotation;
    // A point in the node's own space, where the content spans 100 x 50, and below it the place
    // where it must land in the parent's space.
    Vec2 local;
    Vec2 parent;
};

void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class NodeTransform : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransform, LocalPointInParentSpace) {
    const TransformCase& c = GetParam();
    Node* n = node({100, 50});
    n->setAnchorPoint(c.anchor);
    n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    n->setPosition(c.position);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    expectNear(n->nodeToParentTransform().apply(c.local), c.parent);
}

// ScaleAboutAnchor: (100, 50) lies (50, 25) from the anchor, which times 2 and 3 gives (100, 75).
// With the anchor ignored, position places the unscaled corner but the centre stays the pivot: at
// scale 2 the corner moves from (0, 0) to (-50, -25), and at 180 degrees about (60, 35) it goes
// from (10, 10) to (110, 60). ScaleThenRotate: (10, 0) becomes (20, 0), a quarter turn
// counter-clockwise makes it (0, 20), and the position adds (5, 5).
INSTANTIATE_TEST_SUITE_P(Table, NodeTransform, ::testing::Values(
    TransformCase{"AnchorZeroPlacesCorner", {0, 0}, false, {10, 20}, 1, 1, 0, {0, 0}, {10, 20}},
    TransformCase{"AnchorCentrePlacesCentre", {0.5f, 0.5f}, false, {10, 20}, 1, 1, 0, {50, 25}, {10, 20}},
    TransformCase{"IgnoreAnchorPlacesCorner", {0.5f, 0.5f}, true, {10, 20}, 1, 1, 0, {0, 0}, {10, 20}},
    TransformCase{"ScaleAboutAnchor", {0.5f, 0.5f}, false, {0, 0}, 2, 3, 0, {100, 50}, {100, 75}},
    TransformCase{"IgnoreAnchorScalesAboutCentre", {0.5f, 0.5f}, true, {0, 0}, 2, 2, 0, {0, 0}, {-50, -25}},
    TransformCase{"RotationIsClockwise", {0, 0}, false, {0, 0}, 1, 1, 90, {100, 0}, {0, -100}},
    TransformCase{"IgnoreAnchorRotatesAboutCentre", {0.5f, 0.5f}, true, {10, 10}, 1, 1, 180, {0, 0}, {110, 60}},
    TransformCase{"ScaleThenRotate", {0, 0}, false, {5, 5}, 2, 1, -90, {10, 0}, {5, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, BoundingBoxOfRotatedScaledContentIgnoresVisibility) {
    Node* n = node({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 300);
    n->setRotation(90);
    n->setScale(2);
    n->setVisible(false);
    // Scale 2 makes the content 200 x 100 and the quarter turn makes it 100 x 200. Centred on
    // (200, 300), its lower left corner is (150, 200).
    Rect box = n->boundingBox();
    EXPECT_NEAR(box.minX(), 150, 1e-3);
    EXPECT_NEAR(box.minY(), 200, 1e-3);
    EXPECT_NEAR(box.size.width, 100, 1e-3);
    EXPECT_NEAR(box.size.height, 200, 1e-3);
    n->setScale(0);
    EXPECT_EQ(n->boundingBox().size, Size(0, 0));
}

TEST_F(NodeTest, WorldAndNodeSpaceRoundTripThroughNestedTransforms) {
    Node* outer = node({300, 300});
    outer->setPosition(100, 200);
    outer->setRotation(30);
    // Uneven scale above a rotated child gives a sheared result, so the inverse must come from the
    // combined matrix, not from undoing one angle and one scale.
    outer->setScale(1.5f, 0.5f);
    Node* inner = node({40, 40});
    inner->setAnchorPoint({0.25f, 0.75f});
    inner->setPosition(-20, 60);
    inner->setRotation(-75);
    inner->setScale(3);
    outer->addChild(inner);
    for (Vec2 p : {Vec2(0, 0), Vec2(12.5f, -7), Vec2(400, 1000)}) {
        expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(p)), p);
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(p)), p);
    }
    // The anchor point of the inner node sits at its position in the outer node's space.
    expectNear(outer->convertToNodeSpace(inner->convertToWorldSpace(inner->anchorPointInPoints())), {-20, 60});
}

TEST_F(NodeTest, ZOrderThenInsertionOrderNegativeZFirst) {
    Node* parent = node();
    Node *a = node(), *b = node(), *c = node(), *d = node(), *e = node();
    parent->addChild(a, 0);
    parent->addChild(b, -1);
    parent->addChild(c, 0);
    parent->addChild(d, 1);
    parent->addChild(e, -1);
    // b and e share -1 and keep the order in which they were added; so do a and c at 0.
    EXPECT_EQ(parent->children(), (std::vector<Node*>{b, e, a, c, d}));
    parent->reorderChild(a, 0);   // same z: goes last among its equals
    EXPECT_EQ(parent->children(), (std::vector<Node*>{b, e, c, a, d}));
    // Changing z on an attached node must re-sort the parent's list as well.
    d->setZOrder(-5);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{d, b, e, c, a}));
}

TEST_F(NodeTest, TagsFindTheFirstDirectChild) {
    Node* parent = node();
    Node *first = node(), *second = node(), *grandchild = node();
    // A new node's tag is not 0, which is why looking up 0 below finds nothing.
    EXPECT_NE(first->tag(), 0);
    parent->addChild(first, 0, 7);
    parent->addChild(second, -1, 7);   // drawn first, added later
    first->addChild(grandchild, 0, 9);
    EXPECT_EQ(parent->childByTag(7), second);
    EXPECT_EQ(parent->childByTag(9), nullptr);
    EXPECT_EQ(parent->childByTag(0), nullptr);
    // Removes one match per call: second goes and first, with the same tag, is found next.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->childByTag(7), first);
}

class Ticker : public Node {
public:
    void tick(float) { ++calls; }
    int calls = 0;
};

TEST_F(NodeTest, RemoveWithCleanupStopsTimersWithoutKeepsThem) {
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    // These references keep both nodes alive while they are off the scene, so that they can be
    // added again.
    Ptr<Ticker> kept = Ptr<Ticker>::adopt(new Ticker());
    Ptr<Ticker> cleaned = Ptr<Ticker>::adopt(new Ticker());
    scene->addChild(kept.get());
    scene->addChild(cleaned.get());
    // An interval of 0 fires once a frame, so two steps later on mean two calls.
    kept->schedule(&Ticker::tick, 0);
    cleaned->schedule(&Ticker::tick, 0);
    kept->removeFromParent(false);
    cleaned->removeFromParent(true);
    rig.step();
    EXPECT_EQ(kept->calls + cleaned->calls, 0);   // off the scene: held
    // Coming back on stage resumes a timer that was kept; one that was cleaned up must be
    // scheduled anew.
    scene->addChild(kept.get());
    scene->addChild(cleaned.get());
    rig.step(2);
    EXPECT_EQ(kept->calls, 2);
    EXPECT_EQ(cleaned->calls, 0);
    EXPECT_FALSE(Director::get().scheduler().isScheduled(cleaned.get(), timerFn(&Ticker::tick)));
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Scene* scene = Scene::create();
    Node* parent = node();
    Node* child = node();
    // Attached while neither node is on stage, so entering has to pass down from parent to child
    // later.
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    Director::get().runWithScene(scene);
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    Node* late = node();
    child->addChild(late);
    EXPECT_TRUE(late->isRunning());
    // Keeps the removed branch alive for the checks that follow.
    Ptr<Node> hold(parent);
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(late->isRunning());
}

TEST_F(NodeTest, RigFindersAndCanvasCheck) {
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    Layer* layer = Layer::create();
    scene->addChild(layer, 0, 1);
    Node* n = node({10, 10});
    layer->addChild(n, 0, 4);
    n->setPosition(100, 100);
    EXPECT_EQ(GameRig::findByTags(rig.runningScene(), {1, 4}), n);
    EXPECT_EQ(GameRig::findByClass(rig.runningScene(), "Layer"), layer);
    // The layer is not counted, so the name has to match the class itself and not a base.
    EXPECT_EQ(GameRig::findAllByClass(rig.runningScene(), "Node").size(), 1u);
    EXPECT_TRUE(GameRig::isOnCanvas(n));
    struct Case { std::function<void()> change; std::function<void()> undo; };
    // Each change hides the node in another way: through an ancestor's visibility, its own
    // opacity, an ancestor's scale, or a shift of a whole canvas height or width by node or layer.
    // Undoing it must bring the node back, so no case leans on the one before.
    for (const Case& c : {Case{[&] { layer->setVisible(false); }, [&] { layer->setVisible(true); }},
                          Case{[&] { n->setOpacity(0); }, [&] { n->setOpacity(255); }},
                          Case{[&] { layer->setScale(0); }, [&] { layer->setScale(1); }},
                          Case{[&] { n->setPosition(0, -1024); }, [&] { n->setPosition(100, 100); }},
                          Case{[&] { layer->setPosition(768, 0); }, [&] { layer->setPosition(0, 0); }}}) {
        c.change();
        EXPECT_FALSE(GameRig::isOnCanvas(n));
        c.undo();
        EXPECT_TRUE(GameRig::isOnCanvas(n));
    }
}

} // namespace

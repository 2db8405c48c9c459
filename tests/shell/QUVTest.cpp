/*
 * Exercises the QUV helpers for node effects, arrays, menus and sprites against a running scene.
 * Each test gets a fresh rig and scene. The effect tests place a node, apply an effect, advance
 * the rig's clock and compare position or scale with figures worked out by hand. An effect takes
 * the node's position at the moment of the call as its home, so the node is placed first.
 */
#include "GameRig.h"
#include "shell/QUVActionEffects.h"
#include "shell/QUVArray.h"
#include "shell/QUVButton.h"
#include "shell/QUVImage.h"
#include "shell/QUVString.h"

#include <engine/Director.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

namespace {

class QUVTest : public ::testing::Test {
protected:
    engine::Node* target(float x, float y) {
        auto* node = engine::Node::create();
        node->setPosition(x, y);
        scene_->addChild(node);
        return node;
    }
    void SetUp() override {
        scene_ = engine::Scene::create();
        rig_.director().runWithScene(scene_);
        rig_.step();
    }
    GameRig rig_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(QUVTest, EntryMovesOutAtOnceAndWaitsOutsideThenReturns) {
    struct Case { int effect; engine::Vec2 out; };
    // The offsets are one window of 768 by 1024. From (100, 200), effect 0 gives y = 200 + 1024 =
    // 1224 and effect 2 gives x = 100 - 768 = -668.
    const Case cases[] = {{0, {100, 1224}}, {1, {100, -824}}, {2, {-668, 200}}, {3, {868, 200}}};
    for (const auto& c : cases) {
        auto* node = target(100, 200);
        QUVActionEffects::QUVEntryAction(node, 0.5f, 0.25f, c.effect);
        EXPECT_EQ(node->position(), c.out) << "effect " << c.effect;
        // 0.2 s falls inside the 0.25 s delay. The further 0.6 s brings the clock to 0.8 s, past
        // the end of the move at 0.25 + 0.5 = 0.75 s.
        rig_.advance(0.2);
        EXPECT_EQ(node->position(), c.out) << "effect " << c.effect << " during its delay";
        rig_.advance(0.6);
        EXPECT_NEAR(node->position().x, 100, 0.01f);
        EXPECT_NEAR(node->position().y, 200, 0.01f);
    }
}

TEST_F(QUVTest, LeavingEffectsEndOneWindowAway) {
    auto* node = target(100, 200);
    QUVActionEffects::QUVEntryAction(node, 0.3f, 7);
    rig_.advance(0.4);
    EXPECT_NEAR(node->position().x, 868, 0.01f);
    EXPECT_NEAR(node->position().y, 200, 0.01f);
}

TEST_F(QUVTest, EffectAboveTenChangesNothing) {
    auto* node = target(100, 200);
    QUVActionEffects::QUVEntryAction(node, 0.3f, 0.1f, 11);
    QUVActionEffects::QUVEntryAction(node, 0.3f, 0.1f, -1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->position(), engine::Vec2(100, 200));
}

TEST_F(QUVTest, SquashIgnoresTheDelay) {
    auto* node = target(0, 0);
    // The delay is as long as the three steps below, so an effect that waited for it would not yet
    // show a smaller scale.
    QUVActionEffects::QUVEntryAction(node, 0.1f, 0.05f, 10);
    rig_.step(3);  // 0.05 s: squashing must already be under way
    EXPECT_LT(node->scaleX(), 1.0f);
    rig_.advance(0.3);
    EXPECT_FLOAT_EQ(node->scaleX(), 1);
    EXPECT_FLOAT_EQ(node->scaleY(), 1);
}

TEST_F(QUVTest, ShakeEndsWhereItStarted) {
    auto* node = target(50, 60);
    QUVActionEffects::QUVEntryAction(node, 5.0f, 9);
    rig_.step();
    EXPECT_NE(node->position(), engine::Vec2(50, 60));
    rig_.advance(16 * 0.03 + 0.05);  // the duration given is not used
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_NEAR(node->position().x, 50, 0.001f);
    EXPECT_NEAR(node->position().y, 60, 0.001f);
}

TEST_F(QUVTest, SetObjectsStopsAtTheFirstNull) {
    EXPECT_EQ(QUVArray::setObjects(static_cast<engine::Ref*>(nullptr)), nullptr);
    auto* a = QUVString::string("a");
    auto* b = QUVString::string("b");
    auto* c = QUVString::string("c");
    QUVArray* three = QUVArray::setObjects(a, b, c, static_cast<engine::Ref*>(nullptr));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->fetchObjectCount(), 3u);
    EXPECT_EQ(three->fetchObject(2), c);
    EXPECT_EQ(QUVArray::setObjects(a, static_cast<engine::Ref*>(nullptr), c)->fetchObjectCount(), 1u);
    // Index 3 is one past the end of three objects and gives null.
    EXPECT_EQ(three->fetchObject(3), nullptr);
}

TEST_F(QUVTest, HorizontalAlignmentSpacesScaledWidthsWithPadding) {
    auto* first = engine::MenuItem::create();
    auto* second = engine::MenuItem::create();
    first->setContentSize({100, 40});
    second->setContentSize({100, 40});
    auto* menu = QUVButton::btnAdd(first, scene_, 300, 400);
    menu->addChild(second);
    QUVButton::alignItemsHorizontally(menu);
    // The padding is 5 by default: total 100 + 5 + 100 = 205, so the row starts at -102.5 and the
    // first centre is -102.5 + 50 = -52.5.
    EXPECT_FLOAT_EQ(first->positionX(), -52.5f);
    EXPECT_FLOAT_EQ(second->positionX(), 52.5f);
    EXPECT_EQ(menu->position(), engine::Vec2(300, 400));

    second->setScale(0.5f);
    QUVButton::alignItemsVerticallyWithPadding(menu, 10);
    // The column starts at 70 / 2 = 35, so the first centre is 35 - 20 = 15. The second is 35 - 40
    // - 10 - 10 = -25, using its scaled height of 20.
    EXPECT_FLOAT_EQ(first->positionY(), 15.0f);   // total 40 + 20 + 10 = 70
    EXPECT_FLOAT_EQ(second->positionY(), -25.0f);
}

TEST_F(QUVTest, MissingSheetFrameIsLoggedAndGivesNoSprite) {
    EXPECT_EQ(QUVImage::imageAddWithSpriteFrameName("Nope.png"), nullptr);
    EXPECT_TRUE(rig_.logged("Invalid spriteFrameName: Nope.png"));
}

} // namespace

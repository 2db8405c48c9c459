#include "GameRig.h"
#include "home/SwellingLayer.h"

#include <engine/Director.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Scene.h>
#include <engine/TouchDispatcher.h>

#include <gtest/gtest.h>

namespace {

class SwellingLayerTest : public ::testing::Test {
protected:
    SwellingLayerTest() {
        scene_ = engine::Scene::create();
        rig_.director().runWithScene(scene_);
    }

    // A 100 x 100 button centred on (x, y) that counts its presses.
    engine::Menu* addButton(float x, float y, int* presses, int priority = engine::TouchDispatcher::kMenuPriority) {
        auto* item = engine::MenuItem::create([presses](engine::Ref*) { ++*presses; });
        item->setContentSize({100, 100});
        item->setPosition(x, y);
        auto* menu = engine::Menu::createWithItem(item);
        menu->setPosition(0, 0);
        menu->setTouchPriority(priority);
        scene_->addChild(menu);
        return menu;
    }

    engine::TouchDispatcher& dispatcher() const { return rig_.director().touchDispatcher(); }

    GameRig rig_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(SwellingLayerTest, SwitchesAreIdempotent) {
    auto* layer = SwellingLayer::create();
    scene_->addChild(layer);
    EXPECT_FALSE(dispatcher().contains(layer));

    layer->Switch_On_Touch();
    layer->Switch_On_Touch();
    EXPECT_TRUE(dispatcher().contains(layer));
    layer->Switch_Off_Touch();
    EXPECT_FALSE(dispatcher().contains(layer));
    EXPECT_FALSE(layer->isSwallowing());

    // Switching off again, then on once, leaves exactly one working handler.
    layer->Switch_Off_Touch();
    layer->Switch_On_Touch();
    int presses = 0;
    addButton(200, 200, &presses);
    rig_.tap(200, 200);
    EXPECT_EQ(presses, 0);
    layer->Switch_Off_Touch();
    rig_.tap(200, 200);
    EXPECT_EQ(presses, 1);
}

TEST_F(SwellingLayerTest, OnlyPopupMenusWorkAboveIt) {
    int roomPresses = 0, popupPresses = 0;
    addButton(200, 200, &roomPresses);
    addButton(500, 500, &popupPresses, SwellingLayer::kPopupMenuPriority);
    auto* layer = SwellingLayer::create();
    scene_->addChild(layer);
    layer->Switch_On_Touch();

    rig_.tap(200, 200);
    rig_.tap(500, 500);
    EXPECT_EQ(roomPresses, 0);
    EXPECT_EQ(popupPresses, 1);
}

// The owner may go with its cover still up (the home left during loading): the touches that
// follow must not reach a destroyed layer, and the buttons of the next scene work.
TEST_F(SwellingLayerTest, DestroyedWhileOnLeavesNoHandler) {
    auto* layer = SwellingLayer::create();
    scene_->addChild(layer);
    layer->Switch_On_Touch();
    const engine::TouchDelegate* handler = layer;
    layer->removeFromParent();
    rig_.step();   // the pool lets go of the layer
    EXPECT_FALSE(dispatcher().contains(handler));

    int presses = 0;
    addButton(200, 200, &presses);
    rig_.tap(200, 200);
    EXPECT_EQ(presses, 1);
}

} // namespace

#pragma once
// The property pairs that the sprite, menu, image-button and layer shorthands share: each `apply`
// sets and each `fetch` / `check` gets the property of the node it is called on (never null).
#include <engine/Action.h>
#include <engine/Node.h>

template <class N>
class QUVNodeProperties {
public:
    static void applyPosition(N* node, float x, float y) { node->setPosition(x, y); }
    static void applyPosition(N* node, engine::Vec2 position) { node->setPosition(position); }
    static engine::Vec2 fetchPosition(const N* node) { return node->position(); }
    static void applyPositionX(N* node, float x) { node->setPositionX(x); }
    static float fetchPositionX(const N* node) { return node->positionX(); }
    static void applyPositionY(N* node, float y) { node->setPositionY(y); }
    static float fetchPositionY(const N* node) { return node->positionY(); }

    static void applyScale(N* node, float scale) { node->setScale(scale); }
    static float fetchScale(const N* node) { return node->scale(); }
    static void applyScaleX(N* node, float sx) { node->setScaleX(sx); }
    static float fetchScaleX(const N* node) { return node->scaleX(); }
    static void applyScaleY(N* node, float sy) { node->setScaleY(sy); }
    static float fetchScaleY(const N* node) { return node->scaleY(); }

    static void applyHidden(N* node, bool hidden) { node->setVisible(!hidden); }
    static bool checkHidden(const N* node) { return !node->isVisible(); }
    static void applyTag(N* node, int tag) { node->setTag(tag); }
    static int fetchTag(const N* node) { return node->tag(); }
    static void applyAnchorPoint(N* node, float x, float y) { node->setAnchorPoint({x, y}); }
    static engine::Vec2 fetchAnchorPoint(const N* node) { return node->anchorPoint(); }
    static void applyIgnoreAnchorPoint(N* node, bool ignore) { node->setIgnoreAnchorPointForPosition(ignore); }
    static bool checkIgnoreAnchorPoint(const N* node) { return node->isIgnoreAnchorPointForPosition(); }

    // Moves one of the node's children to depth z.
    static void applyReorder(N* node, engine::Node* child, int z) { node->reorderChild(child, z); }
    static int fetchZOrder(const N* node) { return node->zOrder(); }
    static engine::Action* applyAction(N* node, engine::Action* action) { return node->runAction(action); }
    // The number of actions running on the node.
    static unsigned fetchRunAction(const N* node) { return node->numberOfRunningActions(); }
    static void addObject(N* node, engine::Node* child) { node->addChild(child); }
    // Content size, unscaled.
    static float fetchWidth(const N* node) { return node->contentSize().width; }
    static float fetchHeight(const N* node) { return node->contentSize().height; }
};

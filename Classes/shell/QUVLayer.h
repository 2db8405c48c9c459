#pragma once
// Layer shorthands: plain and colour layers added to a parent, and the layer's property pairs.
#include "shell/QUVNodeProperties.h"

#include <engine/Geometry.h>
#include <engine/Layer.h>

#include <cstdint>

class QUVLayer : public QUVNodeProperties<engine::Layer> {
public:
    // Each adds the new layer to the parent and returns it; colour parts are 0-255.
    static engine::Layer* layerAdd(engine::Node* parent);
    static engine::ColorLayer* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    static engine::ColorLayer* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                                        float width, float height);

    static void applyContentSize(engine::Layer* layer, float width, float height) { layer->setContentSize({width, height}); }
    static engine::Size fetchContentSize(const engine::Layer* layer) { return layer->contentSize(); }
    static void applyRotation(engine::Layer* layer, float degrees) { layer->setRotation(degrees); }
    static float fetchRotation(const engine::Layer* layer) { return layer->rotation(); }
    static bool checkTouchEnabled(const engine::Layer* layer) { return layer->isTouchEnabled(); }
    static engine::Vec2 QUVconvertToNodeSpace(const engine::Layer* layer, engine::Vec2 point) { return layer->convertToNodeSpace(point); }
};

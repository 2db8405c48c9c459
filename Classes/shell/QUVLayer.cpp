/*
 * Creates plain or coloured layers and passes each through one helper that attaches it.
 */
#include "shell/QUVLayer.h"

namespace {

// Templated on the layer type so that a ColorLayer comes back as one, without a cast.
template <class L>
L* addedTo(engine::Node* parent, L* layer) {
    // A null layer is returned as null, and a null parent leaves the layer unattached.
    if (layer && parent) parent->addChild(layer);
    return layer;
}

} // namespace

engine::Layer* QUVLayer::layerAdd(engine::Node* parent) { return addedTo(parent, engine::Layer::create()); }

engine::ColorLayer* QUVLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return addedTo(parent, engine::ColorLayer::create({r, g, b, a}));
}

engine::ColorLayer* QUVLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                                       float width, float height) {
    return addedTo(parent, engine::ColorLayer::create({r, g, b, a}, width, height));
}

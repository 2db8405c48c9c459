/*
 * Connects layers to touch, key and accelerometer input while they are running. The setters store
 * each choice in a field and reach the dispatchers just when the layer is running; otherwise
 * onEnter registers what is enabled by then, and onExit undoes it. ColorLayer builds on the same
 * initialisation and adds colour, opacity and its own size.
 */
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/TouchDispatcher.h>

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    // With this set, position places the layer's lower left corner, while scaling and rotation
    // still work about the centre anchor.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get().winSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    auto& touches = Director::get().touchDispatcher();
    // touchPriority_ has no effect in all-at-once mode, which registers with priority 0.
    if (touchMode_ == TouchMode::AllAtOnce) touches.addStandard(this, 0);
    else touches.addTargeted(this, touchPriority_, true);
}

void Layer::unregisterTouch() { Director::get().touchDispatcher().remove(this); }

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) registerWithTouchDispatcher();
    else unregisterTouch();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    // The mode selects the kind of registration, so a running layer must leave the old one before
    // it enters the new one.
    if (touchEnabled_ && isRunning()) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    if (touchEnabled_ && isRunning()) {
        unregisterTouch();
        registerWithTouchDispatcher();
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) Director::get().input().addKey(this);
    else Director::get().input().removeKey(this);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (accelEnabled_ == enabled) return;
    accelEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) Director::get().input().addAccelerometer(this);
    else Director::get().input().removeAccelerometer(this);
}

void Layer::onEnter() {
    // Registering before Node::onEnter puts this layer ahead of its children in order of arrival.
    // Among equal priorities the last arrival is served first, so children get touches before the
    // layer beneath them.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::get().input().addKey(this);
    if (accelEnabled_) Director::get().input().addAccelerometer(this);
    Node::onEnter();
}

void Layer::onExit() {
    // The enabled flags stay set, so the layer registers again if it re-enters.
    if (touchEnabled_) unregisterTouch();
    if (keypadEnabled_) Director::get().input().removeKey(this);
    if (accelEnabled_) Director::get().input().removeAccelerometer(this);
    Node::onExit();
}

ColorLayer* ColorLayer::create() { return createAutoreleased<ColorLayer>(); }

ColorLayer* ColorLayer::create(Color4B color) {
    Size s = Director::get().winSize();
    return create(color, s.width, s.height);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    auto* layer = new ColorLayer();
    if (!layer->initWithColor(color, width, height)) {
        // The layer is not in the autorelease pool yet, so its creation reference must be dropped
        // by hand.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ColorLayer::init() {
    Size s = Director::get().winSize();
    return initWithColor({0, 0, 0, 0}, s.width, s.height);
}

bool ColorLayer::initWithColor(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    // Must follow Layer::init, which sets the size to that of the window.
    setContentSize({width, height});
    return true;
}

} // namespace engine

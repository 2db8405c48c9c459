#pragma once
// A window-sized node that can take touches, the back key and the accelerometer.
#include <engine/Input.h>
#include <engine/Node.h>
#include <engine/Touch.h>

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

// Placed by its lower-left corner; scales and rotates about its anchor point, which is its centre
// unless set otherwise.
// Its handlers are registered while it is in the running scene and its switches are on.
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate,
              public KeyDelegate, public AccelerometerDelegate {
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // AllAtOnce (default): standard handler. OneByOne: targeted, swallowing, at touchPriority().
    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    // Registers this layer's touch handler; override to register differently.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelEnabled_; }

    void onEnter() override;
    void onExit() override;

private:
    void unregisterTouch();
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool accelEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
};

// A layer filled with one colour (opacity is the colour's alpha).
class ColorLayer : public Layer {
public:
    // Transparent black, window size.
    static ColorLayer* create();
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    bool init() override;
    virtual bool initWithColor(Color4B color, float width, float height);
    void changeWidth(float w) { setContentSize({w, contentSize().height}); }
    void changeHeight(float h) { setContentSize({contentSize().width, h}); }
    void draw(Renderer& renderer, const Affine& world) override;
};

} // namespace engine

// Placeholder until touch and key dispatch land; the input work replaces this file.
#include <engine/Input.h>
#include <engine/TouchDispatcher.h>

namespace engine {
TouchDelegate::~TouchDelegate() = default;
TouchDispatcher::~TouchDispatcher() = default;
// The handler is not recorded and its `dispatcher_` pointer is not set, so registering has no
// effect.
void TouchDispatcher::addTargeted(TargetedTouchDelegate*, int, bool) {}
void TouchDispatcher::addStandard(StandardTouchDelegate*, int) {}
void TouchDispatcher::remove(TouchDelegate*) {}
void TouchDispatcher::removeAll() {}
// False even straight after an add, so a caller cannot use it to confirm a registration.
bool TouchDispatcher::contains(const TouchDelegate*) const { return false; }
void TouchDispatcher::setPriority(TouchDelegate*, int) {}
// Touches of all four phases end here and reach no handler.
void TouchDispatcher::touchesBegan(const TouchSet&) {}
void TouchDispatcher::touchesMoved(const TouchSet&) {}
void TouchDispatcher::touchesEnded(const TouchSet&) {}
void TouchDispatcher::touchesCancelled(const TouchSet&) {}
KeyDelegate::~KeyDelegate() = default;
AccelerometerDelegate::~AccelerometerDelegate() = default;
// Key and accelerometer handlers are likewise not kept, which leaves backKey() and acceleration()
// with nobody to call.
void InputDispatcher::addKey(KeyDelegate*) {}
void InputDispatcher::removeKey(KeyDelegate*) {}
void InputDispatcher::addAccelerometer(AccelerometerDelegate*) {}
void InputDispatcher::removeAccelerometer(AccelerometerDelegate*) {}
bool InputDispatcher::containsKey(const KeyDelegate*) const { return false; }
void InputDispatcher::backKey() {}
void InputDispatcher::acceleration(const Acceleration&) {}
} // namespace engine

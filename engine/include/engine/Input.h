#pragma once
// Back key and accelerometer delivery to the layers of the running scene that enabled them.
#include <vector>

namespace engine {

class InputDispatcher;

struct Acceleration {
    double x = 0, y = 0, z = 0;   // in g
    double timestamp = 0;
};

// Receives the back key.
class KeyDelegate {
public:
    virtual ~KeyDelegate();
    virtual void onBackKey() {}

private:
    friend class InputDispatcher;
    InputDispatcher* keyDispatcher_ = nullptr;   // where it is registered, so it can leave when destroyed
};

// Receives accelerometer readings.
class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate();
    virtual void onAcceleration(const Acceleration& a) {}

private:
    friend class InputDispatcher;
    InputDispatcher* accelDispatcher_ = nullptr;
};

// Owned by the director. Delegates are not owned and unregister themselves when destroyed;
// changes made during a delivery take effect after it.
class InputDispatcher {
public:
    InputDispatcher() = default;
    InputDispatcher(const InputDispatcher&) = delete;
    InputDispatcher& operator=(const InputDispatcher&) = delete;
    // Clears the delegates' back-pointers, so one that outlives the dispatcher does not reach it.
    ~InputDispatcher();
    void addKey(KeyDelegate* d);
    void removeKey(KeyDelegate* d);
    void addAccelerometer(AccelerometerDelegate* d);
    void removeAccelerometer(AccelerometerDelegate* d);
    bool containsKey(const KeyDelegate* d) const;
    bool containsAccelerometer(const AccelerometerDelegate* d) const;

    // Entry points for the platform: delivered to every registered delegate in registration order.
    void backKey();
    void acceleration(const Acceleration& a);

private:
    template <class D> struct List {
        std::vector<D*> items;
        std::vector<D*> pendingAdd;
        std::vector<D*> pendingRemove;
        bool delivering = false;
    };
    List<KeyDelegate> keys_;
    List<AccelerometerDelegate> accel_;
};

} // namespace engine

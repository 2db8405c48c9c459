/*
 * Keeps lists of key and accelerometer delegates and passes events to them, while allowing
 * delegates to add, remove or destroy themselves or others during a delivery. Such changes are
 * parked in pendingAdd and pendingRemove and applied when the outermost delivery ends. Each
 * delegate also points back to its dispatcher, so whichever of the two dies first detaches from
 * the other.
 */
#include <engine/Input.h>

#include <algorithm>

namespace engine {
namespace {

template <class D> bool has(const std::vector<D*>& v, const D* d) { return std::find(v.begin(), v.end(), d) != v.end(); }
template <class D> void erase(std::vector<D*>& v, const D* d) { v.erase(std::remove(v.begin(), v.end(), d), v.end()); }

// The list type is private to the dispatcher; these helpers only see it through deduction.
// `owner` is the delegate's back-pointer member (keyDispatcher_ or accelDispatcher_).
template <class L, class D>
void addTo(L& list, D* d, InputDispatcher* self, InputDispatcher* D::*owner) {
    if (!d) return;
    d->*owner = self;
    if (list.delivering) {
        // Erasing first keeps a delegate at most once in the waiting list, in the order of its
        // latest addition.
        erase(list.pendingAdd, d);
        list.pendingAdd.push_back(d);
        return;
    }
    if (!has(list.items, d)) list.items.push_back(d);
}

template <class L, class D>
void removeFrom(L& list, D* d, InputDispatcher* self, InputDispatcher* D::*owner) {
    if (!d) return;
    // The pointer is cleared only if it names this dispatcher, so a delegate registered elsewhere
    // keeps its link.
    if (d->*owner == self) d->*owner = nullptr;
    // Adding and then removing within one delivery cancels out.
    erase(list.pendingAdd, d);
    if (!list.delivering) {
        erase(list.items, d);
        return;
    }
    // Left in place until the delivery ends, but skipped from now on.
    if (has(list.items, d) && !has(list.pendingRemove, d)) list.pendingRemove.push_back(d);
}

template <class L, class Call>
void deliver(L& list, Call call) {
    // A callback may trigger another delivery on the same list. Only the outermost one sees false
    // here, and only it applies the parked changes.
    bool outer = list.delivering;
    list.delivering = true;
    // Index loop: the vector is not resized while delivering, and delegates added now wait.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        auto* d = list.items[i];
        // Checked just before each call, so a delegate removed by an earlier one is skipped. The
        // pointer is not used after the call, which may have destroyed it.
        if (!has(list.pendingRemove, d)) call(d);
    }
    list.delivering = outer;
    if (outer) return;
    // Removals first (compared by address only: a removed delegate may be gone), then additions.
    for (auto* d : list.pendingRemove) erase(list.items, d);
    list.pendingRemove.clear();
    for (auto* d : list.pendingAdd)
        if (!has(list.items, d)) list.items.push_back(d);
    list.pendingAdd.clear();
}

template <class L, class D>
bool listed(const L& list, const D* d) {
    // A waiting addition counts as registered already, even if an older removal of the same
    // delegate is still parked.
    if (has(list.pendingAdd, d)) return true;
    return has(list.items, d) && !has(list.pendingRemove, d);
}

template <class L, class D>
void detachAll(L& list, InputDispatcher* D::*owner) {
    // Entries parked for removal may already be destroyed, so they must not be written to.
    for (auto* d : list.items)
        if (!has(list.pendingRemove, d)) d->*owner = nullptr;
    for (auto* d : list.pendingAdd) d->*owner = nullptr;
}

} // namespace

KeyDelegate::~KeyDelegate() {
    // During a delivery this parks the address for removal, so the loop will not call the dead
    // delegate.
    if (keyDispatcher_) keyDispatcher_->removeKey(this);
}

AccelerometerDelegate::~AccelerometerDelegate() {
    if (accelDispatcher_) accelDispatcher_->removeAccelerometer(this);
}

InputDispatcher::~InputDispatcher() {
    detachAll(keys_, &KeyDelegate::keyDispatcher_);
    detachAll(accel_, &AccelerometerDelegate::accelDispatcher_);
}

void InputDispatcher::addKey(KeyDelegate* d) {
    // A delegate has one back-pointer, so it leaves its former dispatcher before joining this one.
    // Otherwise the old list would keep an address that the destructor could no longer remove.
    if (d && d->keyDispatcher_ && d->keyDispatcher_ != this) d->keyDispatcher_->removeKey(d);
    addTo(keys_, d, this, &KeyDelegate::keyDispatcher_);
}

void InputDispatcher::removeKey(KeyDelegate* d) { removeFrom(keys_, d, this, &KeyDelegate::keyDispatcher_); }

void InputDispatcher::addAccelerometer(AccelerometerDelegate* d) {
    if (d && d->accelDispatcher_ && d->accelDispatcher_ != this) d->accelDispatcher_->removeAccelerometer(d);
    addTo(accel_, d, this, &AccelerometerDelegate::accelDispatcher_);
}

void InputDispatcher::removeAccelerometer(AccelerometerDelegate* d) {
    removeFrom(accel_, d, this, &AccelerometerDelegate::accelDispatcher_);
}

bool InputDispatcher::containsKey(const KeyDelegate* d) const { return listed(keys_, d); }
bool InputDispatcher::containsAccelerometer(const AccelerometerDelegate* d) const { return listed(accel_, d); }

void InputDispatcher::backKey() {
    deliver(keys_, [](KeyDelegate* d) { d->onBackKey(); });
}

void InputDispatcher::acceleration(const Acceleration& a) {
    deliver(accel_, [&a](AccelerometerDelegate* d) { d->onAcceleration(a); });
}

} // namespace engine

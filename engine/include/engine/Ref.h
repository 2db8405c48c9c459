#pragma once
// Reference counting for engine objects, and the autorelease pool drained at the end of each frame.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Node;

// Base of every engine object. Starts with one reference held by its creator;
// autorelease() hands that reference to the frame's pool, which drops it when the frame ends.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refs_; }
    // Drops one reference; deletes the object when none is left.
    void release();
    // Queues one release for the end of the current frame. Returns this.
    Ref* autorelease();
    unsigned refCount() const { return refs_; }

private:
    unsigned refs_ = 1;
};

// Releases queued objects; the director owns one and drains it after every frame.
class AutoreleasePool {
public:
    ~AutoreleasePool();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases everything queued so far (objects queued while draining wait for the next drain).
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Holds one reference for as long as it lives (RAII retain/release).
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* p) : p_(p) { if (p_) p_->retain(); }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~Ptr() { if (p_) p_->release(); }
    Ptr& operator=(Ptr o) { std::swap(p_, o.p_); return *this; }
    // Takes over a reference the caller already owns (no extra retain).
    static Ptr adopt(T* p) { Ptr r; r.p_ = p; return r; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }
    void reset() { *this = Ptr(); }

private:
    T* p_ = nullptr;
};

// Callbacks named by member function, the way timers, call-actions and menu items refer to them.
// Their identity (target + member) is what the scheduler compares.
using TimerFn = void (Ref::*)(float dt);
using CallFn = void (Ref::*)();
using CallNodeFn = void (Ref::*)(Node* node);
using CallNodeDataFn = void (Ref::*)(Node* node, void* data);
using CallObjectFn = void (Ref::*)(Ref* object);
using MenuFn = void (Ref::*)(Ref* sender);

// Converts a member of a class derived from Ref into the engine's callback type.
template <class T> TimerFn timerFn(void (T::*m)(float)) { return static_cast<TimerFn>(m); }
template <class T> CallFn callFn(void (T::*m)()) { return static_cast<CallFn>(m); }
template <class T> CallNodeFn callNodeFn(void (T::*m)(Node*)) { return static_cast<CallNodeFn>(m); }
template <class T> CallNodeDataFn callNodeDataFn(void (T::*m)(Node*, void*)) { return static_cast<CallNodeDataFn>(m); }
template <class T> CallObjectFn callObjectFn(void (T::*m)(Ref*)) { return static_cast<CallObjectFn>(m); }
template <class T> MenuFn menuFn(void (T::*m)(Ref*)) { return static_cast<MenuFn>(m); }

// Allocates T, runs its init(args...) and autoreleases it; null (and freed) when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine

#pragma once
// Instant actions that call back into game code.
#include <engine/ActionInstant.h>
#include <functional>

namespace engine {

// Calls a member function of a target object (not retained: it must outlive the action), or a
// std::function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, CallFn fn);
    template <class T> static CallFunc* create(T* target, void (T::*m)()) { return create(target, callFn(m)); }
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    CallFunc* copy() const override;
    CallFunc* reverse() const override { return copy(); }

private:
    CallFunc() = default;
    Ref* object_ = nullptr;
    CallFn fn_ = nullptr;
    std::function<void()> function_;
};

// Calls object->fn(node) with the node running the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, CallNodeFn fn);
    template <class T> static CallFuncN* create(T* target, void (T::*m)(Node*)) { return create(target, callNodeFn(m)); }
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* copy() const override;
    CallFuncN* reverse() const override { return copy(); }

private:
    CallFuncN() = default;
    Ref* object_ = nullptr;
    CallNodeFn fn_ = nullptr;
    std::function<void(Node*)> function_;
};

// Calls object->fn(node, data) with the node running the action and a pointer it does not own.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Ref* target, CallNodeDataFn fn, void* data);
    template <class T> static CallFuncND* create(T* target, void (T::*m)(Node*, void*), void* data) {
        return create(target, callNodeDataFn(m), data);
    }
    void update(float t) override;
    CallFuncND* copy() const override { return withTag(create(object_, fn_, data_)); }
    CallFuncND* reverse() const override { return copy(); }

private:
    CallFuncND(Ref* o, CallNodeDataFn fn, void* data) : object_(o), fn_(fn), data_(data) {}
    Ref* object_;
    CallNodeDataFn fn_;
    void* data_;
};

// Calls target->fn(object); holds a reference to object for as long as the action lives.
class CallFuncO : public ActionInstant {
public:
    static CallFuncO* create(Ref* target, CallObjectFn fn, Ref* object);
    template <class T> static CallFuncO* create(T* target, void (T::*m)(Ref*), Ref* object) {
        return create(target, callObjectFn(m), object);
    }
    void update(float t) override;
    CallFuncO* copy() const override { return withTag(create(target_object_, fn_, object_.get())); }
    CallFuncO* reverse() const override { return copy(); }
    Ref* object() const { return object_.get(); }

private:
    CallFuncO(Ref* t, CallObjectFn fn, Ref* o) : target_object_(t), fn_(fn), object_(o) {}
    Ref* target_object_;
    CallObjectFn fn_;
    Ptr<Ref> object_;
};

} // namespace engine

#pragma once
// Shorthand for an action that calls a method of the target with the node running it.
#include <engine/CallFunc.h>

#include <type_traits>

class QUVCallFuncN {
public:
    template <class T>
    static engine::CallFuncN* create(T* target, void (std::type_identity_t<T>::*method)(engine::Node*)) { return engine::CallFuncN::create(target, method); }
};

#pragma once
// Shorthand for an action that calls a method of the target with the node and a data pointer it does not own.
#include <engine/CallFunc.h>

#include <type_traits>

class QUVCallFuncND {
public:
    template <class T>
    static engine::CallFuncND* create(T* target, void (std::type_identity_t<T>::*method)(engine::Node*, void*), void* data) {
        return engine::CallFuncND::create(target, method, data);
    }
};

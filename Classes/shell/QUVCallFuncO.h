#pragma once
// Shorthand for an action that calls a method of the target with an object it holds meanwhile.
#include <engine/CallFunc.h>

#include <type_traits>

class QUVCallFuncO {
public:
    template <class T>
    static engine::CallFuncO* create(T* target, void (std::type_identity_t<T>::*method)(engine::Ref*), engine::Ref* object) {
        return engine::CallFuncO::create(target, method, object);
    }
};

#pragma once
// Shorthand for an action that calls a method of the target with no argument.
#include <engine/CallFunc.h>

#include <type_traits>

class QUVCallFunc {
public:
    template <class T>
    static engine::CallFunc* create(T* target, void (std::type_identity_t<T>::*method)()) { return engine::CallFunc::create(target, method); }
};

/*
 * Actions whose update calls back into game code, through a std::function or a member function
 * pointer on a Ref. The progress value is ignored, so the call is made on each update, and an
 * action without a function or a receiver does nothing. The variants differ in what they pass
 * along: nothing, the target node, the node with a data pointer, or a Ref.
 */
#include <engine/CallFunc.h>
#include <engine/Node.h>

namespace engine {

CallFunc* CallFunc::create(Ref* target, CallFn fn) {
    auto* a = new CallFunc();
    a->object_ = target;
    a->fn_ = fn;
    return autoreleased(a);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->function_ = std::move(fn);
    return autoreleased(a);
}

void CallFunc::update(float) {
    // The std::function is tried first; each create fills just one of the two forms.
    if (function_) function_();
    else if (object_ && fn_) (object_->*fn_)();
}

CallFunc* CallFunc::copy() const {
    // The copy goes through the create that matches the stored form, so exactly one form is set in
    // it too.
    return withTag(function_ ? create(function_) : create(object_, fn_));
}

CallFuncN* CallFuncN::create(Ref* target, CallNodeFn fn) {
    auto* a = new CallFuncN();
    a->object_ = target;
    a->fn_ = fn;
    return autoreleased(a);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->function_ = std::move(fn);
    return autoreleased(a);
}

void CallFuncN::update(float) {
    if (function_) function_(target_);
    else if (object_ && fn_) (object_->*fn_)(target_);
}

CallFuncN* CallFuncN::copy() const {
    return withTag(function_ ? create(function_) : create(object_, fn_));
}

CallFuncND* CallFuncND::create(Ref* target, CallNodeDataFn fn, void* data) {
    return autoreleased(new CallFuncND(target, fn, data));
}

void CallFuncND::update(float) {
    if (object_ && fn_) (object_->*fn_)(target_, data_);
}

CallFuncO* CallFuncO::create(Ref* target, CallObjectFn fn, Ref* object) {
    return autoreleased(new CallFuncO(target, fn, object));
}

void CallFuncO::update(float) {
    // Here object_ is the argument and target_object_ the receiver, while in CallFunc object_ is
    // the receiver.
    if (target_object_ && fn_) (target_object_->*fn_)(object_.get());
}

} // namespace engine

#pragma once
// The old shorthand lists end at the first null pointer; this keeps what comes before it.
#include <engine/Action.h>

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

class QUVArray;

namespace shell {

// One argument of a null-ended list as an element pointer: a pointer as it is, and the end marker
// as null however it is written (`nullptr`, `NULL`, a null pointer of any type).
template <class Element, class Arg>
Element* listEntry(Arg arg) {
    if constexpr (std::is_null_pointer_v<Arg> || std::is_integral_v<Arg>) {
        (void)arg;
        return nullptr;   // only a null end marker reaches here: an integer is no element
    } else {
        static_assert(std::is_convertible_v<Arg, Element*>, "a null-ended list takes elements or its null end");
        return static_cast<Element*>(arg);
    }
}

inline std::vector<engine::FiniteTimeAction*> nullEnded(std::initializer_list<engine::FiniteTimeAction*> list) {
    std::vector<engine::FiniteTimeAction*> kept;
    for (auto* item : list) {
        if (!item) break;
        kept.push_back(item);
    }
    return kept;
}

// `first`, then the list up to its first null; nothing at all when `first` is null.
std::vector<engine::FiniteTimeAction*> nullEnded(engine::FiniteTimeAction* first, const std::vector<engine::FiniteTimeAction*>& rest);

// The actions held by an array, in order (other objects are skipped).
std::vector<engine::FiniteTimeAction*> actionsOf(QUVArray* actions);

} // namespace shell

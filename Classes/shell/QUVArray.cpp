/*
 * Keeps objects in insertion order behind counted pointers and never stores a null, so a null from
 * fetchObject means the index is past the end.
 */
#include "shell/QUVArray.h"

QUVArray* QUVArray::create() {
    auto* array = new QUVArray();
    // The caller gets no reference of its own and must retain the array to keep it.
    array->autorelease();
    return array;
}

QUVArray* QUVArray::setObjects(const std::vector<engine::Ref*>& objects) {
    if (objects.empty() || !objects.front()) return nullptr;
    auto* array = create();
    for (auto* object : objects) {
        if (!object) break;
        array->setObject(object);
    }
    return array;
}

void QUVArray::setObject(engine::Ref* object) {
    if (object) objects_.emplace_back(object);
}

engine::Ref* QUVArray::fetchObject(unsigned index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

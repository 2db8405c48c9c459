#pragma once
// An array of engine objects that holds one reference to each (the engine's object array).
#include "shell/NullEndedList.h"

#include <engine/Ref.h>
#include <vector>

class QUVArray : public engine::Ref {
public:
    static QUVArray* create();
    // A new array of `first` and the objects after it up to the first null (a null pointer,
    // `nullptr` or `NULL`); null when `first` is null.
    template <class... More>
    static QUVArray* setObjects(engine::Ref* first, More... more) {
        return setObjects(std::vector<engine::Ref*>{first, shell::listEntry<engine::Ref>(more)...});
    }
    static QUVArray* setObjects(const std::vector<engine::Ref*>& objects);

    void setObject(engine::Ref* object);
    unsigned fetchObjectCount() const { return unsigned(objects_.size()); }
    // Null past the end.
    engine::Ref* fetchObject(unsigned index) const;

private:
    std::vector<engine::Ptr<engine::Ref>> objects_;
};

#include "shell/QUVSpawn.h"

#include "shell/QUVArray.h"

engine::Spawn* QUVSpawn::applyWithArray(QUVArray* actions) {
    std::vector<engine::FiniteTimeAction*> list;
    for (unsigned i = 0; actions && i < actions->fetchObjectCount(); ++i) {
        if (auto* action = dynamic_cast<engine::FiniteTimeAction*>(actions->fetchObject(i))) list.push_back(action);
    }
    return engine::Spawn::create(list);
}

engine::Spawn* QUVSpawn::applyWithVariableList(engine::FiniteTimeAction* first, const std::vector<engine::FiniteTimeAction*>& list) {
    std::vector<engine::FiniteTimeAction*> kept;
    if (first) {
        kept.push_back(first);
        for (auto* action : list) {
            if (!action) break;
            kept.push_back(action);
        }
    }
    return engine::Spawn::create(kept);
}

#include "minigames/common/MiniGameRegistry.h"

#include <array>

namespace minigame {

namespace {
// A function-local table, so registrations from other files' static objects find it built
// whatever order the static objects are made in.
std::array<SceneFactory, kGameCount>& factories() {
    static std::array<SceneFactory, kGameCount> table{};
    return table;
}
} // namespace

SceneFactory Find_Scene_Factory(int index) {
    if (index < 0 || index >= kGameCount) return nullptr;
    return factories()[index];
}

void Register_Scene_Factory(int index, SceneFactory factory) {
    if (index < 0 || index >= kGameCount) return;
    factories()[index] = factory;
}

} // namespace minigame

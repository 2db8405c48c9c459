#pragma once
// Which scene each entry of the game room's mini-game list opens. Every game registers its own
// scene factory from its own source file, so adding a game touches no shared file:
//
//     static const MiniGameRegistration kRegistration{5, &Teddy_Attack::scene};
//
// Entry i (0..13) is game number i + 1. Registrations run before main(); lookups happen on the
// engine thread once the game runs.
namespace engine {
class Scene;
}

namespace minigame {

using SceneFactory = engine::Scene* (*)();

constexpr int kGameCount = 14;

// The factory registered for list entry `index`; null for an entry whose game is not built and
// for any index outside 0..13.
SceneFactory Find_Scene_Factory(int index);

// Registers (or, for tests, replaces) the factory of an entry; indices outside 0..13 are ignored.
void Register_Scene_Factory(int index, SceneFactory factory);

} // namespace minigame

// A registration made by a static object in a game's source file.
struct MiniGameRegistration {
    MiniGameRegistration(int index, minigame::SceneFactory factory) { minigame::Register_Scene_Factory(index, factory); }
};

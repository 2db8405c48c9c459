#include "WindowKeys.h"

#include "EditingKeys.h"

#include <engine/Director.h>
#include <engine/Scene.h>

#include <algorithm>

namespace runner {
namespace {

bool isBackKey(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) return true;
    if (key != SDLK_BACKSPACE) return false;
    const engine::Scene* scene = engine::Director::get().runningScene();
    return !(scene && isEditingText(*scene));
}

} // namespace

AfterKey pressKey(Session& session, const SDL_KeyboardEvent& key) {
    if (key.repeat || !isBackKey(key.keysym.sym)) return AfterKey::KeepRunning;
    // The host learns of the title's back key through its "getInstance" call; every host call
    // passes the session's recordings, so the calls this key caused are the ones after `before`.
    const auto& calls = session.recordings().hostCalls;
    std::size_t before = calls.size();
    session.backKey();
    bool toHost = std::any_of(calls.begin() + std::ptrdiff_t(std::min(before, calls.size())), calls.end(),
                              [](const HostCall& call) { return call.method == "getInstance"; });
    return toHost ? AfterKey::CloseWindow : AfterKey::KeepRunning;
}

} // namespace runner

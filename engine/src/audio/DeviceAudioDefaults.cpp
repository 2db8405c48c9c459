// A device build has no SDL_mixer: the device entry installs audio through the host's Java side,
// and until it does the player is the silent one.
#include <engine/Audio.h>
#include <engine/Log.h>

namespace engine {

std::unique_ptr<Audio> makeSdlAudio(AudioLocator) {
    log("audio: this build has no SDL_mixer player");
    return nullptr;
}

std::unique_ptr<Audio> makeDefaultAudio() { return makeSilentAudio(); }

} // namespace engine

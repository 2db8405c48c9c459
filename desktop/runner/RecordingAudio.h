#pragma once
// An audio decorator that notes every effect and music it is asked to play, then passes the call on.
#include "Recordings.h"

#include <engine/Audio.h>
#include <memory>

namespace runner {

std::unique_ptr<engine::Audio> makeRecordingAudio(std::unique_ptr<engine::Audio> inner, std::shared_ptr<Recordings> into);

} // namespace runner

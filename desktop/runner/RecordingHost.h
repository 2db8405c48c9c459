#pragma once
// A host-bridge decorator that notes every call (method and string argument), then passes it on.
#include "Recordings.h"

#include <engine/HostBridge.h>
#include <memory>

namespace runner {

std::unique_ptr<engine::HostBridge> makeRecordingHost(std::unique_ptr<engine::HostBridge> inner, std::shared_ptr<Recordings> into);

} // namespace runner

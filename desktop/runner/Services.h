#pragma once
// Installs the platform's real services into the director: the store in the data folder, the asset
// roots, audio (a device, or silent when headless), HTTP and the host bridge, the last two wrapped
// so that what the game asks of them is recorded.
#include "Recordings.h"

#include <memory>
#include <string>
#include <vector>

namespace runner {

struct SessionConfig;

void installPlatformServices(const SessionConfig& config, std::shared_ptr<Recordings> recordings);

// Every file of the data folder that belongs to the store (for kill emulation).
std::vector<std::string> storeFiles(const std::string& dataDir);

} // namespace runner

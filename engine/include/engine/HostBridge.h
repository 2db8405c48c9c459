#pragma once
// Calls from the game into the host activity (static methods by class path, name and signature).
#include <memory>
#include <optional>
#include <string>

namespace engine {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // Calls a static method taking no argument, or one string; a missing method is skipped silently.
    virtual void callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                            const std::optional<std::string>& argument = std::nullopt) = 0;
};

// A bridge with no host behind it: it logs each call (desktop, default).
std::unique_ptr<HostBridge> makeLoggingHostBridge();

} // namespace engine

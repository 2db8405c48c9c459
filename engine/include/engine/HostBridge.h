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
    // Calls the argument-less static `getter`, then the argument-less instance `method` on the
    // object it returned. A missing getter skips both; a missing method skips the second call.
    virtual void callOnInstance(const std::string& classPath, const std::string& getter,
                                const std::string& getterSignature, const std::string& method,
                                const std::string& signature) = 0;
    // The host's keyboard for an edit box that starts editing (its input mode and return key, as
    // the engine's InputMode and ReturnKeyType values), and for one that ends. A host without a
    // keyboard of its own (the desktop, whose keys reach the box directly) ignores both.
    virtual void showKeyboard(int inputMode, int returnKey) {}
    virtual void hideKeyboard() {}
};

// A bridge with no host behind it: it logs each call (desktop, default). Arguments that look
// like ids are shown masked.
std::unique_ptr<HostBridge> makeLoggingHostBridge();

} // namespace engine

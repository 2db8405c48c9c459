#pragma once
// The host bridge on a device: static methods of the host activity called through JNI, and the
// keyboard of the host's engine side (EngineHelper.showKeyboard / hideKeyboard).
#include <engine/HostBridge.h>

namespace jni {

// Calls go through the calling thread's JNI environment; every local reference is released
// before a call returns, and a pending Java exception (missing method, throwing method) is
// cleared so that the next call still works. Missing classes or methods are skipped silently.
class JniHostBridge : public engine::HostBridge {
public:
    void callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override;
    void callOnInstance(const std::string& classPath, const std::string& getter, const std::string& getterSignature,
                        const std::string& method, const std::string& signature) override;
    void showKeyboard(int inputMode, int returnKey) override;
    void hideKeyboard() override;
};

} // namespace jni

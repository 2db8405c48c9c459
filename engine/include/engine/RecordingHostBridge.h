#pragma once
// Test twin of the host bridge: keeps every call in order, answers nothing.
#include <engine/HostBridge.h>
#include <vector>

namespace engine {

struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::optional<std::string> argument;
    // For callOnInstance: the getter and its signature (method/signature are the instance call's).
    std::string getter;
    std::string getterSignature;

    bool operator==(const HostCall&) const = default;
};

class RecordingHostBridge : public HostBridge {
public:
    void callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument = std::nullopt) override {
        calls_.push_back({classPath, method, signature, argument, "", ""});
    }
    void callOnInstance(const std::string& classPath, const std::string& getter, const std::string& getterSignature,
                        const std::string& method, const std::string& signature) override {
        calls_.push_back({classPath, method, signature, std::nullopt, getter, getterSignature});
    }
    const std::vector<HostCall>& calls() const { return calls_; }
    // Names of the methods called, in order (instance calls as "getter.method").
    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const auto& c : calls_) names.push_back(c.getter.empty() ? c.method : c.getter + "." + c.method);
        return names;
    }
    void clear() { calls_.clear(); }

private:
    std::vector<HostCall> calls_;
};

} // namespace engine

/*
 * Wraps a host bridge so that each call is appended to the shared recordings before the inner
 * bridge handles it. The wrapper owns the inner bridge and shares the recordings with their other
 * holders.
 */
#include "RecordingHost.h"

namespace runner {
namespace {

class RecordingHost : public engine::HostBridge {
public:
    RecordingHost(std::unique_ptr<engine::HostBridge> inner, std::shared_ptr<Recordings> into)
        : inner_(std::move(inner)), into_(std::move(into)) {}

    void callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override {
        // Class path and signature are not kept, so methods of the same name on different classes
        // look alike in the record.
        into_->hostCalls.push_back({method, argument});
        inner_->callStatic(classPath, method, signature, argument);
    }

    // Noted as two calls: the static getter, then the method on what it returned.
    void callOnInstance(const std::string& classPath, const std::string& getter, const std::string& getterSignature,
                        const std::string& method, const std::string& signature) override {
        // A null argument marks a call that passed none, as distinct from one that passed an empty
        // string.
        into_->hostCalls.push_back({getter, std::nullopt});
        into_->hostCalls.push_back({method, std::nullopt});
        inner_->callOnInstance(classPath, getter, getterSignature, method, signature);
    }

private:
    std::unique_ptr<engine::HostBridge> inner_;
    std::shared_ptr<Recordings> into_;
};

} // namespace

std::unique_ptr<engine::HostBridge> makeRecordingHost(std::unique_ptr<engine::HostBridge> inner, std::shared_ptr<Recordings> into) {
    return std::make_unique<RecordingHost>(std::move(inner), std::move(into));
}

} // namespace runner

/*
 * Implements the host bridge by writing each call to the log, with nothing returned or passed on.
 * makeLoggingHostBridge hands it out as a plain HostBridge, so callers do not depend on the
 * concrete type.
 */
#include <engine/HostBridge.h>
#include <engine/Log.h>

#include <engine/MaskId.h>

namespace engine {
namespace {

// The desktop stand-in for the host activity: there is nobody to call, so each call is logged.
class LoggingHostBridge : public HostBridge {
public:
    void callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override {
        // An absent argument and an empty one log differently: the empty one shows as a pair of
        // quotes. Arguments pass through maskIfId, so long texts with several digits are
        // shortened.
        if (argument)
            log("host: %s.%s %s \"%s\"", classPath.c_str(), method.c_str(), signature.c_str(),
                maskIfId(*argument).c_str());
        else
            log("host: %s.%s %s", classPath.c_str(), method.c_str(), signature.c_str());
    }

    void callOnInstance(const std::string& classPath, const std::string& getter, const std::string& getterSignature,
                        const std::string& method, const std::string& signature) override {
        log("host: %s.%s %s, then .%s %s", classPath.c_str(), getter.c_str(), getterSignature.c_str(),
            method.c_str(), signature.c_str());
    }
};

} // namespace

std::unique_ptr<HostBridge> makeLoggingHostBridge() { return std::make_unique<LoggingHostBridge>(); }

} // namespace engine

#pragma once
// Named JSON messages from the host to native code.
#include <functional>
#include <map>
#include <string>

namespace engine {

class MessageBridge {
public:
    using Receiver = std::function<void(const std::string& json)>;
    void addReceiver(const std::string& name, Receiver r) { receivers_[name] = std::move(r); }
    void removeReceiver(const std::string& name) { receivers_.erase(name); }
    // Delivers a message; false (logged) when it is malformed or nobody receives that name.
    bool deliver(const std::string& name, const std::string& json);

private:
    std::map<std::string, Receiver> receivers_;
};

} // namespace engine

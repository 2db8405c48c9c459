#pragma once
// Small recording twins of the host bridge and the HTTP client for the shell's tests.
#include <engine/HostBridge.h>
#include <engine/HttpClient.h>

#include <optional>
#include <string>
#include <vector>

struct HostCall {
    std::string classPath, method, signature;
    std::optional<std::string> argument;
};

class HostRecorder : public engine::HostBridge {
public:
    explicit HostRecorder(std::vector<HostCall>& calls) : calls_(calls) {}
    void callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override {
        calls_.push_back({classPath, method, signature, argument});
    }

private:
    std::vector<HostCall>& calls_;
};

// Keeps every request; the test answers them when it likes.
class HttpRecorder : public engine::HttpClient {
public:
    explicit HttpRecorder(std::vector<engine::HttpRequest>& requests) : requests_(requests) {}
    void send(engine::HttpRequest request) override { requests_.push_back(std::move(request)); }

private:
    std::vector<engine::HttpRequest>& requests_;
};

inline std::vector<std::string> methodsOf(const std::vector<HostCall>& calls) {
    std::vector<std::string> names;
    for (const auto& c : calls) names.push_back(c.method);
    return names;
}

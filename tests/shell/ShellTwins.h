#pragma once
// A recording HTTP client for the shell's tests: keeps requests, the test answers them.
#include <engine/HttpClient.h>

#include <string>
#include <vector>

// Keeps every request; the test answers them when it likes.
class HttpRecorder : public engine::HttpClient {
public:
    explicit HttpRecorder(std::vector<engine::HttpRequest>& requests) : requests_(requests) {}
    void send(engine::HttpRequest request) override { requests_.push_back(std::move(request)); }

private:
    std::vector<engine::HttpRequest>& requests_;
};

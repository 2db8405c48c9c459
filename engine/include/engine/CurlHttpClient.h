#pragma once
// The HTTP client of the platform: libcurl on one worker thread, completions on the engine thread.
#include <engine/HttpClient.h>
#include <chrono>
#include <cstddef>
#include <memory>

namespace engine {

class Scheduler;

struct HttpLimits {
    long connectTimeoutMs = 5000;   // a dead server costs at most this to find out
    long totalTimeoutMs = 10000;    // whole request, answer included
    std::size_t maxInFlight = 4;    // further requests wait their turn in order
    std::size_t maxBodyBytes = 4 * 1024 * 1024;   // a longer answer fails instead of filling memory
};

// Owned by whoever installs it (the director). send() and poll() are engine thread only.
// A response counts as succeeded when the transfer finished and the status is 2xx.
// Destroying the client stops the worker at once; requests not yet delivered are dropped
// without their callbacks, releasing their holders on the destroying thread.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    ~CurlHttpClient() override;

    // Delivers completions from this scheduler's frame callbacks until destroyed or detached.
    void attach(Scheduler& scheduler);
    void detach();
    void send(HttpRequest request) override;
    // Runs the callbacks of every request finished so far; returns how many ran.
    std::size_t poll();
    // Blocks until a finished request waits for poll(), or `limit` passes; returns whether one waits.
    bool waitForCompletion(std::chrono::milliseconds limit);
    // Requests sent and not yet delivered.
    std::size_t outstanding() const { return outstanding_; }

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
    Scheduler* scheduler_ = nullptr;
    std::size_t outstanding_ = 0;
};

} // namespace engine

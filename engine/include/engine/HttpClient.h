#pragma once
// Asynchronous HTTP requests; completions arrive on the engine thread in a later frame.
#include <engine/Ref.h>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    long code = 0;              // HTTP status, 0 when no answer
    bool succeeded = false;
    std::string error;
    std::string body;
    std::string tag;            // the request's tag
};

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string body;           // POST only
    std::string tag;
    // Called on the engine thread; `holder` is retained until then.
    std::function<void(const HttpResponse&)> onDone;
    Ptr<Ref> holder;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void send(HttpRequest request) = 0;
};

// A client with no network: every request completes, unsuccessful, in a later frame.
std::unique_ptr<HttpClient> makeOfflineHttpClient();

class Scheduler;
// The libcurl client (see CurlHttpClient.h), delivering its completions from `scheduler`.
std::unique_ptr<HttpClient> makeCurlHttpClient(Scheduler& scheduler);

} // namespace engine

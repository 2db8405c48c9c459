/*
 * Runs CurlHttpClient against a local server and checks the request on the wire, the response and
 * the moment it is delivered. send() only hands a request over; onDone is called from poll(),
 * which pollUntil() runs each time waitForCompletion() reports an answer. In Hold mode the server
 * keeps requests open until release(), which lets a test fix the order of events. Callbacks write
 * into locals of the test, so a request must be delivered or dropped before its test polls without
 * them.
 */
#include <engine/CurlHttpClient.h>
#include <engine/Ref.h>

#include <gtest/gtest.h>

#include "LocalHttpServer.h"

#include <chrono>
#include <optional>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Stands for the layer that waits for an answer.
struct Holder : Ref {};

// Delivers answers, as the engine's frames do, each time the client signals one, until `done`
// holds; false when no answer comes within `limit`.
template <class Done>
bool pollUntil(CurlHttpClient& client, Done done, std::chrono::seconds limit = 5s) {
    // The condition is tested before waiting, so one that already holds returns at once. The limit
    // applies to each wait, not to the whole loop: three answers may take up to three times as
    // long.
    while (!done()) {
        if (!client.waitForCompletion(limit)) return false;
        client.poll();
    }
    return true;
}

HttpRequest get(const std::string& url, std::optional<HttpResponse>& out, std::string tag = "t") {
    HttpRequest r;
    r.url = url;
    r.tag = std::move(tag);
    // The callback keeps a reference to out, which must outlive delivery. Until then out stays
    // empty, and tests use that to tell "no answer yet" from a failed one.
    r.onDone = [&out](const HttpResponse& response) { out = response; };
    return r;
}

} // namespace

TEST(CurlHttpClient, GetSendsTheExactRequestLineAndDeliversBodyAndTagLater) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, LocalHttpServer::ok("hello"));
    CurlHttpClient client;
    // The test owns the first reference and gives it back with release() below.
    auto* holder = new Holder();
    std::optional<HttpResponse> response;
    HttpRequest request = get(server.url("/collect?v=1&sr=768x1024&an=My%20Vum&cd=ZubPlayarea"), response, "POST test1");
    request.holder = holder;
    // Moved, so that the local request keeps no holder reference and the count below is 2: the
    // test and the client.
    client.send(std::move(request));
    EXPECT_EQ(holder->refCount(), 2u) << "the request keeps its holder until the answer is delivered";
    EXPECT_FALSE(response) << "nothing is delivered inside send()";

    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_EQ(response->code, 200);
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->error, "");
    EXPECT_EQ(response->body, "hello");
    EXPECT_EQ(response->tag, "POST test1");
    // Delivery also drops the client's reference, leaving the test's own.
    EXPECT_EQ(holder->refCount(), 1u);
    EXPECT_EQ(client.outstanding(), 0u);
    holder->release();

    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    // The escapes arrive as they were given: %20 is not escaped again into %2520.
    EXPECT_EQ(got[0].requestLine(), "GET /collect?v=1&sr=768x1024&an=My%20Vum&cd=ZubPlayarea HTTP/1.1");
}

TEST(CurlHttpClient, PostSendsItsBody) {
    // A 204 answer has no body, so success here cannot depend on having received one.
    LocalHttpServer server(LocalHttpServer::Mode::Answer, LocalHttpServer::ok("", 204));
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    HttpRequest request = get(server.url("/save"), response);
    request.method = HttpRequest::Method::Post;
    request.body = "a=1&b=two";
    client.send(std::move(request));
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->code, 204);
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].requestLine(), "POST /save HTTP/1.1");
    EXPECT_EQ(got[0].body, "a=1&b=two");
}

TEST(CurlHttpClient, OnlyTwoHundredsCountAsSuccess) {
    struct Case { int status; bool succeeded; };
    // 299 is the last code that succeeds. 301 is reported as the answer itself and counts as a
    // failure.
    for (Case c : {Case{200, true}, Case{299, true}, Case{301, false}, Case{404, false}, Case{500, false}}) {
        LocalHttpServer server(LocalHttpServer::Mode::Answer, LocalHttpServer::ok("body", c.status));
        CurlHttpClient client;
        std::optional<HttpResponse> response;
        client.send(get(server.url("/"), response));
        ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); })) << c.status;
        EXPECT_EQ(response->code, c.status);
        EXPECT_EQ(response->succeeded, c.succeeded) << c.status;
        // The error text is empty exactly when the request succeeded, so a 404 carries one even
        // though the exchange itself was completed.
        EXPECT_EQ(response->error.empty(), c.succeeded) << c.status;
    }
}

TEST(CurlHttpClient, RefusedConnectionFailsWithErrorText) {
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    client.send(get("http://127.0.0.1:" + std::to_string(LocalHttpServer::deadPort()) + "/collect", response, "tag"));
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_FALSE(response->succeeded);
    // No status line ever arrived, so the code stays 0. Callers can tell this from an HTTP error
    // by it.
    EXPECT_EQ(response->code, 0);
    EXPECT_NE(response->error, "");
    EXPECT_EQ(response->tag, "tag");
}

TEST(CurlHttpClient, ServerThatNeverAnswersTimesOut) {
    LocalHttpServer server(LocalHttpServer::Mode::Hold);
    HttpLimits limits;
    limits.totalTimeoutMs = 300;
    CurlHttpClient client(limits);
    std::optional<HttpResponse> response;
    auto start = std::chrono::steady_clock::now();
    client.send(get(server.url("/slow"), response));
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    // Far above the 300 ms limit to allow for a slow machine, yet below the 5 s after which
    // pollUntil() would give up by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_FALSE(response->succeeded);
    EXPECT_NE(response->error.find("timed out"), std::string::npos) << response->error;
}

TEST(CurlHttpClient, RequestsBeyondTheBoundWaitForAFreeSlot) {
    LocalHttpServer server(LocalHttpServer::Mode::Hold, LocalHttpServer::ok("x"));
    HttpLimits limits;
    limits.maxInFlight = 2;
    CurlHttpClient client(limits);
    std::vector<std::string> order;
    for (const char* tag : {"a", "b", "c"}) {
        HttpRequest r;
        r.url = server.url(std::string("/") + tag);
        r.tag = tag;
        r.onDone = [&order](const HttpResponse& response) { order.push_back(response.tag); };
        client.send(std::move(r));
    }
    // Both slots must be taken at the server before one is released.
    ASSERT_TRUE(server.waitForRequests(2));
    server.release();
    // The third request arrives although poll() has not been called yet, so a slot is freed when a
    // transfer ends, not when its answer is delivered.
    ASSERT_TRUE(server.waitForRequests(3));
    server.release();
    server.release();
    ASSERT_TRUE(pollUntil(client, [&] { return order.size() == 3; }));

    auto got = server.received();
    ASSERT_EQ(got.size(), 3u);
    // The first two may reach the server in either order, so their request lines are not checked.
    // Only the third is certain to be "c".
    EXPECT_EQ(got[0].answeredBefore, 0);
    EXPECT_EQ(got[1].answeredBefore, 0);
    EXPECT_EQ(got[2].answeredBefore, 1) << "the third request must wait until one of the first two is answered";
    EXPECT_EQ(got[2].requestLine(), "GET /c HTTP/1.1");
}

TEST(CurlHttpClient, DestroyingDropsPendingCompletionsAndReleasesHolders) {
    LocalHttpServer server(LocalHttpServer::Mode::Hold);
    auto* holder = new Holder();
    bool called = false;
    auto start = std::chrono::steady_clock::now();
    {
        CurlHttpClient client;
        HttpRequest r;
        r.url = server.url("/never");
        r.holder = holder;
        r.onDone = [&called](const HttpResponse&) { called = true; };
        client.send(std::move(r));
        // Waits until the request has reached the server, so the destructor at the end of this
        // block meets a transfer in progress and not one still to start.
        ASSERT_TRUE(server.waitForRequests(1));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "shutdown must not wait for the timeout";
    EXPECT_FALSE(called);
    // Dropping the request without calling onDone still has to give back its holder reference.
    EXPECT_EQ(holder->refCount(), 1u);
    holder->release();
}

TEST(CurlHttpClient, RefusesSchemesOtherThanHttp) {
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    client.send(get("file:///etc/passwd", response));
    // The refusal is delivered like any other failure, through onDone, so a caller waiting for an
    // answer is not left hanging.
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    EXPECT_FALSE(response->succeeded);
    EXPECT_EQ(response->body, "");
}

TEST(CurlHttpClient, SpaceInTheUrlStillMakesAValidRequestLine) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer);
    CurlHttpClient client;
    std::optional<HttpResponse> response;
    // A raw space would end the target early in the request line. It becomes %20, while the & and
    // = that separate the parameters stay as they are.
    client.send(get(server.url("/collect?cd=Teddy Attack&qt=2500"), response));
    ASSERT_TRUE(pollUntil(client, [&] { return response.has_value(); }));
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].requestLine(), "GET /collect?cd=Teddy%20Attack&qt=2500 HTTP/1.1");
}

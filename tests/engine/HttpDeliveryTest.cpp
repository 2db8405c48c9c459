/*
 * Checks that HTTP answers arrive only inside a later director frame, never from within send().
 * One test runs the curl client against a local server, the other uses the client a freshly reset
 * director already has, which fails every request. Both send, confirm that nothing has arrived,
 * tick once and then look at the response.
 */
#include <engine/CurlHttpClient.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>

#include <gtest/gtest.h>

#include "LocalHttpServer.h"

#include <chrono>
#include <optional>

using namespace engine;

TEST(HttpDelivery, InstalledCurlClientAnswersInALaterFrame) {
    Director::reset();
    Director& d = Director::get();
    LocalHttpServer server(LocalHttpServer::Mode::Answer, LocalHttpServer::ok("ok"));
    auto client = std::make_unique<CurlHttpClient>();
    // Ownership moves to the director below, so this plain pointer is kept for waiting on the
    // transfer.
    CurlHttpClient* curl = client.get();
    client->attach(d.scheduler());
    d.setHttp(std::move(client));
    std::optional<HttpResponse> response;
    unsigned long sentInFrame = d.frameCount();
    HttpRequest r;
    r.url = server.url("/collect");
    r.tag = "POST test1";
    r.onDone = [&](const HttpResponse& got) { response = got; };
    d.http().send(std::move(r));
    EXPECT_FALSE(response);   // never in the frame that sent it
    // Waits in real time for up to five seconds; this completes the transfer but does not run
    // onDone.
    ASSERT_TRUE(curl->waitForCompletion(std::chrono::seconds(5)));
    EXPECT_FALSE(response);   // finished, but only a frame delivers it
    d.tick(1.0f / 60);
    ASSERT_TRUE(response);
    EXPECT_GT(d.frameCount(), sentInFrame);
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->tag, "POST test1");
    Director::reset();   // the client goes before the scheduler it is attached to
}

TEST(HttpDelivery, OfflineClientFailsEveryRequestOneFrameLater) {
    Director::reset();
    Director& d = Director::get();
    std::vector<HttpResponse> got;
    HttpRequest r;
    r.url = "http://127.0.0.1:1/collect";
    r.tag = "t";
    r.onDone = [&](const HttpResponse& response) { got.push_back(response); };
    // The same request is sent twice, so both answers must come in the one tick, each with its own
    // callback run.
    d.http().send(r);
    d.http().send(r);
    EXPECT_TRUE(got.empty());
    d.tick(1.0f / 60);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[0].succeeded);
    EXPECT_NE(got[0].error, "");
    EXPECT_EQ(got[1].tag, "t");
    Director::reset();
}

/*
 * Checks the analytics layer from both ends: the request it builds for a screen view, and the
 * lines it logs when an answer arrives. The fixture gives the director an HTTP recorder that fills
 * requests_ and routes the log into log_, and the tests compare those two lists. The director is
 * shared by the whole process, so it is reset before and after each test, and the collector and
 * tracking id are set before a hit is sent.
 */
#include "ShellTwins.h"
#include "shell/GoogleAnalytics.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Settings.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::Not;

class GoogleAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        auto& director = engine::Director::get();
        director.setHttp(std::make_unique<HttpRecorder>(requests_));
        director.settings().set("analytics_collector", "http://127.0.0.1:9");
        director.settings().set("analytics_tracking_id", "UA-1234-5");
        engine::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before the fixture goes; a later log
        // line would otherwise write into a destroyed vector.
        engine::setLogSink({});
        requests_.clear();
        engine::Director::reset();
    }
    std::vector<engine::HttpRequest> requests_;
    std::vector<std::string> log_;
};

TEST_F(GoogleAnalyticsTest, TitleHitIsOneGetOfTheWholeCollectURL) {
    engine::Ptr<GoogleAnalytics> layer = GoogleAnalytics::create();
    layer->call_google_analytics("MainScreen");
    ASSERT_EQ(requests_.size(), 1u);
    const auto& request = requests_[0];
    EXPECT_EQ(request.method, engine::HttpRequest::Method::Get);
    // The app name appears twice, encoded: as `an`, and in `cid`, where the tracking id from the
    // settings follows it directly.
    EXPECT_EQ(request.url,
              "http://127.0.0.1:9/collect?v=1&ul=en-us&t=appview&sr=768x1024&an=My%20Vum&a=448166238"
              "&tid=UA-1234-5&aid=com.plorvane.MyVum&cid=My%20VumUA-1234-5&_u=.sB&av=1.1&_v=ma1b3"
              "&cd=MainScreen&qt=2500&z=185");
    EXPECT_EQ(request.tag, "POST test1");
}

TEST_F(GoogleAnalyticsTest, ScreenNameIsSentUnencoded) {
    // The space stays as it is, unlike the one in the app name, which is sent as %20.
    EXPECT_THAT(GoogleAnalytics::hitURL("Pet Home"), ::testing::HasSubstr("&cd=Pet Home&qt=2500&z=185"));
}

TEST_F(GoogleAnalyticsTest, RequestKeepsTheLayerAliveUntilItsAnswer) {
    struct Watched : GoogleAnalytics {
        bool* gone;
        explicit Watched(bool* flag) : gone(flag) {}
        ~Watched() override { *gone = true; }
    };
    bool gone = false;
    // The count starts at 1 for the test's own reference, rises to 2 with the request, falls to 1
    // at release() and reaches 0 when the recorded request is cleared.
    auto* layer = new Watched(&gone);
    layer->init();
    layer->call_google_analytics("ZubPlayarea");
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(layer->refCount(), 2u);   // the scene's reference and the request's
    layer->release();                   // the scene that owned it is gone
    EXPECT_FALSE(gone);
    engine::HttpResponse answer{200, true, "", "ok", "POST test1"};
    requests_[0].onDone(answer);
    EXPECT_THAT(log_, Contains("POST test1 completed"));
    requests_.clear();                  // the finished request lets go
    EXPECT_TRUE(gone);
}

TEST_F(GoogleAnalyticsTest, NoCollectorSendsNothingAndSaysSoOnce) {
    engine::Director::get().settings().set("analytics_collector", "");
    engine::Ptr<GoogleAnalytics> layer = GoogleAnalytics::create();
    layer->call_google_analytics("ZubPlayarea");
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(log_, (std::vector<std::string>{"analytics: no collector set, screen view ZubPlayarea not sent"}));
}

struct AnswerCase {
    engine::HttpResponse response;
    std::vector<std::string> lines;
};

TEST_F(GoogleAnalyticsTest, AnswerIsOnlyLogged) {
    // An empty tag drops the "completed" line, yet the status line still ends in "tag = ". The
    // thank-you line comes with the 200 that has a body and not with the empty 204.
    const std::vector<AnswerCase> cases = {
        {{200, true, "", "body", "POST test1"},
         {"POST test1 completed", "response code: 200", "response code: HTTP Status Code: 200, tag = POST test1",
          "Success. Thank You"}},
        {{204, true, "", "", "POST test1"},
         {"POST test1 completed", "response code: 204", "response code: HTTP Status Code: 204, tag = POST test1"}},
        {{0, false, "Connection refused", "", "POST test1"},
         {"POST test1 completed", "response code: 0", "response code: HTTP Status Code: 0, tag = POST test1",
          "response failed", "error buffer: Connection refused"}},
        {{500, false, "server error", "", ""},
         {"response code: 500", "response code: HTTP Status Code: 500, tag = ", "response failed",
          "error buffer: server error"}},
    };
    engine::Ptr<GoogleAnalytics> layer = GoogleAnalytics::create();
    for (const auto& c : cases) {
        // Cleared for each case and compared whole, so an extra, missing or misplaced line fails.
        log_.clear();
        layer->onHttpRequestCompleted(layer.get(), c.response);
        EXPECT_EQ(log_, c.lines) << "status " << c.response.code;
    }
}

TEST_F(GoogleAnalyticsTest, LongTagIsCutInTheStatusText) {
    engine::Ptr<GoogleAnalytics> layer = GoogleAnalytics::create();
    std::string tag(100, 't');
    layer->onHttpRequestCompleted(layer.get(), {200, true, "", "", tag});
    ASSERT_GE(log_.size(), 3u);
    // The status text is cut to 63 characters: 29 for "HTTP Status Code: 200, tag = " leave room
    // for 34 of the 100 letters.
    EXPECT_EQ(log_[2].size(), std::string("response code: ").size() + 63);
    EXPECT_THAT(log_, Not(Contains("response failed")));
}

} // namespace

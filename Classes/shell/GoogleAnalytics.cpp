/*
 * Reports one screen view to a configurable collector by HTTP GET and logs the answer. The caller
 * creates a layer and calls call_google_analytics, which checks the collector setting, builds the
 * URL through hitURL and hands the request to the director's HTTP client; the answer comes back in
 * onHttpRequestCompleted. Creating the layer or its scene sends nothing by itself.
 */
#include "shell/GoogleAnalytics.h"

#include <engine/Director.h>
#include <engine/HttpClient.h>
#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/Settings.h>

#include <cstdio>

namespace {
// Already percent-encoded, because hitURL puts it into the query as it stands.
constexpr const char* kAppName = "My%20Vum";
} // namespace

GoogleAnalytics::GoogleAnalytics() {
    setTouchEnabled(true);
    createActor();
}

GoogleAnalytics* GoogleAnalytics::create() { return engine::createAutoreleased<GoogleAnalytics>(); }

engine::Scene* GoogleAnalytics::scene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

std::string GoogleAnalytics::hitURL(const std::string& screen) {
    auto& director = engine::Director::get();
    engine::Size win = director.winSize();
    // The sizes are cut to whole numbers, so a 768.0 by 1024.0 window gives 768x1024.
    std::string resolution = std::to_string(int(win.width)) + "x" + std::to_string(int(win.height));
    std::string trackingId = director.settings().get(kTrackingIdSetting);
    std::string query = "v=1";
    query += "&ul=en-us";
    query += "&t=appview";
    query += "&sr=" + resolution;
    query += std::string("&an=") + kAppName;
    query += "&a=448166238";
    query += "&tid=" + trackingId;
    query += "&aid=com.plorvane.MyVum";
    query += std::string("&cid=") + kAppName + trackingId;
    query += "&_u=.sB";
    query += "&av=1.1";
    query += "&_v=ma1b3";
    query += "&cd=" + screen;
    query += "&qt=2500";
    query += "&z=185";
    return director.settings().get(kCollectorSetting) + "/collect?" + query;
}

void GoogleAnalytics::call_google_analytics(const char* screen) {
    // With no collector configured the hit would go nowhere of ours: nothing is sent.
    if (engine::Director::get().settings().get(kCollectorSetting).empty()) {
        engine::log("analytics: no collector set, screen view %s not sent", screen ? screen : "");
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Get;
    request.url = hitURL(screen ? screen : "");
    request.tag = kRequestTag;
    // The callback below captures this layer, so the request has to hold it until the answer
    // arrives.
    request.holder = this;
    request.onDone = [this](const engine::HttpResponse& response) { onHttpRequestCompleted(this, response); };
    engine::Director::get().http().send(std::move(request));
}

void GoogleAnalytics::onHttpRequestCompleted(engine::Node*, const engine::HttpResponse& response) {
    if (!response.tag.empty()) engine::log("%s completed", response.tag.c_str());
    char status[64];
    std::snprintf(status, sizeof status, "HTTP Status Code: %d, tag = %s", int(response.code), response.tag.c_str());
    engine::log("response code: %d", int(response.code));
    engine::log("response code: %s", status);
    // The status code and the succeeded flag are tested apart: a failed answer with code 404 skips
    // this line, logs the error buffer and returns before the body dump.
    if (response.code == 200) engine::log("Success. Thank You");
    if (!response.succeeded) {
        engine::log("response failed");
        engine::log("error buffer: %s", response.error.c_str());
        return;
    }
    std::fputs("Http Test, dump data: ", stdout);
    // Written by length, so a body with zero bytes in it comes out whole.
    std::fwrite(response.body.data(), 1, response.body.size(), stdout);
    std::fputc('\n', stdout);
}

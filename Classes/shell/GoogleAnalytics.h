#pragma once
// An invisible layer that sends one screen-view hit for the scene that adds it; the scene owns it,
// and a request under way holds it until its answer has been logged.
#include <engine/Layer.h>
#include <string>

namespace engine {
class Node;
class Scene;
struct HttpResponse;
} // namespace engine

class GoogleAnalytics : public engine::Layer {
public:
    static constexpr const char* kCollectorSetting = "analytics_collector";
    static constexpr const char* kTrackingIdSetting = "analytics_tracking_id";
    static constexpr const char* kRequestTag = "POST test1";

    GoogleAnalytics();
    static GoogleAnalytics* create();
    static engine::Scene* scene();

    // The whole collect URL of one screen view, for the current window size and settings.
    static std::string hitURL(const std::string& screen);
    // Sends the hit for the screen name (unchanged, not encoded) on the HTTP client; with no
    // collector set it sends nothing and logs one line.
    void call_google_analytics(const char* screen);
    // Logs the answer; runs on the engine thread.
    void onHttpRequestCompleted(engine::Node* node, const engine::HttpResponse& response);

private:
    void createActor() {}
};

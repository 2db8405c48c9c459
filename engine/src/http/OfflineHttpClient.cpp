#include <engine/Director.h>
#include <engine/HttpClient.h>
#include <engine/Scheduler.h>

#include <vector>

namespace engine {
namespace {

// Without a network every request fails; the failure still arrives like an answer would,
// on the engine thread in a later frame, so callers take the same path either way.
class OfflineHttpClient : public HttpClient {
public:
    ~OfflineHttpClient() override {
        Director* d = Director::current();
        if (scheduler_ && d && &d->scheduler() == scheduler_) scheduler_->unscheduleSystem(this);
    }

    void send(HttpRequest request) override {
        if (!scheduler_) {
            scheduler_ = &Director::get().scheduler();
            scheduler_->scheduleSystem(this, 0, [this](float) { deliver(); });
        }
        waiting_.push_back(std::move(request));
    }

private:
    void deliver() {
        auto batch = std::exchange(waiting_, {});
        for (auto& request : batch) {
            HttpResponse r;
            r.error = "no network";
            r.tag = request.tag;
            if (request.onDone) request.onDone(r);
        }
    }

    Scheduler* scheduler_ = nullptr;
    std::vector<HttpRequest> waiting_;
};

} // namespace

std::unique_ptr<HttpClient> makeOfflineHttpClient() { return std::make_unique<OfflineHttpClient>(); }

} // namespace engine

/*
 * Runs HTTP requests on one worker thread with libcurl's multi interface and delivers the answers
 * on the thread that calls poll. send queues a job, the worker moves it through waiting, started
 * and done, and poll takes the finished ones and runs their callbacks. The mutex guards those
 * three containers, while the worker alone handles active until it has been joined. attach makes a
 * scheduler call poll; without it the owner has to poll by hand. Destroying the client drops
 * unfinished requests without calling them back.
 */
#include <engine/CurlHttpClient.h>

#include <engine/Scheduler.h>

#include <curl/curl.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// One request on its way. Only the engine thread creates and destroys jobs, so the request's
// callback and holder are never touched (nor released) on the worker.
struct Job {
    HttpRequest request;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    HttpResponse response;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    std::size_t n = size * count;
    // A body of exactly maxBody bytes is accepted. With a limit of 10, chunks of 6 and 4 pass, and
    // one more byte aborts.
    if (job->body.size() + n > job->maxBody) {
        job->tooLarge = true;
        return 0;   // makes libcurl abort the transfer
    }
    job->body.append(data, n);
    return n;
}

// A space cannot stand in a request line (libcurl refuses such a URL); its only valid form is %20.
std::string encodeSpaces(const std::string& url) {
    std::string out;
    for (char c : url) {
        if (c == ' ') out += "%20";
        else out += c;
    }
    return out;
}

void initCurlOnce() {
    // The global set-up must happen once per process, however many clients are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

struct CurlHttpClient::Worker {
    explicit Worker(HttpLimits l) : limits(l) {
        initCurlOnce();
        multi = curl_multi_init();
        // Started in the body, after every member exists, because run() uses them straight away.
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Ends a poll that may otherwise sleep for up to a second, so the join below is quick.
        curl_multi_wakeup(multi);
        thread.join();
        // After the join no other thread touches the handles. Easy handles leave the multi handle
        // before it is cleaned up.
        for (Job* job : active) {
            curl_multi_remove_handle(multi, job->easy);
            curl_easy_cleanup(job->easy);
        }
        curl_multi_cleanup(multi);
        // The jobs themselves (and the holders they retain) go with the containers, on this thread.
    }

    void add(std::unique_ptr<Job> job) {
        {
            std::lock_guard lock(mutex);
            waiting.push_back(std::move(job));
        }
        curl_multi_wakeup(multi);
    }

    std::vector<std::unique_ptr<Job>> takeDone() {
        std::lock_guard lock(mutex);
        // Swapping the list out keeps the lock short and lets callbacks run without it, so they
        // may call send again.
        return std::exchange(done, {});
    }

    bool waitForDone(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return finished.wait_for(lock, limit, [this] { return !done.empty(); });
    }

    void run() {
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                // At least one transfer is allowed, since a limit of 0 would leave the queue
                // waiting forever.
                while (active.size() < std::max<std::size_t>(limits.maxInFlight, 1) && !waiting.empty()) {
                    started.push_back(std::move(waiting.front()));
                    waiting.pop_front();
                    start(started.back().get());
                }
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
            // Sleeps until a socket is ready, a wakeup arrives or a second passes. A wakeup sent
            // just before this call still counts, so a newly added job is not left waiting.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void start(Job* job) {
        CURL* e = curl_easy_init();
        job->easy = e;
        job->maxBody = limits.maxBodyBytes;
        std::string url = encodeSpaces(job->request.url);
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());   // libcurl keeps its own copy
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job->error);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, job);
        // Lets finish get from the easy handle back to its job.
        curl_easy_setopt(e, CURLOPT_PRIVATE, job);
        if (job->request.method == HttpRequest::Method::Post) {
            // The size goes first: libcurl then copies exactly that many bytes, so a body with
            // zero bytes inside is not cut short.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(job->request.body.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, job->request.body.c_str());
        }
        curl_multi_add_handle(multi, e);
        active.push_back(job);
    }

    void finish(CURL* e, CURLcode result) {
        Job* job = nullptr;
        curl_easy_getinfo(e, CURLINFO_PRIVATE, &job);
        HttpResponse& r = job->response;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &r.code);
        if (result != CURLE_OK) {
            // Our own size message wins over libcurl's general write error. Otherwise the detailed
            // buffer is preferred when it holds text.
            r.error = job->tooLarge ? "response larger than " + std::to_string(job->maxBody) + " bytes"
                                    : (job->error[0] ? job->error : curl_easy_strerror(result));
        } else if (r.code < 200 || r.code > 299) {
            // Redirects are not followed, so a 301 ends up here as an error just like a 404. The
            // body is still handed over below.
            r.error = "HTTP status " + std::to_string(r.code);
        } else {
            r.succeeded = true;
        }
        r.body = std::move(job->body);
        curl_multi_remove_handle(multi, e);
        curl_easy_cleanup(e);
        job->easy = nullptr;
        std::erase(active, job);

        // From the moment the job is in done the engine thread may take and destroy it, so all
        // work on it has to be finished before this.
        std::lock_guard lock(mutex);
        auto it = std::find_if(started.begin(), started.end(), [&](const auto& p) { return p.get() == job; });
        done.push_back(std::move(*it));
        started.erase(it);
        finished.notify_all();
    }

    HttpLimits limits;
    CURLM* multi = nullptr;
    std::mutex mutex;
    bool stopping = false;                        // guarded by mutex
    std::deque<std::unique_ptr<Job>> waiting;     // guarded by mutex
    std::vector<std::unique_ptr<Job>> started;    // guarded by mutex; owns the jobs in `active`
    std::vector<std::unique_ptr<Job>> done;       // guarded by mutex
    std::condition_variable finished;             // signalled when `done` gains a job
    std::vector<Job*> active;                     // worker thread only (and the destructor after join)
    std::thread thread;
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : worker_(std::make_unique<Worker>(limits)) {}

CurlHttpClient::~CurlHttpClient() {
    // The scheduled function holds this client's address, so it must be gone before the worker is.
    detach();
    worker_.reset();
}

void CurlHttpClient::attach(Scheduler& scheduler) {
    detach();
    scheduler_ = &scheduler;
    scheduler.scheduleSystem(this, 0, [this](float) { poll(); });
}

void CurlHttpClient::detach() {
    // The scheduler is kept as a plain pointer and must still exist here.
    if (scheduler_) scheduler_->unscheduleSystem(this);
    scheduler_ = nullptr;
}

void CurlHttpClient::send(HttpRequest request) {
    auto job = std::make_unique<Job>();
    job->request = std::move(request);
    ++outstanding_;
    worker_->add(std::move(job));
}

// Waits only until an answer is ready; its callback runs at the next poll.
bool CurlHttpClient::waitForCompletion(std::chrono::milliseconds limit) { return worker_->waitForDone(limit); }

std::size_t CurlHttpClient::poll() {
    auto finished = worker_->takeDone();
    for (auto& job : finished) {
        --outstanding_;
        // The tag is copied over so the callback can tell which request was answered.
        job->response.tag = job->request.tag;
        if (job->request.onDone) job->request.onDone(job->response);
        job.reset();   // lets go of the holder right after its callback
    }
    return finished.size();
}

std::unique_ptr<HttpClient> makeCurlHttpClient(Scheduler& scheduler) {
    auto client = std::make_unique<CurlHttpClient>();
    client->attach(scheduler);
    return client;
}

} // namespace engine

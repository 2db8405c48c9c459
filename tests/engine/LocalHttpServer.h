/*
 * Runs one background thread that polls a wake pipe, the listening socket and the open
 * connections, collecting bytes until a connection holds a whole request. The request is then
 * stored under the mutex, where test threads copy it out or wait for it on the condition variable.
 * In Answer mode the reply goes out in the same pass; in Hold mode the descriptor is queued until
 * release() raises a counter and writes to the pipe. The destructor sets the stop flag, wakes the
 * thread and joins it before it closes the descriptors.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for client tests: it records each request it reads and answers
// at once, or holds the answer until the test releases it (a server that never answers).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    enum class Mode { Answer, Hold };

    explicit LocalHttpServer(Mode mode, std::string answer = ok("hello", 200)) : mode_(mode), answer_(std::move(answer)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialised, so sin_port stays 0 and the kernel picks a free port at bind;
        // getsockname reads back which one.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 16);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::pipe(wake_);
        // Started in the body, not the initialiser list: run() uses members declared after
        // thread_, and they must be constructed first.
        thread_ = std::thread([this] { run(); });
    }

    ~LocalHttpServer() {
        {
            // The lock ends with this block. Held across join(), it would keep the thread from
            // ever seeing the flag.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake();
        thread_.join();
        for (auto& c : conns_) ::close(c.fd);
        ::close(listen_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    static std::string ok(const std::string& body, int status = 200) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    // A port on which nothing listens (bound, then closed).
    static int deadPort() {
        // The port is read before probe is destroyed, and its destructor then closes the listener.
        LocalHttpServer probe(Mode::Hold);
        return probe.port();
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    struct Received {
        std::string head;          // request line and headers
        std::string body;
        int answeredBefore = 0;    // answers already sent when this request arrived
        // A head without header lines has no CRLF; find then gives npos and substr returns all of
        // it.
        std::string requestLine() const { return head.substr(0, head.find("\r\n")); }
    };
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    // Waits (bounded) until n requests have been read.
    bool waitForRequests(std::size_t n, std::chrono::seconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return received_.size() >= n; });
    }
    // Answers the oldest held request.
    void release() {
        {
            std::lock_guard lock(mutex_);
            // A counter, not a flag: a release made before a request is held stays counted and
            // answers the next one held.
            ++releases_;
        }
        wake();
    }

private:
    struct Conn {
        int fd;
        std::string data;
        bool complete = false;
    };

    void wake() { [[maybe_unused]] auto n = ::write(wake_[1], "x", 1); }

    static bool parse(Conn& c, LocalHttpServer::Received& out) {
        auto end = c.data.find("\r\n\r\n");
        if (end == std::string::npos) return false;
        std::size_t length = 0;
        auto at = c.data.find("Content-Length: ");
        // Skips the 16 characters of the header name; stoul stops at the CR. The test against end
        // keeps body text from being read as a header.
        if (at != std::string::npos && at < end) length = std::stoul(c.data.substr(at + 16));
        // With the blank line at 40 and a length of 5, 49 bytes are needed; until then the caller
        // keeps reading.
        if (c.data.size() < end + 4 + length) return false;
        out.head = c.data.substr(0, end);
        out.body = c.data.substr(end + 4, length);
        return true;
    }

    void answer(Conn& c) {
        [[maybe_unused]] auto n = ::write(c.fd, answer_.data(), answer_.size());
        ::close(c.fd);
        // Only marks the entry. Erasing it here would shift conns_ while run() still pairs it with
        // fds by index.
        c.fd = -1;
        ++answered_;
    }

    void run() {
        for (;;) {
            // Slots 0 and 1 are fixed, so connection i sits at slot i + 2.
            std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}};
            for (auto& c : conns_) fds.push_back({c.fd, POLLIN, 0});
            ::poll(fds.data(), fds.size(), -1);
            if (fds[0].revents) {
                char buf[64];
                [[maybe_unused]] auto n = ::read(wake_[0], buf, sizeof buf);
            }
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            for (std::size_t i = 2; i < fds.size(); ++i) {
                if (!fds[i].revents) continue;
                Conn& c = conns_[i - 2];
                char buf[4096];
                auto n = ::read(c.fd, buf, sizeof buf);
                if (n <= 0) {
                    // Done before close, since the kernel may give the same number to a new
                    // connection, which a release would then answer.
                    std::erase(held_, c.fd);
                    ::close(c.fd);
                    c.fd = -1;
                    continue;
                }
                c.data.append(buf, std::size_t(n));
                Received r;
                if (!c.complete && parse(c, r)) {
                    c.complete = true;
                    r.answeredBefore = answered_;
                    received_.push_back(r);
                    changed_.notify_all();
                    if (mode_ == Mode::Answer) answer(c);
                    else held_.push_back(c.fd);
                }
            }
            while (releases_ > 0 && !held_.empty()) {
                --releases_;
                int fd = held_.front();
                held_.pop_front();
                for (auto& c : conns_)
                    if (c.fd == fd) answer(c);
            }
            std::erase_if(conns_, [](const Conn& c) { return c.fd < 0; });
            if (fds[1].revents) {
                // Accepted last: the new connection has no slot in fds until the next pass.
                int fd = ::accept(listen_, nullptr, nullptr);
                if (fd >= 0) conns_.push_back({fd, {}, false});
            }
        }
    }

    Mode mode_;
    std::string answer_;
    int listen_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::vector<Conn> conns_;          // server thread only
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;   // guarded
    std::deque<int> held_;             // guarded
    int releases_ = 0;                 // guarded
    int answered_ = 0;                 // guarded
    bool stopping_ = false;            // guarded
};

#pragma once

#include "engine/platform/StallLimit.h"
#include "tests/engine/platform/LoopbackListener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A small HTTP server on a loopback port for tests, which answers as a careless server would:
// each path gets raw bytes (status line, headers and body as given), of which it may send only
// the first part and then close the connection (a cut body) or keep it open and send nothing
// more (a stall). An answer may wait until the test opens its gate.
class HttpResponder {
public:
    struct Answer {
        std::string bytes;
        // How many of the bytes go out; the rest never does.
        std::size_t sent = std::string::npos;
        // After them, the connection stays open and silent until the responder ends.
        bool stall = false;
        // Nothing goes out until Open(path).
        bool gated = false;
    };

    // "HTTP/1.1 200 OK" with the length of the body and the connection closed after it.
    static std::string Whole(const std::string& body, const std::string& status = "200 OK") {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    // The headers of Whole(body) and half the body.
    static Answer Cut(const std::string& body) {
        const std::string bytes = Whole(body);
        return {bytes, bytes.size() - body.size() + body.size() / 2, false, false};
    }
    static Answer Stalled(const std::string& body) {
        Answer answer = Cut(body);
        answer.stall = true;
        return answer;
    }

    HttpResponder() = default;
    ~HttpResponder() { listener_.Stop(); }
    HttpResponder(const HttpResponder&) = delete;
    HttpResponder& operator=(const HttpResponder&) = delete;

    // "http://127.0.0.1:P".
    std::string address() const { return "http://127.0.0.1:" + std::to_string(listener_.port()); }

    // A gated answer waits for an Open that comes after it.
    void Put(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
        open_[path] = false;
    }
    void Put(const std::string& path, const std::string& body) { Put(path, Answer{Whole(body)}); }
    void Open(const std::string& path) {
        std::lock_guard lock(mutex_);
        open_[path] = true;
    }
    // Every path asked for, in order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // How many answers to the path went out as far as they go.
    int delivered(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto it = delivered_.find(path);
        return it == delivered_.end() ? 0 : it->second;
    }

private:
    // The request's path, or empty when the client went away first.
    std::string ReadRequest(int fd) {
        std::string request;
        while (!listener_.stopping() && request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char chunk[1024];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return {};
            request.append(chunk, static_cast<size_t>(n));
        }
        const size_t start = request.find(' ');
        const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
        return end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
    }
    void Session(int fd) {
        const std::string path = ReadRequest(fd);
        Answer answer{Whole("", "404 Not Found")};
        {
            std::lock_guard lock(mutex_);
            if (!path.empty()) requests_.push_back(path);
            if (const auto it = answers_.find(path); it != answers_.end()) answer = it->second;
        }
        while (answer.gated && !listener_.stopping()) {
            {
                std::lock_guard lock(mutex_);
                if (open_[path]) break;
            }
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 20);
        }
        if (!path.empty() && !listener_.stopping()) {
            LoopbackListener::Send(fd, answer.bytes.substr(0, std::min(answer.sent, answer.bytes.size())));
            std::lock_guard lock(mutex_);
            ++delivered_[path];
        }
        // A stall holds the connection until the client gives up or the test ends.
        while (answer.stall && !listener_.stopping()) {
            pollfd p{fd, POLLIN, 0};
            char byte;
            if (::poll(&p, 1, 20) > 0 && ::recv(fd, &byte, 1, 0) <= 0) break;
        }
        ::close(fd);
    }

    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, bool> open_;
    std::map<std::string, int> delivered_;
    std::vector<std::string> requests_;
    // Last, so its sessions start after the answers exist.
    LoopbackListener listener_{[this](int fd) { Session(fd); }};
};

// A clock for stall limits that moves only when the test moves it.
class TestClock {
public:
    Engine::StallLimit Limit(std::chrono::milliseconds timeout) const {
        return {timeout, [now = now_] { return *now; }};
    }
    void Advance(std::chrono::milliseconds by) { *now_ += by; }

private:
    std::shared_ptr<Engine::StallLimit::Clock::time_point> now_ =
        std::make_shared<Engine::StallLimit::Clock::time_point>();
};

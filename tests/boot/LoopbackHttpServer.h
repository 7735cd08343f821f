/*
 * Answers HTTP requests one connection at a time: it reads up to the blank line after the headers,
 * cuts out the path, looks it up, replies and closes. The answer table and the record of paths are
 * shared with the test's thread under one mutex, so answers can be added or replaced while the
 * server runs. An atomic flag, looked at between 20 ms polls, ends the loop at destruction.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A one-thread HTTP/1.0 server on a free loopback port for the tests of remote file loads: it
// answers each request path from a table (404 otherwise) and records the paths asked for.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(listener_, 8);
        socklen_t len = sizeof(addr);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // The flag must be set before the join, and the listener stays open until the serving
        // thread has stopped polling it.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The path must match the request's text exactly, leading slash and any query included. A
    // second call for the same path replaces the first answer.
    void Answer(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        answers_[path] = {status, std::move(body)};
    }
    std::vector<std::string> paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd pfd{listener_, POLLIN, 0};
            if (::poll(&pfd, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // Only the headers matter here; a request body is not waited for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // In "GET /a.json HTTP/1.0" the first space is at 3, so start is 4; the next is at 11,
            // and the 7 characters between are "/a.json". With no space at all, find gives npos,
            // start wraps to 0 and the whole text counts as the path.
            const std::size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            std::pair<int, std::string> answer{404, "not found"};
            {
                std::lock_guard lock(mutex_);
                paths_.push_back(path);
                if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
            }
            const std::string response = "HTTP/1.0 " + std::to_string(answer.first) + " X\r\nContent-Length: " +
                                         std::to_string(answer.second.size()) + "\r\nConnection: close\r\n\r\n" +
                                         answer.second;
            ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> answers_;
    std::vector<std::string> paths_;
};

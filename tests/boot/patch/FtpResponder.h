#pragma once

#include "tests/engine/platform/LoopbackListener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

// A small FTP server on a loopback port for tests: one account, files in memory, passive data
// connections, RETR and what libcurl asks around it. Each control connection has its thread.
class FtpResponder {
public:
    FtpResponder(std::string user, std::string password) : user_(std::move(user)), password_(std::move(password)) {}
    ~FtpResponder() { control_.Stop(); }
    FtpResponder(const FtpResponder&) = delete;
    FtpResponder& operator=(const FtpResponder&) = delete;

    void Put(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex_);
        files_[Normal(path)] = std::move(bytes);
    }
    void Remove(const std::string& path) {
        std::lock_guard lock(mutex_);
        files_.erase(Normal(path));
    }
    std::string address() const { return "ftp://127.0.0.1:" + std::to_string(control_.port()); }
    // Every RETR asked, by path.
    std::vector<std::string> retrieved() const {
        std::lock_guard lock(mutex_);
        return retrieved_;
    }

private:
    static std::string Normal(std::string path) {
        while (!path.empty() && path.front() == '/') path.erase(0, 1);
        return path;
    }
    static int Listen(int& port) { return LoopbackListener::Listen(port); }
    int Accept(int fd) { return LoopbackListener::Accept(fd, control_.stopping()); }
    static void Send(int fd, const std::string& text) { LoopbackListener::Send(fd, text); }
    bool ReadLine(int fd, std::string& buffer, std::string& line) {
        while (true) {
            const size_t end = buffer.find("\r\n");
            if (end != std::string::npos) {
                line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                return true;
            }
            pollfd p{fd, POLLIN, 0};
            if (control_.stopping()) return false;
            if (::poll(&p, 1, 50) <= 0) continue;
            char chunk[512];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buffer.append(chunk, static_cast<size_t>(n));
        }
    }
    void Session(int fd) {
        Send(fd, "220 ready\r\n");
        std::string buffer, line, user;
        bool logged = false;
        int data = -1, dataPort = 0;
        while (ReadLine(fd, buffer, line)) {
            const std::string verb = line.substr(0, line.find(' '));
            const std::string arg = line.size() > verb.size() + 1 ? line.substr(verb.size() + 1) : std::string();
            if (verb == "USER") {
                user = arg;
                Send(fd, "331 password please\r\n");
            } else if (verb == "PASS") {
                logged = user == user_ && arg == password_;
                Send(fd, logged ? "230 logged in\r\n" : "530 login incorrect\r\n");
            } else if (!logged) {
                Send(fd, "530 not logged in\r\n");
            } else if (verb == "PWD") {
                Send(fd, "257 \"/\"\r\n");
            } else if (verb == "EPSV") {
                if (data >= 0) ::close(data);
                data = Listen(dataPort);
                Send(fd, "229 Entering Extended Passive Mode (|||" + std::to_string(dataPort) + "|)\r\n");
            } else if (verb == "PASV") {
                if (data >= 0) ::close(data);
                data = Listen(dataPort);
                Send(fd, "227 Entering Passive Mode (127,0,0,1," + std::to_string(dataPort / 256) + "," +
                             std::to_string(dataPort % 256) + ")\r\n");
            } else if (verb == "TYPE") {
                Send(fd, "200 type set\r\n");
            } else if (verb == "SIZE" || verb == "RETR") {
                std::string bytes;
                bool found = false;
                {
                    std::lock_guard lock(mutex_);
                    const auto it = files_.find(Normal(arg));
                    found = it != files_.end();
                    if (found) bytes = it->second;
                    if (verb == "RETR") retrieved_.push_back(Normal(arg));
                }
                if (!found) {
                    Send(fd, "550 no such file\r\n");
                } else if (verb == "SIZE") {
                    Send(fd, "213 " + std::to_string(bytes.size()) + "\r\n");
                } else {
                    Send(fd, "150 opening data connection\r\n");
                    const int conn = Accept(data);
                    if (conn >= 0) {
                        Send(conn, bytes);
                        ::close(conn);
                    }
                    Send(fd, "226 transfer complete\r\n");
                }
            } else if (verb == "QUIT") {
                Send(fd, "221 bye\r\n");
                break;
            } else {
                Send(fd, "502 not implemented\r\n");
            }
        }
        if (data >= 0) ::close(data);
        ::close(fd);
    }

    std::string user_, password_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> retrieved_;
    // Last, so its sessions start after the files exist.
    LoopbackListener control_{[this](int fd) { Session(fd); }};
};

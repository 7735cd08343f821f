/*
 * Serves FTP commands over sockets: they arrive as CRLF lines, are split into verb and argument,
 * and are answered in turn on their own connection. A download takes two steps: EPSV or PASV opens
 * a second listener and announces its port, then RETR accepts one connection there and writes the
 * bytes. The file table and the RETR record are shared between the caller's thread and the
 * sessions under one mutex. The accept and read loops poll with a 50 ms timeout and look at an
 * atomic stop flag between polls, which is how destruction ends the threads.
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
#include <vector>

// A small FTP server on a loopback port for tests: one account, files in memory, passive data
// connections, RETR and what libcurl asks around it. Each control connection has its thread.
class FtpResponder {
public:
    // The listener is bound before the thread starts, so address() holds the real port as soon as
    // the constructor returns.
    FtpResponder(std::string user, std::string password) : user_(std::move(user)), password_(std::move(password)) {
        listen_ = Listen(port_);
        thread_ = std::thread([this] { AcceptLoop(); });
    }
    ~FtpResponder() {
        stop_ = true;
        // The accept thread goes first: once it has ended nothing can append to sessions_, so the
        // loop below can walk it without a lock. The listener is closed last because AcceptLoop
        // polls it until then.
        thread_.join();
        for (std::thread& t : sessions_) t.join();
        ::close(listen_);
    }
    FtpResponder(const FtpResponder&) = delete;
    FtpResponder& operator=(const FtpResponder&) = delete;

    // Replaces a file of the same name. A RETR already past its lookup still sends the copy it
    // took.
    void Put(const std::string& path, std::string bytes) {
        std::lock_guard lock(mutex_);
        files_[Normal(path)] = std::move(bytes);
    }
    void Remove(const std::string& path) {
        std::lock_guard lock(mutex_);
        files_.erase(Normal(path));
    }
    std::string address() const { return "ftp://127.0.0.1:" + std::to_string(port_); }
    // Every RETR asked, by path.
    std::vector<std::string> retrieved() const {
        std::lock_guard lock(mutex_);
        return retrieved_;
    }

private:
    // Drops leading slashes only, so "/a/b", "//a/b" and "a/b" all name the file "a/b". Put,
    // Remove and the lookup in Session go through here and therefore agree on keys.
    static std::string Normal(std::string path) {
        while (!path.empty() && path.front() == '/') path.erase(0, 1);
        return path;
    }
    static int Listen(int& port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        // sin_port stays 0 from the zeroed struct, which lets the system pick a free port;
        // getsockname then reads back which one it was.
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 4);
        socklen_t size = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
        port = ntohs(addr.sin_port);
        return fd;
    }
    // A connection on fd, or -1 once stopped.
    int Accept(int fd) {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            // The short timeout brings the loop back to stop_; a plain blocking accept would keep
            // the destructor's join waiting for a client.
            if (::poll(&p, 1, 50) > 0) return ::accept(fd, nullptr, nullptr);
        }
        return -1;
    }
    void AcceptLoop() {
        while (true) {
            const int fd = Accept(listen_);
            if (fd < 0) return;
            sessions_.emplace_back([this, fd] { Session(fd); });
        }
    }
    static void Send(int fd, const std::string& text) {
        size_t at = 0;
        while (at < text.size()) {
            // send may take only part of the text, so the loop goes on from what was accepted.
            // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that
            // would end the test process.
            const ssize_t n = ::send(fd, text.data() + at, text.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }
    // Takes one line, without its CRLF, from buffer, which the caller must keep between calls. If
    // "USER a\r\nPASS b\r\n" arrives in one chunk, this call gives "USER a" and the next gives
    // "PASS b" without touching the socket.
    bool ReadLine(int fd, std::string& buffer, std::string& line) {
        while (true) {
            const size_t end = buffer.find("\r\n");
            if (end != std::string::npos) {
                line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                return true;
            }
            pollfd p{fd, POLLIN, 0};
            if (stop_) return false;
            if (::poll(&p, 1, 50) <= 0) continue;
            char chunk[512];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            // Zero means the peer closed; an unfinished line left in buffer is then dropped.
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
            // For "RETR /a.txt" the verb has 4 characters and the argument starts at 5. A line
            // without a space, such as "PWD", is all verb and gives an empty argument.
            const std::string arg = line.size() > verb.size() + 1 ? line.substr(verb.size() + 1) : std::string();
            if (verb == "USER") {
                user = arg;
                Send(fd, "331 password please\r\n");
            } else if (verb == "PASS") {
                // Judged anew at each PASS, so a wrong password after a good login logs the
                // session out again.
                logged = user == user_ && arg == password_;
                Send(fd, logged ? "230 logged in\r\n" : "530 login incorrect\r\n");
            } else if (!logged) {
                // This branch stands before the remaining verbs, so until login they all get 530,
                // QUIT too.
                Send(fd, "530 not logged in\r\n");
            } else if (verb == "PWD") {
                Send(fd, "257 \"/\"\r\n");
            } else if (verb == "EPSV") {
                // A session holds at most one data listener; asking for passive mode again
                // replaces it.
                if (data >= 0) ::close(data);
                data = Listen(dataPort);
                Send(fd, "229 Entering Extended Passive Mode (|||" + std::to_string(dataPort) + "|)\r\n");
            } else if (verb == "PASV") {
                if (data >= 0) ::close(data);
                data = Listen(dataPort);
                // The port travels as two decimal bytes, high one first: 50000 is sent as 195,80,
                // since 195 * 256 + 80 = 50000.
                Send(fd, "227 Entering Passive Mode (127,0,0,1," + std::to_string(dataPort / 256) + "," +
                             std::to_string(dataPort % 256) + ")\r\n");
            } else if (verb == "TYPE") {
                Send(fd, "200 type set\r\n");
            } else if (verb == "SIZE" || verb == "RETR") {
                std::string bytes;
                bool found = false;
                {
                    // The bytes are copied out under the lock and sent after it is released, so a
                    // slow client can't hold up Put or the other sessions.
                    std::lock_guard lock(mutex_);
                    const auto it = files_.find(Normal(arg));
                    found = it != files_.end();
                    if (found) bytes = it->second;
                    // Recorded even when the file is missing; SIZE leaves no record.
                    if (verb == "RETR") retrieved_.push_back(Normal(arg));
                }
                if (!found) {
                    Send(fd, "550 no such file\r\n");
                } else if (verb == "SIZE") {
                    Send(fd, "213 " + std::to_string(bytes.size()) + "\r\n");
                } else {
                    Send(fd, "150 opening data connection\r\n");
                    // The client may connect as soon as it knows the port; the connection then
                    // waits in the listener's queue until this accept.
                    const int conn = Accept(data);
                    if (conn >= 0) {
                        // Closing the data connection after the bytes is what marks the end of the
                        // file for the client; 226 follows on the control connection.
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
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Appended to by the accept thread alone, and read by the destructor only after that thread is
    // joined.
    std::vector<std::thread> sessions_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> retrieved_;
};

#include "devserver/HttpSite.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <sstream>
#include <string_view>

namespace DevServer {

namespace {

void Answer(const SiteEntry* entry, httplib::Response& response) {
    if (!entry) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    if (entry->file.empty()) {
        response.status = entry->status;
        response.set_content(entry->body, entry->contentType);
        return;
    }
    std::ifstream in(entry->file, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError("[DevServer] published file is missing: " + entry->file.string());
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    response.set_content(bytes.str(), entry->contentType);
}

// The site answers GET only: a request line and its headers are a few hundred bytes, and a
// body is never needed, so a small one is read and dropped and a large one refused.
constexpr std::size_t MaxHeadBytes = 8192;
constexpr std::size_t MaxBodyBytes = 8192;
// How long a worker waits for a peer to take the next part of an answer.
constexpr time_t WriteSeconds = 5;
// How often the lobby looks at its deadlines while connections wait in it.
constexpr int LobbyTickMilliseconds = 100;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// How far a request has come in: still coming, whole, or refused with this status line.
struct Arrival {
    enum class State { Coming, Whole, Refused } state = State::Coming;
    const char* refusal = "";
};

Arrival Arrived(const std::string& bytes) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string::npos && bytes.size() >= MaxHeadBytes)
        return {Arrival::State::Refused, "431 Request Header Fields Too Large"};
    if (end == std::string::npos) return {};
    const std::size_t headEnd = end + 4;
    std::size_t body = 0;
    std::istringstream lines(bytes.substr(0, end));
    std::string line;
    std::getline(lines, line);  // the request line
    while (std::getline(lines, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = Lower(line.substr(0, colon));
        if (name == "transfer-encoding") return {Arrival::State::Refused, "411 Length Required"};
        if (name != "content-length") continue;
        const std::string value = line.substr(colon + 1);
        std::size_t parsed = 0;
        try {
            const unsigned long long length = std::stoull(value, &parsed);
            if (length > MaxBodyBytes) return {Arrival::State::Refused, "413 Payload Too Large"};
            body = static_cast<std::size_t>(length);
        } catch (const std::exception&) {
            return {Arrival::State::Refused, "400 Bad Request"};
        }
    }
    return {bytes.size() >= headEnd + body ? Arrival::State::Whole : Arrival::State::Coming};
}

// A refusal the peer may read or not; the socket is closed either way.
void Refuse(int sock, const char* status) {
    const std::string answer = std::string("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    (void)::send(sock, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(sock);
}

// A request that has come in whole: its socket and the bytes read from it so far.
struct WholeRequest {
    int sock = -1;
    std::string bytes;
};

// The HTTP reader's view of a connection: first the bytes the lobby read, then the socket.
class PeerStream : public httplib::Stream {
public:
    PeerStream(int sock, std::string bytes) : sock_(sock), bytes_(std::move(bytes)) {}

    // Everything a request needs came in before it reached a worker, so a read never waits.
    bool is_readable() const override { return offset_ < bytes_.size() || Wait(POLLIN, 0); }
    bool is_writable() const override { return Wait(POLLOUT, static_cast<int>(WriteSeconds * 1000)); }

    ssize_t read(char* ptr, size_t size) override {
        if (offset_ < bytes_.size()) {
            const std::size_t count = std::min(size, bytes_.size() - offset_);
            std::copy_n(bytes_.data() + offset_, count, ptr);
            offset_ += count;
            return static_cast<ssize_t>(count);
        }
        if (!Wait(POLLIN, 0)) return -1;
        return ::recv(sock_, ptr, size, MSG_DONTWAIT);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    bool Wait(short events, int milliseconds) const {
        pollfd pfd{sock_, events, 0};
        return ::poll(&pfd, 1, milliseconds) > 0 && (pfd.revents & events);
    }

    void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        ip.clear();
        port = 0;
        if (get(sock_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof(text));
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof(text));
            port = ntohs(v6.sin6_port);
        }
        ip = text;
    }

    int sock_;
    std::string bytes_;
    std::size_t offset_ = 0;
};

// The HTTP library's accept loop hands each connection over at once: the lobby takes it from there.
class InlineQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

}  // namespace

// The HTTP library's server, with connections held in a lobby of their own (one thread polling
// them all) until their request has come in whole, and only then answered by a worker.
class HttpSite::Server : public httplib::Server {
public:
    Server(SiteLimits limits, std::shared_ptr<const ServerClock> clock) : limits_(limits), clock_(std::move(clock)) {
        if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw Engine::Exception("[DevServer] HTTP site: cannot make its wake pipe");
        new_task_queue = [] { return new InlineQueue(); };
        set_write_timeout(WriteSeconds);
        set_payload_max_length(MaxBodyBytes);
        lobby_ = std::thread([this] { RunLobby(); });
        for (int i = 0; i < std::max(1, limits_.workers); ++i) workers_.emplace_back([this] { RunWorker(); });
    }

    ~Server() override { Shutdown(); }

    // The library listens with a backlog of 5: a burst of connections past it waits a second or
    // more for the SYN to be sent again, however fast the accept loop is.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    // After the accept loop has ended: the lobby and the workers end, and what they held is closed.
    void Shutdown() {
        {
            std::lock_guard lock(mutex_);
            if (shut_) return;
            shut_ = true;
        }
        Wake();
        ready_.notify_all();
        if (lobby_.joinable()) lobby_.join();
        for (std::thread& worker : workers_) worker.join();
        workers_.clear();
        for (const Held& held : held_) ::close(held.sock);
        held_.clear();
        for (const WholeRequest& request : queue_) ::close(request.sock);
        queue_.clear();
        for (int sock : incoming_) ::close(sock);
        incoming_.clear();
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

private:
    struct Held {
        int sock = -1;
        double since = 0;
        std::string bytes;
    };

    bool process_and_close_socket(socket_t sock) override {
        {
            std::lock_guard lock(mutex_);
            if (shut_) {
                ::close(sock);
                return true;
            }
            incoming_.push_back(sock);
        }
        Wake();
        return true;
    }

    void Wake() {
        const char byte = 1;
        (void)::write(wake_[1], &byte, 1);
    }

    void RunLobby() {
        std::vector<pollfd> polled;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (shut_) return;
                TakeIncoming();
            }
            polled.assign(1, pollfd{wake_[0], POLLIN, 0});
            for (const Held& held : held_) polled.push_back({held.sock, POLLIN, 0});
            ::poll(polled.data(), polled.size(), held_.empty() ? -1 : LobbyTickMilliseconds);
            char drain[64];
            while (::read(wake_[0], drain, sizeof(drain)) > 0) {}
            const double now = clock_->Now();
            std::vector<Held> still;
            for (std::size_t i = 0; i < held_.size(); ++i) {
                Held& held = held_[i];
                // A peer may send its request and its end together: the request is still answered.
                const bool gone = (polled[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) && !ReadMore(held);
                const Arrival arrival = Arrived(held.bytes);
                if (arrival.state == Arrival::State::Whole) {
                    Hand({held.sock, std::move(held.bytes)});
                } else if (gone) {
                    ::close(held.sock);
                } else if (arrival.state == Arrival::State::Refused) {
                    Refuse(held.sock, arrival.refusal);
                } else if (now - held.since >= limits_.headSeconds) {
                    Refuse(held.sock, "408 Request Timeout");
                } else {
                    still.push_back(std::move(held));
                }
            }
            held_ = std::move(still);
        }
    }

    // Under the lock: the accepted connections join the lobby, as far as it has room.
    void TakeIncoming() {
        const double now = clock_->Now();
        for (int sock : incoming_) {
            if (static_cast<int>(held_.size()) >= limits_.maxWaiting) {
                if (!fullLogged_) {
                    fullLogged_ = true;
                    Engine::Debug::LogWarning(Text::Format(
                        "[DevServer] HTTP site: {0} connections wait for their request, the most it holds; new ones are refused",
                        held_.size()));
                }
                Refuse(sock, "503 Service Unavailable");
                continue;
            }
            held_.push_back({sock, now, {}});
        }
        if (static_cast<int>(held_.size()) < limits_.maxWaiting) fullLogged_ = false;
        incoming_.clear();
    }

    // False when the peer closed or failed before its request was whole.
    static bool ReadMore(Held& held) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(held.sock, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n > 0) {
                held.bytes.append(buffer, static_cast<std::size_t>(n));
                if (held.bytes.size() >= MaxHeadBytes + MaxBodyBytes) return true;
                continue;
            }
            if (n == 0) return false;
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
    }

    void Hand(WholeRequest request) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(request));
        }
        ready_.notify_one();
    }

    void RunWorker() {
        for (;;) {
            WholeRequest request;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [&] { return shut_ || !queue_.empty(); });
                if (shut_) return;
                request = std::move(queue_.front());
                queue_.pop_front();
            }
            PeerStream stream(request.sock, std::move(request.bytes));
            bool closed = false;
            process_request(stream, true, closed, [](httplib::Request&) {});
            ::shutdown(request.sock, SHUT_RDWR);
            ::close(request.sock);
        }
    }

    SiteLimits limits_;
    std::shared_ptr<const ServerClock> clock_;
    int wake_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable ready_;
    bool shut_ = false;
    std::vector<int> incoming_;           // accepted, not yet in the lobby (under the lock)
    std::deque<WholeRequest> queue_;          // whole requests for the workers (under the lock)
    std::vector<Held> held_;              // the lobby thread's own
    bool fullLogged_ = false;             // the lobby thread's own
    std::thread lobby_;
    std::vector<std::thread> workers_;
};

HttpSite::HttpSite(SiteTable table, const std::string& listen, int port, SiteLimits limits,
                   std::shared_ptr<const ServerClock> clock)
    : table_(std::move(table)), server_(std::make_unique<Server>(limits, std::move(clock))) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // The entry is copied out, so a Replace meanwhile cannot pull it away.
        SiteEntry entry;
        bool found = false;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request.path);
            if (const SiteEntry* published = table_.Find(request.path)) {
                entry = *published;
                found = true;
            }
        }
        Answer(found ? &entry : nullptr, response);
    });
    if (port == 0) {
        port_ = server_->bind_to_any_port(listen);
    } else if (server_->bind_to_port(listen, port)) {
        port_ = port;
    }
    if (port_ <= 0) throw Engine::Exception(Text::Format("[DevServer] cannot listen for HTTP on {0}:{1}", listen, port));
    server_->WidenBacklog();
    thread_ = std::thread([this] {
        // The accept loop gives up on some accept failures (out of descriptors in the whole system).
        if (!server_->listen_after_bind() && !stopping_)
            Engine::Debug::LogError(Text::Format("[DevServer] HTTP site on port {0} stopped: its accept failed", port_));
        stopped_ = true;
    });
    // A stop before the loop runs would be lost and leave the thread listening for ever.
    while (!server_->is_running() && !stopped_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpSite::Replace(SiteTable table) {
    std::lock_guard lock(mutex_);
    table_ = std::move(table);
}

std::vector<std::string> HttpSite::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void HttpSite::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

HttpSite::~HttpSite() {
    stopping_ = true;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_->Shutdown();
}

}  // namespace DevServer

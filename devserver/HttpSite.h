#pragma once

#include "devserver/ServerClock.h"
#include "devserver/SiteTable.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DevServer {

// What the bundle server holds for its peers. A connection waits without a worker until its
// request has come in whole; a peer that sends its request slowly holds a descriptor and a few
// bytes, never a worker, so it delays nobody.
struct SiteLimits {
    double headSeconds = 5;  // on the server's clock, to send a whole request from the accept
    int workers = 16;        // threads answering requests that have come in whole
    int maxWaiting = 1024;   // connections whose request is still coming in; past it new ones are refused
};

// The bundle server: answers GET for the paths of its table, 404 for anything else. Serves
// on its own threads from construction until destruction, one request per connection.
class HttpSite {
public:
    // port 0 takes a free one. Throws Engine::Exception when the address cannot be bound.
    HttpSite(SiteTable table, const std::string& listen, int port, SiteLimits limits, std::shared_ptr<const ServerClock> clock);
    ~HttpSite();
    HttpSite(const HttpSite&) = delete;
    HttpSite& operator=(const HttpSite&) = delete;

    int port() const { return port_; }

    // Answers from the new table from the next request on.
    void Replace(SiteTable table);
    // The paths asked for, in order, since the start or the last ClearRequests.
    std::vector<std::string> requests() const;
    void ClearRequests();

    class Server;

private:
    mutable std::mutex mutex_;
    SiteTable table_;
    std::vector<std::string> requests_;
    std::unique_ptr<Server> server_;
    std::thread thread_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

}  // namespace DevServer

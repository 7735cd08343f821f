#pragma once

#include "devserver/SiteTable.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace DevServer {

// The bundle server: answers GET for the paths of its table, 404 for anything else. Serves
// on its own threads from construction until destruction.
class HttpSite {
public:
    // port 0 takes a free one. Throws Engine::Exception when the address cannot be bound.
    HttpSite(SiteTable table, const std::string& listen, int port);
    ~HttpSite();
    HttpSite(const HttpSite&) = delete;
    HttpSite& operator=(const HttpSite&) = delete;

    int port() const { return port_; }

    // Answers from the new table from the next request on.
    void Replace(SiteTable table);
    // The paths asked for, in order, since the start or the last ClearRequests.
    std::vector<std::string> requests() const;
    void ClearRequests();

private:
    mutable std::mutex mutex_;
    SiteTable table_;
    std::vector<std::string> requests_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopped_{false};
    int port_ = 0;
};

}  // namespace DevServer

#pragma once

#include "devserver/SiteTable.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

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

private:
    SiteTable table_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopped_{false};
    int port_ = 0;
};

}  // namespace DevServer

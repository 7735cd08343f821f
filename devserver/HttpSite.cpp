#include "devserver/HttpSite.h"

#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace DevServer {

namespace {

void Answer(const SiteTable& table, const httplib::Request& request, httplib::Response& response) {
    const SiteEntry* entry = table.Find(request.path);
    if (!entry) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    if (entry->file.empty()) {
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

}  // namespace

HttpSite::HttpSite(SiteTable table, const std::string& listen, int port)
    : table_(std::move(table)), server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Answer(table_, request, response);
    });
    if (port == 0) {
        port_ = server_->bind_to_any_port(listen);
    } else if (server_->bind_to_port(listen, port)) {
        port_ = port;
    }
    if (port_ <= 0) throw Engine::Exception("[DevServer] cannot listen for HTTP on " + listen + ":" + std::to_string(port));
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        stopped_ = true;
    });
    // A stop before the loop runs would be lost and leave the thread listening for ever.
    while (!server_->is_running() && !stopped_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpSite::~HttpSite() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace DevServer

#include "devserver/HttpSite.h"

#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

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

}  // namespace

HttpSite::HttpSite(SiteTable table, const std::string& listen, int port)
    : table_(std::move(table)), server_(std::make_unique<httplib::Server>()) {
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
    if (port_ <= 0) throw Engine::Exception("[DevServer] cannot listen for HTTP on " + listen + ":" + std::to_string(port));
    thread_ = std::thread([this] {
        server_->listen_after_bind();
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
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace DevServer

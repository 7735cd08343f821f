#include "boot/login/HttpGet.h"

#include "base/Format.h"

#include <system_error>

namespace {

Engine::UrlTransfer::Options Http(std::size_t maxBytes, const Engine::StallLimit& stall) {
    Engine::UrlTransfer::Options options;
    options.protocols = "http,https";
    options.maxBytes = maxBytes;
    options.stall = stall;
    return options;
}

}  // namespace

HttpGet::HttpGet(const std::string& url, const Engine::StallLimit& stall)
    : transfer_(std::make_unique<Engine::UrlTransfer>(url, Http(MaxBodyBytes, stall))) {}

HttpGet::HttpGet(const std::string& url, std::filesystem::path file, const Engine::StallLimit& stall)
    : file_(std::move(file)) {
    out_ = std::fopen(file_.c_str(), "wb");
    if (!out_) {
        Fail("cannot write " + file_.string());
        return;
    }
    transfer_ = std::make_unique<Engine::UrlTransfer>(url, Http(MaxFileBytes, stall));
}

HttpGet::~HttpGet() {
    transfer_.reset();
    CloseFile();
    // A file of a transfer that did not end well is no file to keep.
    if (!file_.empty() && !ok_) {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
}

bool HttpGet::Poll() {
    if (done_) return true;
    const bool finished = transfer_->Poll();
    if (out_) {
        // The file takes what arrived each poll, so the memory holds one poll's bytes at most.
        const std::string bytes = transfer_->TakeAll();
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) {
            Fail("cannot write " + file_.string());
            return true;
        }
    }
    progress_ = transfer_->progress();
    if (!finished) return false;
    if (!transfer_->ok()) {
        Fail(transfer_->error());
        return true;
    }
    // libcurl fails 4xx and 5xx itself; a 1xx or 3xx that ends the transfer carries no file.
    if (const long status = transfer_->responseCode(); status < 200 || status > 299) {
        Fail(Text::Format("the server answered HTTP status {0}", status));
        return true;
    }
    if (out_) {
        if (std::fflush(out_) != 0) {
            Fail("cannot write " + file_.string());
            return true;
        }
        CloseFile();
    } else {
        body_ = transfer_->TakeAll();
    }
    done_ = true;
    ok_ = true;
    progress_ = 1.0f;
    return true;
}

void HttpGet::CloseFile() {
    if (!out_) return;
    std::fclose(out_);
    out_ = nullptr;
}

void HttpGet::Fail(std::string text) {
    done_ = true;
    ok_ = false;
    progress_ = 0.0f;
    body_.clear();
    error_ = std::move(text);
    CloseFile();
    if (!file_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
}

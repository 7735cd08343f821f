#include "engine/platform/UrlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

UrlTransfer::UrlTransfer(const std::string& url, Options options) : options_(std::move(options)) {
    if (!CurlReady()) {
        Fail("the transfer client could not start");
        return;
    }
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    easy_ = easy;
    multi_ = multi;
    if (!easy || !multi) {
        Fail("the transfer client could not start");
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options_.protocols.c_str());
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, options_.protocols.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &UrlTransfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // One path command for the whole path, so no folder is walked on the server.
    if (options_.protocols == "ftp") curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    if (!options_.user.empty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, options_.user.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, options_.password.c_str());
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) Fail("the transfer could not start");
    lastProgress_ = options_.stall.Now();
}

UrlTransfer::~UrlTransfer() {
    auto* multi = static_cast<CURLM*>(multi_);
    auto* easy = static_cast<CURL*>(easy_);
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    // The password is not left in freed memory.
    std::fill(options_.password.begin(), options_.password.end(), '\0');
}

bool UrlTransfer::Poll() {
    if (done_) return true;
    auto* multi = static_cast<CURLM*>(multi_);
    auto* easy = static_cast<CURL*>(easy_);
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
        Fail("the transfer failed");
        return true;
    }
    curl_off_t total = 0, now = 0;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) == CURLE_OK && total > 0 &&
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &now) == CURLE_OK) {
        progress_ = now >= total ? 1.0f : static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode code = msg->data.result;
        if (code == CURLE_OK) {
            done_ = true;
            progress_ = 1.0f;
        } else if (tooLarge_) {
            Fail("response larger than " + std::to_string(options_.maxBytes) + " bytes");
        } else {
            Fail(errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code)));
        }
    }
    if (!done_) WatchStall();
    return done_;
}

void UrlTransfer::WatchStall() {
    long headerBytes = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_HEADER_SIZE, &headerBytes);
    const std::size_t seen = received_ + static_cast<std::size_t>(std::max(headerBytes, 0L));
    const auto now = options_.stall.Now();
    // Held bytes that the owner has not taken are our own pause, not the server's.
    if (seen != seen_ || paused_) {
        seen_ = seen;
        lastProgress_ = now;
        return;
    }
    if (options_.stall.Limited() && now - lastProgress_ >= options_.stall.timeout)
        Fail("no data from the server for " + options_.stall.TimeoutText());
}

long UrlTransfer::responseCode() const {
    long code = 0;
    if (easy_) curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

void UrlTransfer::WaitForData() {
    while (!Poll() && held_.empty() && !paused_) {
        int ready = 0;
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, 100, &ready);
    }
}

std::size_t UrlTransfer::Take(std::span<std::uint8_t> out) {
    const std::size_t count = std::min(out.size(), held_.size());
    if (count) std::memcpy(out.data(), held_.data(), count);
    held_.erase(0, count);
    if (paused_ && held_.size() < options_.maxHeld && easy_) {
        paused_ = false;
        curl_easy_pause(static_cast<CURL*>(easy_), CURLPAUSE_CONT);
    }
    return count;
}

std::string UrlTransfer::TakeAll() {
    std::string all = std::move(held_);
    held_.clear();
    return all;
}

std::size_t UrlTransfer::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<UrlTransfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer->options_.maxHeld && transfer->held_.size() >= transfer->options_.maxHeld) {
        transfer->paused_ = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (transfer->received_ + bytes > transfer->options_.maxBytes) {
        transfer->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    transfer->received_ += bytes;
    transfer->held_.append(data, bytes);
    return bytes;
}

void UrlTransfer::Fail(std::string text) {
    done_ = true;
    progress_ = 0.0f;
    held_.clear();
    error_ = text.empty() ? "the transfer failed" : std::move(text);
}

}  // namespace Engine

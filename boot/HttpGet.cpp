#include "boot/HttpGet.h"

#include <curl/curl.h>

#include <system_error>

namespace {

bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

HttpGet::HttpGet(const std::string& url) { Start(url); }

HttpGet::HttpGet(const std::string& url, std::filesystem::path file) : file_(std::move(file)) {
    out_ = std::fopen(file_.c_str(), "wb");
    if (!out_) {
        Fail("cannot write " + file_.string());
        return;
    }
    Start(url);
}

void HttpGet::Start(const std::string& url) {
    if (!CurlReady()) {
        Fail("HTTP client could not start");
        return;
    }
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    easy_ = easy;
    multi_ = multi;
    if (!easy || !multi) {
        Fail("HTTP client could not start");
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpGet::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) Fail("HTTP request could not start");
}

HttpGet::~HttpGet() {
    auto* multi = static_cast<CURLM*>(multi_);
    auto* easy = static_cast<CURL*>(easy_);
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    CloseFile();
    // A file of a transfer that did not end well is no file to keep.
    if (!file_.empty() && !ok_) {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
}

bool HttpGet::Poll() {
    if (done_) return true;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
        Fail("HTTP transfer failed");
        return true;
    }
    UpdateProgress();
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode code = msg->data.result;
        if (code == CURLE_OK && out_ && std::fflush(out_) != 0) writeFailed_ = true;
        if (code == CURLE_OK && !writeFailed_) {
            CloseFile();
            done_ = true;
            ok_ = true;
            progress_ = 1.0f;
        } else if (writeFailed_) {
            Fail("cannot write " + file_.string());
        } else if (tooLarge_) {
            Fail("response larger than " + std::to_string(out_ ? MaxFileBytes : MaxBodyBytes) + " bytes");
        } else {
            Fail(errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code)));
        }
    }
    return done_;
}

void HttpGet::UpdateProgress() {
    auto* easy = static_cast<CURL*>(easy_);
    curl_off_t total = 0;
    curl_off_t now = 0;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) != CURLE_OK || total <= 0) return;
    if (curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &now) != CURLE_OK) return;
    progress_ = now >= total ? 1.0f : static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
}

std::size_t HttpGet::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* get = static_cast<HttpGet*>(self);
    const std::size_t bytes = size * count;
    if (get->out_) {
        if (get->written_ + bytes > MaxFileBytes) {
            get->tooLarge_ = true;
            return 0;  // aborts the transfer
        }
        if (std::fwrite(data, 1, bytes, get->out_) != bytes) {
            get->writeFailed_ = true;
            return 0;
        }
        get->written_ += bytes;
        return bytes;
    }
    if (get->body_.size() + bytes > MaxBodyBytes) {
        get->tooLarge_ = true;
        return 0;
    }
    get->body_.append(data, bytes);
    return bytes;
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

#include "boot/HttpGet.h"

#include <curl/curl.h>

namespace {

bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

HttpGet::HttpGet(const std::string& url) {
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
}

bool HttpGet::Poll() {
    if (done_) return true;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
        Fail("HTTP transfer failed");
        return true;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode code = msg->data.result;
        if (code == CURLE_OK) {
            done_ = true;
            ok_ = true;
        } else if (tooLarge_) {
            Fail("response larger than " + std::to_string(MaxBodyBytes) + " bytes");
        } else {
            Fail(errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code)));
        }
    }
    return done_;
}

std::size_t HttpGet::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* get = static_cast<HttpGet*>(self);
    const std::size_t bytes = size * count;
    if (get->body_.size() + bytes > MaxBodyBytes) {
        get->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    get->body_.append(data, bytes);
    return bytes;
}

void HttpGet::Fail(std::string text) {
    done_ = true;
    ok_ = false;
    body_.clear();
    error_ = std::move(text);
}

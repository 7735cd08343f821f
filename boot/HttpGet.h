#pragma once

#include <cstddef>
#include <string>

// One HTTP(S) GET, driven without blocking: the owner polls it once a frame until it is done.
// Only http and https are followed (redirects included), and a body is capped, so an address
// from a configuration file cannot read local files or fill the memory. The transfer is
// released with the object.
class HttpGet {
public:
    static constexpr std::size_t MaxBodyBytes = 16u << 20;

    explicit HttpGet(const std::string& url);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // Moves the transfer on; true once it has finished, well or not.
    bool Poll();
    bool isDone() const { return done_; }
    bool ok() const { return ok_; }
    const std::string& body() const { return body_; }
    // The client's error text of a failed transfer.
    const std::string& error() const { return error_; }

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    void Fail(std::string text);

    void* multi_ = nullptr;
    void* easy_ = nullptr;
    std::string body_;
    std::string error_;
    char errorBuffer_[256] = {};
    bool done_ = false;
    bool ok_ = false;
    bool tooLarge_ = false;
};

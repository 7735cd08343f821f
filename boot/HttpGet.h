#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

// One HTTP(S) GET, driven without blocking: the owner polls it once a frame until it is done.
// Only http and https are followed (redirects included), and a body is capped, so an address
// from a configuration file cannot read local files or fill the memory. The transfer is
// released with the object.
class HttpGet {
public:
    static constexpr std::size_t MaxBodyBytes = 16u << 20;
    static constexpr std::size_t MaxFileBytes = std::size_t(1) << 30;

    // The body is kept in memory.
    explicit HttpGet(const std::string& url);
    // The body is streamed into `file`, which the caller names (a temporary beside the target).
    // A transfer that fails, or is dropped before it ends, removes the file.
    HttpGet(const std::string& url, std::filesystem::path file);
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
    // 0 to 1 of the announced length; 0 while the length is unknown, 1 once it ended well.
    float progress() const { return progress_; }

private:
    void Start(const std::string& url);
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    void UpdateProgress();
    void CloseFile();
    void Fail(std::string text);

    void* multi_ = nullptr;
    void* easy_ = nullptr;
    std::string body_;
    std::string error_;
    char errorBuffer_[256] = {};
    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    std::size_t written_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
    bool ok_ = false;
    bool tooLarge_ = false;
    bool writeFailed_ = false;
};

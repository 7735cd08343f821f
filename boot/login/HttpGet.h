#pragma once

#include "engine/platform/UrlTransfer.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// One HTTP(S) GET, driven without blocking: the owner polls it once a frame until it is done.
// Only http and https are followed (redirects included), and a body is capped, so an address
// from a configuration file cannot read local files or fill the memory (the engine's transfer
// does both). A transfer that receives nothing for its stall limit fails, and so does an answer
// whose status is no success (2xx): its body is no file the caller asked for. The transfer is
// released with the object.
class HttpGet {
public:
    static constexpr std::size_t MaxBodyBytes = 16u << 20;
    static constexpr std::size_t MaxFileBytes = std::size_t(1) << 30;

    // The body is kept in memory.
    explicit HttpGet(const std::string& url, const Engine::StallLimit& stall = {});
    // The body is streamed into `file`, which the caller names (a temporary beside the target).
    // A transfer that fails, or is dropped before it ends, removes the file.
    HttpGet(const std::string& url, std::filesystem::path file, const Engine::StallLimit& stall = {});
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
    void Fail(std::string text);
    void CloseFile();

    std::unique_ptr<Engine::UrlTransfer> transfer_;
    std::string body_;
    std::string error_;
    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    float progress_ = 0.0f;
    bool done_ = false;
    bool ok_ = false;
};

#pragma once

#include "engine/platform/StallLimit.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// One download through libcurl, moved on by polling; the bytes are held until taken. Only the
// protocols named are followed, and the body is capped, so an address from a list cannot read
// local files or fill the memory. A transfer that receives nothing for the stall limit fails, so
// a server that stops sending cannot hold it for ever. The transfer is released with the object.
class UrlTransfer {
public:
    struct Options {
        std::string protocols = "http,https";
        // Sent only when not empty; never logged.
        std::string user;
        std::string password;
        std::size_t maxBytes = std::size_t(256) << 20;
        // The transfer pauses while this much is held untaken; 0 holds everything.
        std::size_t maxHeld = 0;
        StallLimit stall;
    };

    UrlTransfer(const std::string& url, Options options);
    ~UrlTransfer();
    UrlTransfer(const UrlTransfer&) = delete;
    UrlTransfer& operator=(const UrlTransfer&) = delete;

    // Moves the transfer on without blocking; true once it has finished, well or not.
    bool Poll();
    // Blocks until bytes are held or the transfer has finished.
    void WaitForData();
    // Moves up to out.size() held bytes into out; the count moved.
    std::size_t Take(std::span<std::uint8_t> out);

    bool isDone() const { return done_; }
    bool ok() const { return done_ && error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& held() const { return held_; }
    std::string TakeAll();
    // 0 to 1 of the announced length; 0 while it is unknown, 1 once it ended well.
    float progress() const { return progress_; }
    // The last response's status (HTTP or FTP); 0 before one arrived.
    long responseCode() const;

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    void Fail(std::string text);
    // Fails the transfer when nothing arrived for the stall limit.
    void WatchStall();

    Options options_;
    void* multi_ = nullptr;
    void* easy_ = nullptr;
    std::string held_;
    std::size_t received_ = 0;
    std::string error_;
    char errorBuffer_[256] = {};
    float progress_ = 0.0f;
    bool done_ = false;
    bool paused_ = false;
    bool tooLarge_ = false;
    // Bytes seen (headers and body) at the last poll, and when that count last grew.
    std::size_t seen_ = 0;
    StallLimit::Clock::time_point lastProgress_;
};

}  // namespace Engine

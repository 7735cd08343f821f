#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class UrlTransfer;

// An FTP RETR of one file with a user and password, read one buffer at a time. Only ftp://
// addresses start a transfer; the account is never logged. Reads block (main thread).
class FtpRead {
public:
    FtpRead(const std::string& url, const std::string& user, const std::string& password);
    ~FtpRead();
    FtpRead(const FtpRead&) = delete;
    FtpRead& operator=(const FtpRead&) = delete;

    static bool IsFtpAddress(const std::string& url);
    // False for an address that is no FTP location: nothing was asked.
    bool isFtp() const { return transfer_ != nullptr; }
    // Fills `out` unless the file ends first; 0 at the end or after a failure.
    std::size_t Read(std::span<std::uint8_t> out);
    // The whole rest of the file (bounded by the transfer's cap).
    std::string ReadAll();
    bool failed() const;
    std::string error() const;

private:
    std::unique_ptr<UrlTransfer> transfer_;
};

}  // namespace Engine

#include "engine/platform/FtpRead.h"

#include "engine/platform/UrlTransfer.h"

namespace Engine {

namespace {

constexpr std::size_t HeldBytes = 64 * 1024;

}  // namespace

bool FtpRead::IsFtpAddress(const std::string& url) {
    if (url.size() < 7) return false;
    std::string scheme = url.substr(0, 6);
    for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return scheme == "ftp://" && url.size() > 6;
}

FtpRead::FtpRead(const std::string& url, const std::string& user, const std::string& password) {
    if (!IsFtpAddress(url)) return;
    UrlTransfer::Options options;
    options.protocols = "ftp";
    options.user = user;
    options.password = password;
    options.maxHeld = HeldBytes;
    transfer_ = std::make_unique<UrlTransfer>(url, std::move(options));
}

FtpRead::~FtpRead() = default;

std::size_t FtpRead::Read(std::span<std::uint8_t> out) {
    if (!transfer_) return 0;
    std::size_t filled = 0;
    while (filled < out.size()) {
        transfer_->WaitForData();
        const std::size_t moved = transfer_->Take(out.subspan(filled));
        filled += moved;
        if (moved == 0 && transfer_->isDone()) break;
    }
    return transfer_->ok() || !transfer_->isDone() ? filled : 0;
}

std::string FtpRead::ReadAll() {
    std::string all;
    std::uint8_t buffer[16 * 1024];
    while (const std::size_t n = Read(buffer)) all.append(reinterpret_cast<const char*>(buffer), n);
    return failed() ? std::string() : all;
}

bool FtpRead::failed() const { return !transfer_ || (transfer_->isDone() && !transfer_->ok()); }

std::string FtpRead::error() const {
    if (!transfer_) return "not an FTP address";
    return transfer_->error();
}

}  // namespace Engine

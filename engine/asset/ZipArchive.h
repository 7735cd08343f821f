#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace Engine {

// A read-only zip archive held in memory (libzip). Owned by one bundle; not shared.
class ZipArchive {
public:
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // nullopt-like null and the reason in `error` when the bytes are not a zip archive.
    static std::unique_ptr<ZipArchive> Open(std::vector<std::uint8_t> bytes, std::string& error);

    // Entry names as stored, in archive order.
    const std::vector<std::string>& names() const { return names_; }
    bool Contains(const std::string& entry) const;
    // nullopt and the reason in `error` when the entry is missing or does not inflate.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& entry, std::string& error) const;

private:
    ZipArchive() = default;

    std::vector<std::uint8_t> bytes_;  // libzip reads from this buffer for the archive's life
    struct zip* archive_ = nullptr;
    std::vector<std::string> names_;
};

}  // namespace Engine

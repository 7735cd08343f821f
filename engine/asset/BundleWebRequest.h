#pragma once

#include "engine/asset/Hash128.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AssetBundle;
class UrlTransfer;

// A bundle by address with a cache version and a CRC-32, polled once a frame: the version the
// bundle cache holds is read from there, any other is downloaded and stored under the version.
// The bytes are checked against the CRC (0: not checked) before anything is stored or opened;
// a mismatch fails the request and keeps the cache clean.
class BundleWebRequest {
public:
    BundleWebRequest(std::string url, Hash128 version, std::uint32_t crc);
    ~BundleWebRequest();
    BundleWebRequest(const BundleWebRequest&) = delete;
    BundleWebRequest& operator=(const BundleWebRequest&) = delete;

    // Moves the request on; true once it is done or failed.
    bool Poll();
    bool isDone() const { return done_; }
    // Done with an error: nothing was opened.
    bool failed() const { return done_ && !error_.empty(); }
    const std::string& error() const { return error_; }
    float downloadProgress() const;
    // Null when the request failed or the bytes are no bundle the engine can open.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    bool fromCache() const { return fromCache_; }

    // CRC-32 (zlib's) of the bytes, going on from `previous`.
    static std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t previous = 0);
    static std::uint32_t Crc32(const std::string& bytes) { return Crc32(bytes.data(), bytes.size()); }

private:
    void Finish(std::string bytes);
    void Fail(std::string text);

    std::string url_;
    Hash128 version_;
    std::uint32_t crc_;
    std::unique_ptr<UrlTransfer> transfer_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    bool done_ = false;
    bool fromCache_ = false;
};

}  // namespace Engine

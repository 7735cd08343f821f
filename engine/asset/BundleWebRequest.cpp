/*
 * Gets a bundle's bytes from the cache or over the network and opens them. The constructor either
 * completes the request at once from a cached file or creates a transfer, which Poll() drives;
 * both routes end in Finish() or Fail(), and these set done_. The cached route has no transfer, so
 * done_ is tested before transfer_ is used.
 */
#include "engine/asset/BundleWebRequest.h"

#include "engine/asset/AssetBundle.h"
#include "engine/asset/Caching.h"
#include "engine/platform/UrlTransfer.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace Engine {

// zlib takes a uInt length, so larger buffers go through in parts of at most 1 GiB, each carrying
// the running value on. Passing the CRC of one block as `previous` for the next gives the CRC of
// both joined.
std::uint32_t BundleWebRequest::Crc32(const void* data, std::size_t size, std::uint32_t previous) {
    uLong crc = previous;
    const auto* bytes = static_cast<const Bytef*>(data);
    std::size_t at = 0;
    while (at < size) {
        const uInt part = static_cast<uInt>(std::min<std::size_t>(size - at, 1u << 30));
        crc = crc32(crc, bytes + at, part);
        at += part;
    }
    return static_cast<std::uint32_t>(crc);
}

BundleWebRequest::BundleWebRequest(std::string url, Hash128 version, std::uint32_t crc)
    : url_(std::move(url)), version_(version), crc_(crc) {
    if (version_.isValid()) {
        if (const auto file = Caching::CachedFile(url_, version_)) {
            fromCache_ = true;
            std::ifstream in(*file, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            if (!in) {
                Fail("cannot read the cached bundle " + file->string());
                return;
            }
            Finish(bytes.str());
            return;
        }
    }
    transfer_ = std::make_unique<UrlTransfer>(url_, UrlTransfer::Options{});
}

BundleWebRequest::~BundleWebRequest() = default;

bool BundleWebRequest::Poll() {
    if (done_) return true;
    if (!transfer_->Poll()) return false;
    if (!transfer_->ok()) {
        Fail(transfer_->error());
    } else {
        Finish(transfer_->TakeAll());
    }
    transfer_.reset();
    return true;
}

float BundleWebRequest::downloadProgress() const {
    if (done_) return 1.0f;
    return transfer_ ? transfer_->progress() : 0.0f;
}

void BundleWebRequest::Finish(std::string bytes) {
    // Cached bytes pass the same check as downloaded ones. The order matters: a mismatch returns
    // before Store.
    if (crc_ != 0 && Crc32(bytes) != crc_) {
        Fail("CRC mismatch for " + url_);
        return;
    }
    if (!fromCache_ && version_.isValid()) {
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        Caching::Store(url_, version_, data);
    }
    done_ = true;
    bundle_ = AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void BundleWebRequest::Fail(std::string text) {
    done_ = true;
    error_ = std::move(text);
    bundle_.reset();
}

}  // namespace Engine

/*
 * Loads a bundle file in slices, one per Step, then hands the collected bytes to
 * AssetBundle::Open. The first Step refuses duplicates, opens the file and registers its path in
 * Pending; success and failure both leave through End.
 */
#include "engine/asset/AssetBundleCreateRequest.h"

#include "engine/asset/AssetBundle.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace Engine {

// canonical_ reads path_, not the moved-from parameter, and relies on path_ being declared first.
AssetBundleCreateRequest::AssetBundleCreateRequest(std::string path)
    : path_(std::move(path)), canonical_(AssetBundle::CanonicalPath(path_)) {}

AssetBundleCreateRequest::~AssetBundleCreateRequest() {
    // The flag matters: a request refused as a duplicate shares its path with the one still
    // loading, whose entry must stay.
    if (pendingRegistered_) std::erase(AssetBundle::Pending(), canonical_);
}

void AssetBundleCreateRequest::End(std::shared_ptr<AssetBundle> bundle) {
    if (pendingRegistered_) std::erase(AssetBundle::Pending(), canonical_);
    pendingRegistered_ = false;
    file_.close();
    bytes_.clear();
    assetBundle = std::move(bundle);
    Finish();
}

void AssetBundleCreateRequest::Step() {
    if (!started_) {
        started_ = true;
        auto& pending = AssetBundle::Pending();
        if (std::find(pending.begin(), pending.end(), canonical_) != pending.end()) {
            Debug::LogError("The AssetBundle '" + path_ + "' can't be loaded because it is being loaded already.");
            return End(nullptr);
        }
        if (AssetBundle::RefuseIfLoaded(path_, canonical_, "")) return End(nullptr);
        // Opening at the end lets tellg give the file size.
        file_.open(path_, std::ios::binary | std::ios::ate);
        if (!file_) {
            Debug::LogError("AssetBundle: cannot read '" + path_ + "'");
            return End(nullptr);
        }
        size_ = static_cast<size_t>(file_.tellg());
        file_.seekg(0);
        bytes_.reserve(size_);
        pending.push_back(canonical_);
        pendingRegistered_ = true;
    }
    // With 4 bytes per step, a 10-byte file is read as 4, 4 and 2, with progress 0.36 and 0.72 in
    // between. An empty file goes straight to Open.
    const size_t want = std::min(AssetLoadQueue::bytesPerStep(), size_ - bytes_.size());
    const size_t at = bytes_.size();
    bytes_.resize(at + want);
    file_.read(reinterpret_cast<char*>(bytes_.data() + at), static_cast<std::streamsize>(want));
    if (static_cast<size_t>(file_.gcount()) != want) {
        Debug::LogError("AssetBundle: reading '" + path_ + "' failed part-way");
        return End(nullptr);
    }
    if (bytes_.size() < size_) {
        SetProgress(0.9f * static_cast<float>(bytes_.size()) / static_cast<float>(size_));
        return;
    }
    std::erase(AssetBundle::Pending(), canonical_);
    pendingRegistered_ = false;
    End(AssetBundle::Open(std::move(bytes_), path_, canonical_));
}

}  // namespace Engine

/*
 * Collects asset requests, starts each as a coroutine on the host and counts the answers, so that
 * IsDone can compare the two counts. Requests stay in the list after loading, where FindAsset
 * finds them until Reset.
 */
#include "base/assets/AsyncAsset.h"

#include "base/assets/AssetSource.h"
#include "engine/log/Debug.h"

AsyncAssetMaker AsyncAsset::Maker() {
    return [](Engine::MonoBehaviour& host) -> std::unique_ptr<IAsyncAsset> { return std::make_unique<AsyncAsset>(&host); };
}

void AsyncAsset::RequestAsset(int index, std::string path, std::string file,
                              AsyncAssetData::dgOnAsyncLoadResult onResult) {
    loadAssets_.push_back(std::make_shared<AsyncAssetData>(index, std::move(path), std::move(file), std::move(onResult)));
}

void AsyncAsset::RequestAssetType(int index, std::string path, std::string file, int assetType,
                                  AsyncAssetData::dgOnAsyncLoadResult onResult) {
    loadAssets_.push_back(
        std::make_shared<AsyncAssetData>(assetType, index, std::move(path), std::move(file), std::move(onResult)));
}

void AsyncAsset::StartAsyncLoad() {
    counts_->responseCount = 0;
    // The full count is set before any load starts, so an early answer cannot make the batch look
    // done. An empty batch is done at once, as 0 equals 0.
    counts_->requestCount = static_cast<int>(loadAssets_.size());
    Engine::MonoBehaviour* host = mono.get();
    if (!host && !loadAssets_.empty()) {
        Engine::Debug::LogError("[Async LoadAsset] the batch's host is gone; nothing is loaded");
        // The counts stay at, say, 3 requests and 0 answers, so IsDone remains false.
        return;
    }
    // Copied: a callback may Reset the batch or make new requests.
    const auto requests = loadAssets_;
    for (const auto& request : requests) {
        // Held weakly: an answer that comes after the batch is destroyed skips the count but still
        // reaches its callback.
        std::weak_ptr<Counts> counts = counts_;
        host->StartCoroutine(Assets::LoadAsyncAsset(request, [counts](AsyncAssetData& answered) {
            // Counted before the callback, so in a batch of three the last callback already sees
            // IsDone true.
            if (auto shared = counts.lock()) ++shared->responseCount;
            if (answered.onResult) answered.onResult(answered);
        }));
    }
}

std::shared_ptr<AsyncAssetData> AsyncAsset::FindAsset(int index) const {
    for (const auto& request : loadAssets_) {
        if (request->index == index) return request;
    }
    return nullptr;
}

void AsyncAsset::Reset() {
    counts_->requestCount = 0;
    counts_->responseCount = 0;
    loadAssets_.clear();
}

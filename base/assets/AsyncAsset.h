#pragma once

#include "base/assets/AsyncAssetData.h"
#include "base/assets/IAsyncAsset.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

// A batch of asynchronous requests run as tasks on a host behaviour. Construct with the host,
// Reset when reused, request each asset, StartAsyncLoad; each request's callback fires as its
// load ends, and IsDone tells when all have answered. If the host dies its tasks stop and the
// batch never becomes done.
class AsyncAsset : public IAsyncAsset {
public:
    explicit AsyncAsset(Engine::MonoBehaviour* host) : mono(host) {}
    // What screens are handed to make their batches.
    static AsyncAssetMaker Maker();

    void RequestAsset(int index, std::string path, std::string file, AsyncAssetData::dgOnAsyncLoadResult onResult) override;
    void RequestAssetType(int index, std::string path, std::string file, int assetType,
                          AsyncAssetData::dgOnAsyncLoadResult onResult) override;
    // Starts one load per request, in request order; they run side by side.
    void StartAsyncLoad() override;
    bool IsDone() const override { return counts_->requestCount == counts_->responseCount; }
    // The first request with that index, or null.
    std::shared_ptr<AsyncAssetData> FindAsset(int index) const override;
    void Reset() override;

    int requestCount() const { return counts_->requestCount; }
    int responseCount() const { return counts_->responseCount; }
    const std::vector<std::shared_ptr<AsyncAssetData>>& loadAssets() const { return loadAssets_; }

    Engine::Ref<Engine::MonoBehaviour> mono;

private:
    // Shared with the running loads, which may outlive the batch.
    struct Counts {
        int requestCount = 0;
        int responseCount = 0;
    };

    std::vector<std::shared_ptr<AsyncAssetData>> loadAssets_;
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

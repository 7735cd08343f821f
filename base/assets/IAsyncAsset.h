#pragma once

#include "base/assets/AsyncAssetData.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class MonoBehaviour;
}

// A batch of asynchronous asset requests, as the screens and looks use it. The shell's loader
// implements it; a screen gets new batches from the AsyncAssetMaker its opener hands in.
class IAsyncAsset {
public:
    virtual ~IAsyncAsset() = default;

    virtual void RequestAsset(int index, std::string path, std::string file,
                              AsyncAssetData::dgOnAsyncLoadResult onResult) = 0;
    virtual void RequestAssetType(int index, std::string path, std::string file, int assetType,
                                  AsyncAssetData::dgOnAsyncLoadResult onResult) = 0;
    virtual void StartAsyncLoad() = 0;
    virtual bool IsDone() const = 0;
    // The first request with that index, or null.
    virtual std::shared_ptr<AsyncAssetData> FindAsset(int index) const = 0;
    virtual void Reset() = 0;
};

// A new batch whose loads run as tasks on the host, so they stop with it.
using AsyncAssetMaker = std::function<std::unique_ptr<IAsyncAsset>(Engine::MonoBehaviour& host)>;

#pragma once

#include "base/assets/AssetInstance.h"
#include "engine/asset/Asset.h"

#include <functional>
#include <memory>
#include <string>

// One asynchronous request: what to load, the caller's tags, and the result once the load ends
// (empty after a failed load). Shared between its batch and the task that loads it.
class AsyncAssetData {
public:
    using dgOnAsyncLoadResult = std::function<void(AsyncAssetData&)>;

    AsyncAssetData(int requestIndex, std::string path, std::string name, dgOnAsyncLoadResult callback)
        : index(requestIndex), assetPath(std::move(path)), assetName(std::move(name)), onResult(std::move(callback)) {}
    AsyncAssetData(int type, int requestIndex, std::string path, std::string name, dgOnAsyncLoadResult callback)
        : index(requestIndex), assetType(type), assetPath(std::move(path)), assetName(std::move(name)),
          onResult(std::move(callback)) {}

    // The result as a T, or null when empty or of another kind.
    template <class T>
    std::shared_ptr<T> LoadAsset() const {
        return std::dynamic_pointer_cast<T>(assetData);
    }
    // A new copy of the result as a T, or null when there is none.
    template <class T>
    auto LoadAssetInstance() const {
        return MakeInstance<T>(assetData);
    }

    int index = 0;
    int assetType = 0;  // the caller's tag, carried unchanged
    std::string assetPath;
    std::string assetName;
    std::shared_ptr<Engine::Asset> assetData;
    dgOnAsyncLoadResult onResult;
};

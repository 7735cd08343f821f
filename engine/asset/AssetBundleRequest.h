#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/AssetLoadQueue.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class AssetBundle;

// An asynchronous load of one asset from a bundle; done on the Pump after the request.
// `asset` is null when the load failed (the reason is logged).
class AssetBundleRequest : public AssetLoadOperation {
public:
    AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string assetName, std::optional<AssetKind> kind);

    void Step() override;

    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(asset);
    }

    std::shared_ptr<Asset> asset;
    std::vector<std::shared_ptr<Asset>> allAssets;

private:
    std::shared_ptr<AssetBundle> bundle_;
    std::string assetName_;
    std::optional<AssetKind> kind_;
};

}  // namespace Engine

#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/AssetLoadQueue.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

// An asynchronous load of a built-in resource; `asset` is null when nothing matched.
class ResourceRequest : public AssetLoadOperation {
public:
    ResourceRequest(std::string path, std::optional<AssetKind> kind) : path_(std::move(path)), kind_(kind) {}

    void Step() override;

    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(asset);
    }

    std::shared_ptr<Asset> asset;

private:
    std::string path_;
    std::optional<AssetKind> kind_;
};

}  // namespace Engine

#pragma once

#include "engine/asset/AssetBundle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A registered bundle under the key it was registered with. The asset loader's bundle holder
// owns it; the bundle itself is shared with the engine's list of loaded bundles.
class ABBundle {
public:
    ABBundle(std::string bundleName, std::shared_ptr<Engine::AssetBundle> loaded)
        : name(std::move(bundleName)), bundle(std::move(loaded)) {}

    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
        return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() const {
        return bundle ? bundle->LoadAllAssets<T>() : std::vector<std::shared_ptr<T>>{};
    }
    const std::shared_ptr<Engine::AssetBundle>& get() const { return bundle; }
    // Unloads the bundle and every asset loaded from it.
    void UnLoad();

    std::string name;
    std::shared_ptr<Engine::AssetBundle> bundle;
};

#pragma once

#include "base/assets/AsyncAssetData.h"
#include "engine/asset/Asset.h"
#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// Where assets come from while the game runs: the shell's loader (cache, bundles, built-ins).
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // Null for a miss and for a cached asset that fails isKind.
    virtual std::shared_ptr<Engine::Asset> Load(std::string_view path, std::string_view name,
                                                std::optional<Engine::AssetKind> kind,
                                                bool (*isKind)(const Engine::Asset&)) = 0;
    virtual std::vector<std::shared_ptr<Engine::Asset>> LoadAll(std::string_view path,
                                                                std::optional<Engine::AssetKind> kind) = 0;
    // Loads one request and calls onResult with it; the caller starts the task on a host.
    virtual Engine::Task LoadAsync(std::shared_ptr<AsyncAssetData> asset,
                                   std::function<void(AsyncAssetData&)> onResult) = 0;
    // Empties what was loaded since the last scene change.
    virtual void UnloadSceneAssets() = 0;
};

// The source the shell bound at start. Without one the first call logs
// "[Assets] no asset source is bound (Assets::Bind)" and every call answers null; binding again
// re-arms that line.
class Assets {
public:
    static void Bind(AssetSource* source);  // null unbinds
    static AssetSource* Bound();

    template <class T>
        requires std::is_base_of_v<Engine::Asset, T>
    static std::shared_ptr<T> LoadAsset(std::string_view path, std::string_view name) {
        AssetSource* source = Source();
        if (!source) return nullptr;
        // Checked again here: a source that answers another kind gives nothing, never a bad cast.
        return std::dynamic_pointer_cast<T>(source->Load(path, name, Engine::KindOf<T>(), &Engine::IsA<T>));
    }
    // Every asset of kind T under the folder.
    template <class T>
        requires std::is_base_of_v<Engine::Asset, T>
    static std::vector<std::shared_ptr<T>> LoadAllAssets(std::string_view path) {
        std::vector<std::shared_ptr<T>> out;
        AssetSource* source = Source();
        if (!source) return out;
        for (auto& asset : source->LoadAll(path, Engine::KindOf<T>())) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        }
        return out;
    }
    // Unbound, the request is answered empty a frame later, so a batch waiting on it still ends.
    static Engine::Task LoadAsyncAsset(std::shared_ptr<AsyncAssetData> asset,
                                       std::function<void(AsyncAssetData&)> onResult);

private:
    // The bound source, or null with the unbound line logged once.
    static AssetSource* Source();
};

#pragma once

#include "base/assets/AssetSource.h"
#include "base/assets/AsyncAssetData.h"
#include "core/assets/ABBundle.h"
#include "core/assets/ABLoad.h"
#include "core/assets/ABRescLoad.h"
#include "engine/asset/Asset.h"
#include "engine/asset/AssetBundle.h"
#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The one way the client gets an asset by folder path and name: first the objects loaded since
// the last scene change, then (in patch mode) the registered bundles, then the built-in resources.
// Its two holders live on the persistent objects "[Bundle]" and "[Resc]", made on first use.
class AssetLoader {
public:
    // Null for a miss (a warning naming the path) and for a cached asset of another kind.
    template <class T>
        requires std::is_base_of_v<Engine::Asset, T>
    static std::shared_ptr<T> LoadAsset(std::string_view path, std::string_view name) {
        return std::static_pointer_cast<T>(Load(path, name, Engine::KindOf<T>(), &Engine::IsA<T>));
    }
    // Every asset of kind T under the folder; nothing is cached.
    template <class T>
        requires std::is_base_of_v<Engine::Asset, T>
    static std::vector<std::shared_ptr<T>> LoadAllAssets(std::string_view path) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& asset : LoadAll(path, Engine::KindOf<T>())) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        }
        return out;
    }

    // Loads one request of any kind and calls onResult with it; the caller starts the task on a
    // host. A cached asset answers one frame later.
    static Engine::Task LoadAsyncAsset(std::shared_ptr<AsyncAssetData> asset,
                                       std::function<void(AsyncAssetData&)> onResult);

    // Registers a loaded bundle under a name already in the bundle-key form.
    static void LoadBundls(const std::string& name, std::shared_ptr<Engine::AssetBundle> bundle);
    static ABBundle* FindBundle(std::string_view path);
    // Empties the loaded-object cache when its holder exists; bundles stay.
    static void UnLoadResc();
    // Empties the typed caches, then destroys "[Resc]" and "[Bundle]" with everything they hold.
    static void Destroy();

    // This loader as the game's asset source, for the shell to bind (Assets::Bind) where a
    // playing process starts.
    static AssetSource& Source();

    // The holders, made on first use.
    static AB::ABLoad& bundles();
    static AB::ABRescLoad& resc();
    static bool hasHolders();

private:
    friend class AssetLoaderSource;

    static std::shared_ptr<Engine::Asset> Load(std::string_view path, std::string_view name,
                                               std::optional<Engine::AssetKind> kind,
                                               bool (*isKind)(const Engine::Asset&));
    static std::vector<std::shared_ptr<Engine::Asset>> LoadAll(std::string_view path,
                                                               std::optional<Engine::AssetKind> kind);
};

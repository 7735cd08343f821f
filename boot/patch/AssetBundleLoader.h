#pragma once

#include "base/EnumNames.h"
#include "base/assets/AssetInstance.h"
#include "engine/asset/Asset.h"
#include "engine/asset/AssetBundle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

class AssetManager;

// The first folder of every load by resource type.
VESK_ENUM(RESOURCE_TYPE, int, (UI, 0), (Texture, 1), (Sound, 2), (Camera, 3), (PlayerPhoto, 4), (TBL, 5), (total, 6));

// The asset manager's registry of bundles by name, and the loader that takes an asset from a
// registered bundle or else from the built-in resources. Bundle names are folder paths in
// lower case with '_' for '/'. Nothing removes or unloads a bundle.
class AssetBundleLoader {
public:
    explicit AssetBundleLoader(AssetManager& owner) : mgr(&owner) {}

    // A second bundle under a registered name is ignored.
    void Add(const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle);
    bool IsContains(const std::string& bundleName) const { return hashBundle.contains(bundleName); }

    template <class T>
    std::shared_ptr<T> LoadAssetRes(RESOURCE_TYPE type, std::string_view path, std::string_view file) {
        return LoadAssetRes<T>(type, path, {}, file);
    }
    // The folder is the type's name and the path; in patch mode a patch-list bundle of that folder
    // holds its assets directly, so the sub path is used only otherwise.
    template <class T>
    std::shared_ptr<T> LoadAssetRes(RESOURCE_TYPE type, std::string_view path, std::string_view subPath,
                                    std::string_view file) {
        return LoadAsset<T>(ResFolder(type, path, subPath, file), file);
    }
    // From the bundle of the flattened path, else the built-in resource, with the failures logged.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path, std::string_view file) {
        return std::static_pointer_cast<T>(Load(path, file, Engine::KindOf<T>(), &Engine::IsA<T>));
    }
    template <class T>
    auto LoadAssetInstance(std::string_view path, std::string_view file) {
        return MakeInstance<T>(LoadAsset<T>(path, file));
    }
    // Nothing (an empty list) in patch mode when the path's bundle is not registered.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAsset(std::string_view path) {
        return Typed<T>(LoadAll(path, Engine::KindOf<T>()));
    }
    template <class T>
    std::shared_ptr<T> ResourceLoad(std::string_view path, std::string_view name) {
        return std::static_pointer_cast<T>(LoadResource(path, name, Engine::KindOf<T>(), &Engine::IsA<T>));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResourceLoadAll(std::string_view path) {
        return Typed<T>(LoadAllResources(path, Engine::KindOf<T>()));
    }

    // The name after its last '/' (the whole name when that is empty), and the path with '_' for '/'.
    static std::pair<std::string, std::string> VerifyPath(std::string_view path, std::string_view name);

private:
    template <class T>
    static std::vector<std::shared_ptr<T>> Typed(const std::vector<std::shared_ptr<Engine::Asset>>& assets) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& asset : assets) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        }
        return out;
    }

    std::string ResFolder(RESOURCE_TYPE type, std::string_view path, std::string_view subPath,
                          std::string_view file) const;
    std::shared_ptr<Engine::Asset> Load(std::string_view path, std::string_view file,
                                        std::optional<Engine::AssetKind> kind, bool (*isKind)(const Engine::Asset&));
    std::vector<std::shared_ptr<Engine::Asset>> LoadAll(std::string_view path, std::optional<Engine::AssetKind> kind);
    static std::shared_ptr<Engine::Asset> LoadResource(std::string_view path, std::string_view name,
                                                       std::optional<Engine::AssetKind> kind,
                                                       bool (*isKind)(const Engine::Asset&));
    static std::vector<std::shared_ptr<Engine::Asset>> LoadAllResources(std::string_view path,
                                                                        std::optional<Engine::AssetKind> kind);

    AssetManager* mgr;
    std::unordered_map<std::string, std::shared_ptr<Engine::AssetBundle>> hashBundle;
};

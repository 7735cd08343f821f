#pragma once

#include "engine/asset/Asset.h"
#include "engine/task/AsyncOperation.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class ResourceRequest;

// The assets built into the application: a folder (the data folder's "resources" unless set)
// read with the same kind rules as bundles. Paths are relative to it, '/'-separated, without
// extension, and matched in any letter case; a path that would leave the folder is refused.
// A loaded asset is kept and shared until it is unloaded. Main thread only.
class Resources {
public:
    // Forgets the catalog and every loaded asset; an empty path restores the default.
    static void SetRoot(const std::filesystem::path& folder);
    static const std::filesystem::path& root();
    // Reads the folder's file list again (files added while running).
    static void Refresh();

    static std::shared_ptr<Asset> Load(std::string_view path);
    static std::shared_ptr<Asset> Load(std::string_view path, AssetKind kind);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, Asset>) {
            return Load(path);
        } else {
            return std::dynamic_pointer_cast<T>(Load(path, T::Kind));
        }
    }

    // Every asset in the folder and the folders below it, in catalog order; for the path of a
    // file, what that file holds (a texture and the sprites of its sheet).
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder);
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, AssetKind kind);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        if constexpr (std::is_same_v<T, Asset>) {
            return LoadAll(folder);
        } else {
            std::vector<std::shared_ptr<T>> out;
            for (auto& a : LoadAll(folder, T::Kind)) {
                if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
            }
            return out;
        }
    }

    // Done on the Pump after the request.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, AssetKind kind);
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        if constexpr (std::is_same_v<T, Asset>) {
            return LoadAsync(path);
        } else {
            return LoadAsync(path, T::Kind);
        }
    }

    // The next Load reads the file again; holders keep their object.
    static void UnloadAsset(const std::shared_ptr<Asset>& asset);
    // Forgets every loaded asset, here and in loaded bundles, that nobody else holds; done on
    // the next Pump.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

}  // namespace Engine

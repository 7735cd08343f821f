#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/AssetImporter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;
class ZipArchive;

// A zip archive of assets with a manifest ("__manifest.json") naming each asset's entry and
// kind. Assets are looked up by name, in any letter case. A loaded bundle stays in the list of
// loaded bundles until Unload, whoever holds it; its assets are shared with their holders.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    static constexpr const char* ManifestEntry = "__manifest.json";
    static constexpr int ManifestFormat = 1;

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Null, with the error logged, for a missing, damaged or already loaded bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // Reads the file over the next frames (AssetLoadQueue::Pump); `assetBundle` is set when done.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);

    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    // Any kind: the first asset of that name (a texture before the sprite of the same name).
    std::shared_ptr<Asset> LoadAsset(std::string_view assetName);
    // Null when missing; a warning naming both kinds when the name exists with another kind.
    std::shared_ptr<Asset> LoadAsset(std::string_view assetName, AssetKind kind);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        if constexpr (std::is_same_v<T, Asset>) {
            return LoadAsset(assetName);
        } else {
            return std::dynamic_pointer_cast<T>(LoadAsset(assetName, T::Kind));
        }
    }

    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, AssetKind kind);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName) {
        if constexpr (std::is_same_v<T, Asset>) {
            return LoadAssetAsync(assetName);
        } else {
            return LoadAssetAsync(assetName, T::Kind);
        }
    }

    std::vector<std::shared_ptr<Asset>> LoadAllAssets();
    std::vector<std::shared_ptr<Asset>> LoadAllAssets(AssetKind kind);
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        if constexpr (std::is_same_v<T, Asset>) {
            return LoadAllAssets();
        } else {
            std::vector<std::shared_ptr<T>> out;
            for (auto& a : LoadAllAssets(T::Kind)) {
                if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
            }
            return out;
        }
    }

    // Distinct asset names, case kept, in catalog order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;

    // Leaves the list of loaded bundles. With `unloadAllLoadedObjects` the assets loaded from
    // it are marked destroyed as well; without, they stay usable by their holders.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return unloaded_; }
    // Forgets the loaded assets that nobody else holds (the engine's unused-asset sweep).
    size_t UnloadUnusedAssets();
    // Where it was loaded from; empty for a bundle loaded from memory.
    const std::string& path() const { return path_; }

    std::string name;

private:
    friend class AssetBundleCreateRequest;
    struct Passkey {};

public:
    AssetBundle(Passkey, std::string source, std::string canonicalPath);

private:
    // Parses and registers; null (error logged) when damaged or already loaded.
    static std::shared_ptr<AssetBundle> Open(std::vector<std::uint8_t> bytes, const std::string& source,
                                             const std::string& canonicalPath);
    static std::string CanonicalPath(const std::string& path);
    static bool RefuseIfLoaded(const std::string& source, const std::string& canonicalPath,
                               const std::string& bundleName);
    static std::vector<std::shared_ptr<AssetBundle>>& Loaded();
    // Canonical paths of the asynchronous loads under way, refused a second time as well.
    static std::vector<std::string>& Pending();
    bool ReadManifest(std::vector<std::uint8_t> bytes);
    bool Usable(std::string_view what) const;
    std::vector<std::shared_ptr<Asset>> LoadAllOf(std::optional<AssetKind> kind);

    std::string source_;  // for messages: the path, or "<memory>"
    std::string path_;
    std::unique_ptr<ZipArchive> zip_;
    std::unique_ptr<AssetImporter> importer_;
    bool unloaded_ = false;
};

}  // namespace Engine

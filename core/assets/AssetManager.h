#pragma once

#include "base/settings/AppConfig.h"
#include "base/Singleton.h"
#include "boot/patch/AssetBundleLoader.h"
#include "boot/patch/AssetBundlePatchList.h"
#include "boot/patch/AssetDownloader.h"
#include "core/assets/AssetLoader.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SpriteAtlas;
}

// The second facade for asset loads, the answer to the engine's requests for late-bound sprite
// atlases, and the holder of the second patch pipeline's bundle registry and patch list. Made on
// first use and kept for the run, with its atlas subscriptions.
class AssetManager : public Singleton<AssetManager>, public PatchOwner {
public:
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path, std::string_view file) {
        return AssetLoader::LoadAsset<T>(path, file);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAsset(std::string_view path) {
        return AssetLoader::LoadAllAssets<T>(path);
    }
    template <class T>
    std::shared_ptr<T> LoadAssetRes(RESOURCE_TYPE type, std::string_view path, std::string_view file) {
        return assetloader->LoadAssetRes<T>(type, path, file);
    }
    template <class T>
    std::shared_ptr<T> LoadAssetRes(RESOURCE_TYPE type, std::string_view path, std::string_view subPath,
                                    std::string_view file) {
        return assetloader->LoadAssetRes<T>(type, path, subPath, file);
    }
    template <class T>
    std::shared_ptr<T> ResourceLoad(std::string_view path, std::string_view name) {
        return assetloader->ResourceLoad<T>(path, name);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResourceLoadAll(std::string_view path) {
        return assetloader->ResourceLoadAll<T>(path);
    }

    void Add(const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle) override;
    bool IsContains(const std::string& bundleName) const override;

    BundleMode mode() const;
    bool isPatchMode() const { return mode() == BundleMode::patch; }
    bool existOptionalPatch() const { return downloader_->existOptionalPatch(); }

    // The second pipeline's entry: its tasks run on `host`; `onComplete` ends every run. In full
    // bundle mode the run completes at once.
    void ExecutePatch(Engine::MonoBehaviour* host, PatchState patchState, std::function<void()> onComplete,
                      PatchPhase downloadPhase);
    AssetDownloader& downloader() { return *downloader_; }

    // The whole text as a list of patch entries; false, with the reason logged, when none came out.
    bool ReadPatchList(std::string_view text) override;
    const AssetBundlePatchList& patchData() const override { return patchData_; }
    Engine::MonoBehaviour* patchHost() const override { return host_; }
    void CompletePatch() override;

    // The downloader's reports, passed on to the listeners that are set.
    void OnDownLoading(int current, int total, const std::string& name, float rate);
    void OnDownLoadAgreementPopup(std::function<void()> confirm, const std::string& dataSize);
    void OnCachedAssetLoading(float percent);

    // The engine's request for a late-bound atlas: "UI/UIAtlas/<tag>", answered only when found.
    void RequestAtlas(const std::string& tag, const std::function<void(std::shared_ptr<Engine::SpriteAtlas>)>& callback);
    void AtlasRegistered(const Engine::SpriteAtlas& atlas);
    void Dispose() {}

    std::function<void(int, int, const std::string&, float)> onDownLoading;
    std::function<void(std::function<void()>, const std::string&)> onDownLoadAgreementPopup;
    std::function<void(float)> onCachedAssetLoading;

protected:
    AssetManager();

private:
    std::unique_ptr<AssetBundleLoader> assetloader;
    AssetBundlePatchList patchData_;
    std::unique_ptr<AssetDownloader> downloader_;
    Engine::MonoBehaviour* host_ = nullptr;
    std::function<void()> onComplete_;
};

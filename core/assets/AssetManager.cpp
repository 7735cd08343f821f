/*
 * Joins asset loading, the engine's atlas events and the second patch pipeline in one object.
 * ExecutePatch keeps the host and the completion callback, then either completes at once or starts
 * the downloader, which reaches back through the PatchOwner interface for the host, the patch list
 * and the bundle registry. Progress travels the other way: the downloader's three callbacks call
 * the On... methods, which pass each report to the public listener of the same kind if one is set.
 */
#include "core/assets/AssetManager.h"

#include "base/Format.h"
#include "base/JsonLoader.h"
#include "base/settings/Config.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/log/Debug.h"
#include "engine/ui/SpriteAtlasManager.h"

namespace {

// The bundle server of the second pipeline sits beside the configuration files; no FTP address.
PatchServerSettings DefaultPatchSettings() {
    PatchServerSettings settings;
    settings.baseAddress = Config::svrName + "/AB2";
    return settings;
}

}  // namespace

// Both helpers get a reference to a manager still being built. Members are initialised in
// declaration order, so patchData_ is ready before downloader_ is made, while host_ and
// onComplete_ come after it.
AssetManager::AssetManager()
    : assetloader(std::make_unique<AssetBundleLoader>(*this)),
      downloader_(std::make_unique<AssetDownloader>(*this, DefaultPatchSettings())) {
    // The lambda goes through OnDownLoading, which looks up the listener at each report, so a
    // listener may be set or replaced long after construction.
    downloader_->onDownLoading = [this](int current, int count, const std::string& name, float progress) {
        OnDownLoading(current, count, name, progress);
    };
    downloader_->onDownLoadAgreementPopup = [this](std::function<void()> agree, const std::string& size) {
        OnDownLoadAgreementPopup(std::move(agree), size);
    };
    downloader_->onCachedAssetLoading = [this](float done) { OnCachedAssetLoading(done); };
    // Late-bound atlases are answered here for the whole run (the manager lives as long as the app).
    Engine::SpriteAtlasManager::atlasRequested().Add(
        [this](const std::string& tag, const Engine::SpriteAtlasManager::AtlasCallback& callback) {
            RequestAtlas(tag, callback);
        });
    Engine::SpriteAtlasManager::atlasRegistered().Add([this](const std::shared_ptr<Engine::SpriteAtlas>& atlas) {
        if (atlas) AtlasRegistered(*atlas);
    });
}

void AssetManager::Add(const std::string& bundleName, std::shared_ptr<Engine::AssetBundle> bundle) {
    assetloader->Add(bundleName, std::move(bundle));
}

bool AssetManager::IsContains(const std::string& bundleName) const { return assetloader->IsContains(bundleName); }

BundleMode AssetManager::mode() const { return Config::isPatchMode() ? BundleMode::patch : BundleMode::full; }

// The list is assigned only once the whole text has been parsed, so a JsonLoaderError leaves the
// earlier patchList in place. Other exceptions pass through to the caller.
bool AssetManager::ReadPatchList(std::string_view text) {
    try {
        patchData_.patchList = JsonLoader::Load<std::vector<AssetBundlePatchData>>(text);
        return true;
    } catch (const JsonLoader::JsonLoaderError& e) {
        Engine::Debug::LogError(Text::Format("[AssetManager] patch list not read : {0}", e.what()));
        return false;
    }
}

void AssetManager::OnDownLoading(int current, int total, const std::string& name, float rate) {
    if (onDownLoading) onDownLoading(current, total, name, rate);
}

void AssetManager::OnDownLoadAgreementPopup(std::function<void()> confirm, const std::string& dataSize) {
    if (!onDownLoadAgreementPopup) {
        // Nothing can agree, so the download would wait for ever.
        Engine::Debug::LogError("[AssetManager] no onDownLoadAgreementPopup: the download waits");
        return;
    }
    onDownLoadAgreementPopup(std::move(confirm), dataSize);
}

void AssetManager::ExecutePatch(Engine::MonoBehaviour* host, PatchState patchState, std::function<void()> onComplete,
                                PatchPhase downloadPhase) {
    // Host and callback are stored before the mode is checked, because CompletePatch reads
    // onComplete_ and the downloader can ask for the host through patchHost(). In full mode the
    // callback runs before ExecutePatch returns.
    host_ = host;
    onComplete_ = std::move(onComplete);
    if (mode() == BundleMode::full) {
        CompletePatch();
        return;
    }
    downloader_->Excute(patchState, downloadPhase);
}

void AssetManager::CompletePatch() {
    // The callback stays stored after it has run, until the next ExecutePatch replaces it.
    if (onComplete_) onComplete_();
}

void AssetManager::OnCachedAssetLoading(float percent) {
    if (onCachedAssetLoading) onCachedAssetLoading(percent);
}

void AssetManager::RequestAtlas(const std::string& tag,
                                const std::function<void(std::shared_ptr<Engine::SpriteAtlas>)>& callback) {
    auto atlas = LoadAssetRes<Engine::SpriteAtlas>(RESOURCE_TYPE::UI, "UIAtlas", tag);
    if (atlas && callback) callback(atlas);
}

void AssetManager::AtlasRegistered(const Engine::SpriteAtlas& atlas) {
    Engine::Debug::Log(Text::Format("Registered {0}.", atlas.name));
}

/*
 * Finds assets by trying the loaded-object cache, then in patch mode the registered bundles, then
 * the engine's built-in resources, and caches what the single-asset loads find. Two persistent
 * holder objects carry the state, one for bundles and one for cached assets, and are created on
 * first use. The synchronous and asynchronous loads share the cache but differ in when they fall
 * back to the resources. AssetLoaderSource exposes the same statics through the AssetSource
 * interface. Destroy takes everything down, after which the next use starts with new, empty
 * holders.
 */
#include "core/assets/AssetLoader.h"

#include "base/Format.h"
#include "base/assets/Resource.h"
#include "base/settings/Config.h"
#include "core/assets/ABUtil.h"
#include "engine/asset/AssetBundleRequest.h"
#include "engine/asset/ResourceRequest.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Wait.h"

namespace {

// References to engine objects rather than owners: when get() gives null, the holder does not
// exist and MakeHolder builds a new one.
Engine::Ref<AB::ABLoad> bundleHolder;
Engine::Ref<AB::ABRescLoad> rescHolder;

template <class Holder>
Holder& MakeHolder(Engine::Ref<Holder>& ref, const char* objectName) {
    if (Holder* holder = ref.get()) return *holder;
    Engine::GameObject* go = Engine::GameObject::Create(objectName);
    // Without this the object would go with its scene, and the registered bundles with it.
    Engine::Object::DontDestroyOnLoad(go);
    ref = go->AddComponent<Holder>();
    return *ref.get();
}

// Always puts a slash between the parts, so a full path made here has a last slash for the key
// functions to split at.
std::string FullPath(std::string_view path, std::string_view name) {
    std::string full;
    full.reserve(path.size() + 1 + name.size());
    full.append(path).append("/").append(name);
    return full;
}

// Logs the progress of a load in every frame it is not done, then hands it back done.
template <class Request>
Engine::Task AwaitLoad(std::shared_ptr<Request> request, std::string assetName) {
    // Request and name are taken by value, so the coroutine keeps its own copies alive across the
    // frames it waits. A request that is already done passes without waiting.
    while (!request->isDone()) {
        Engine::Debug::Log(Text::Format("[Async LoadAsset] progress : {0} {1:F1}%", assetName, request->progress() * 100.0f));
        co_await Engine::WaitForNextFrame();
    }
}

// A name the content lacks shows in the log, not only as an empty widget.
void LogMiss(std::string_view full) {
    Engine::Debug::LogWarning(Text::Format("[AssetLoader] asset not found : {0}", full));
}

}  // namespace

AB::ABLoad& AssetLoader::bundles() { return MakeHolder(bundleHolder, "[Bundle]"); }

AB::ABRescLoad& AssetLoader::resc() {
    return MakeHolder(rescHolder, "[Resc]");
}

// Tests the references directly, because bundles() and resc() would create the holders just by
// being asked.
bool AssetLoader::hasHolders() { return static_cast<bool>(bundleHolder) || static_cast<bool>(rescHolder); }

std::shared_ptr<Engine::Asset> AssetLoader::Load(std::string_view path, std::string_view name,
                                                 std::optional<Engine::AssetKind> kind,
                                                 bool (*isKind)(const Engine::Asset&)) {
    const std::string full = FullPath(path, name);
    // A cached asset answers, and one of another kind answers nothing: no load either way.
    if (auto cached = resc().FindResc(full)) return isKind(*cached) ? cached : nullptr;

    // A bundle that is missing, lacks the asset or has one of the wrong kind is no failure yet:
    // control falls through to the built-in resources.
    if (Config::isPatchMode()) {
        if (ABBundle* bundle = bundles().FindBundle(full); bundle && bundle->bundle) {
            // Taken from the full path because the name may hold folders itself: path "UI" with
            // name "Card/Front" gives bundle key "ui_card" and asset name "Front".
            const auto assetName = AB::ABUtil::MakeAssetName(full).value_or(std::string());
            auto asset = kind ? bundle->bundle->LoadAsset(assetName, *kind) : bundle->bundle->LoadAsset(assetName);
            if (asset && isKind(*asset)) {
                resc().AddResc(full, asset);
                return asset;
            }
        }
    }
    auto asset = kind ? Engine::Resources::Load(full, *kind) : Engine::Resources::Load(full);
    // The kind is checked before caching, so an asset of the wrong kind does not block the path
    // for a later load.
    if (!asset || !isKind(*asset)) {
        LogMiss(full);
        return nullptr;
    }
    resc().AddResc(full, asset);
    return asset;
}

std::vector<std::shared_ptr<Engine::Asset>> AssetLoader::LoadAll(std::string_view path,
                                                                 std::optional<Engine::AssetKind> kind) {
    if (Config::isPatchMode()) {
        // MakeBundleKey drops the last part, so "all" is only a filler: "UI/PlayerCard" becomes
        // "UI/PlayerCard/all" and then the key "ui_playercard".
        if (ABBundle* bundle = bundles().FindBundle(FullPath(path, "all")); bundle && bundle->bundle) {
            // Once a bundle is found its answer is final, even an empty one. Neither branch of
            // LoadAll uses the cache.
            return kind ? bundle->bundle->LoadAllAssets(*kind) : bundle->bundle->LoadAllAssets();
        }
    }
    return kind ? Engine::Resources::LoadAll(path, *kind) : Engine::Resources::LoadAll(path);
}

// The data and the callback are held by value because the task outlives the call that started it.
// The result is written into the shared data before the callback runs, and a failed load still
// calls back, with null assetData. No kind is checked here, so the receiver has to do it.
Engine::Task AssetLoader::LoadAsyncAsset(std::shared_ptr<AsyncAssetData> asset,
                                         std::function<void(AsyncAssetData&)> onResult) {
    // Without a data object there is nothing to report into, so the callback is not called either.
    if (!asset) co_return;
    const std::string full = FullPath(asset->assetPath, asset->assetName);
    if (auto cached = resc().FindResc(full)) {
        // Never answered within the call that started the load.
        co_await Engine::WaitForNextFrame();
        // The shared pointer taken before the wait keeps the asset object alive even if the cache
        // was emptied in that frame.
        asset->assetData = cached;
        if (onResult) onResult(*asset);
        co_return;
    }

    std::shared_ptr<Engine::Asset> result;
    ABBundle* bundle = Config::isPatchMode() ? bundles().FindBundle(full) : nullptr;
    // The bundle decides alone here: if it lacks the asset, the load fails without trying the
    // built-in resources, unlike in Load.
    if (bundle && bundle->bundle) {
        const auto assetName = AB::ABUtil::MakeAssetName(full).value_or(std::string());
        auto request = bundle->bundle->LoadAssetAsync(assetName);
        // The holder may be destroyed during the wait, so the bundle pointer is not used after
        // this point; code added below must look it up again.
        co_await AwaitLoad(request, asset->assetName);
        result = request->asset;
        if (result) {
            resc().AddResc(full, result);
        } else {
            Engine::Debug::LogWarning(Text::Format("[Async LoadAsset] Fail!! {0} {1}", full, assetName));
        }
    } else {
        auto request = Engine::Resources::LoadAsync(full);
        co_await AwaitLoad(request, asset->assetName);
        result = request->asset;
        if (result) {
            // Two loads of one path begun before either ends both miss the cache. The second to
            // finish leaves the first one's live entry in place, with a warning, and still
            // delivers its own result.
            resc().AddResc(full, result);
        } else {
            LogMiss(full);
        }
    }
    asset->assetData = std::move(result);
    if (onResult) onResult(*asset);
}

// The loader's statics behind the game's asset source.
class AssetLoaderSource final : public AssetSource {
public:
    std::shared_ptr<Engine::Asset> Load(std::string_view path, std::string_view name,
                                        std::optional<Engine::AssetKind> kind,
                                        bool (*isKind)(const Engine::Asset&)) override {
        return AssetLoader::Load(path, name, kind, isKind);
    }
    std::vector<std::shared_ptr<Engine::Asset>> LoadAll(std::string_view path,
                                                        std::optional<Engine::AssetKind> kind) override {
        return AssetLoader::LoadAll(path, kind);
    }
    Engine::Task LoadAsync(std::shared_ptr<AsyncAssetData> asset,
                           std::function<void(AsyncAssetData&)> onResult) override {
        return AssetLoader::LoadAsyncAsset(std::move(asset), std::move(onResult));
    }
    void UnloadSceneAssets() override { AssetLoader::UnLoadResc(); }
};

AssetSource& AssetLoader::Source() {
    // Built on the first call and kept for the program's life; it holds no state, so all callers
    // can share it.
    static AssetLoaderSource source;
    return source;
}

void AssetLoader::LoadBundls(const std::string& name, std::shared_ptr<Engine::AssetBundle> bundle) {
    bundles().LoadBundle(name, std::move(bundle));
}

ABBundle* AssetLoader::FindBundle(std::string_view path) { return bundles().FindBundle(path); }

void AssetLoader::UnLoadResc() {
    // Goes through the reference, not resc(), so that emptying a cache that was never made does
    // not create its holder.
    if (AB::ABRescLoad* holder = rescHolder.get()) holder->Destroy();
}

void AssetLoader::Destroy() {
    // The caches are emptied before the bundles are unloaded, so none of them still offers an
    // asset that goes with its bundle. DestroyImmediate keeps that order, because each holder's
    // cleanup ends before the next line runs.
    Vesk::Models::Resource::cacheMgr().Clear();
    // Destroying a holder's object runs the holder's own Destroy: the cache empties, and every
    // bundle is unloaded with its assets.
    if (AB::ABRescLoad* holder = rescHolder.get()) Engine::Object::DestroyImmediate(holder->gameObject());
    if (AB::ABLoad* holder = bundleHolder.get()) Engine::Object::DestroyImmediate(holder->gameObject());
    // Clearing the references makes hasHolders() report false until something asks for a holder
    // again.
    rescHolder.reset();
    bundleHolder.reset();
}

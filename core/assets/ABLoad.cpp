/*
 * Keeps bundles under ready-made keys but finds them by asset path, so a bundle is reachable only
 * if its key equals what MakeBundleKey makes of that path.
 */
#include "core/assets/ABLoad.h"

#include "base/Format.h"
#include "core/assets/ABUtil.h"
#include "engine/log/Debug.h"

namespace AB {

void ABLoad::LoadBundle(const std::string& key, std::shared_ptr<Engine::AssetBundle> bundle) {
    if (loadBundles_.contains(key)) {
        Engine::Debug::LogError(Text::Format("AssetBundle already Loaded {0}", key));
        return;
    }
    loadBundles_.try_emplace(key, ABBundle(key, std::move(bundle)));
}

ABBundle* ABLoad::FindBundle(std::string_view path) {
    auto it = loadBundles_.find(ABUtil::MakeBundleKey(path));
    // Points into the map, so it must not be used after Destroy.
    return it == loadBundles_.end() ? nullptr : &it->second;
}

void ABLoad::Destroy() {
    // Unloading comes first, because clearing the map only drops this holder's shared pointers.
    for (auto& [key, bundle] : loadBundles_) bundle.UnLoad();
    loadBundles_.clear();
}

}  // namespace AB

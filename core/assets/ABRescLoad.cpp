/*
 * Caches loaded assets by path key and treats a null or destroyed entry as absent. Lookup and
 * insertion apply the same test, so an entry that FindResc does not return can be replaced by
 * AddResc.
 */
#include "core/assets/ABRescLoad.h"

#include "base/Format.h"
#include "core/assets/ABUtil.h"
#include "engine/log/Debug.h"

namespace AB {

std::shared_ptr<Engine::Asset> ABRescLoad::FindResc(std::string_view path) const {
    auto it = loadResc_.find(ABUtil::MakeRescKey(path));
    // The dead entry stays in the map and still counts in count() until it is replaced or the
    // cache is emptied.
    if (it == loadResc_.end() || !it->second || it->second->isDestroyed()) return nullptr;
    return it->second;
}

void ABRescLoad::AddResc(std::string_view path, std::shared_ptr<Engine::Asset> asset) {
    std::string key = ABUtil::MakeRescKey(path);
    auto it = loadResc_.find(key);
    if (it == loadResc_.end()) {
        loadResc_.emplace(std::move(key), std::move(asset));
    } else if (!it->second || it->second->isDestroyed()) {
        // A destroyed asset is no entry to keep.
        it->second = std::move(asset);
    } else {
        // The key is moved only in the first branch, so it is still whole here.
        Engine::Debug::LogWarning(Text::Format("Resc already Loaded {0}", key));
    }
}

}  // namespace AB

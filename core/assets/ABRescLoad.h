#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/MonoBehaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace AB {

// The loaded-object cache, a component of the persistent object "[Resc]": one cache for every
// asset kind, keyed by the cache key of the full path. Emptied at every scene change.
class ABRescLoad : public Engine::MonoBehaviour {
public:
    // The cached asset, or null. An asset whose bundle was unloaded with its objects reads as absent.
    std::shared_ptr<Engine::Asset> FindResc(std::string_view path) const;
    // A key in use logs the warning "Resc already Loaded {0}" and keeps the earlier asset.
    void AddResc(std::string_view path, std::shared_ptr<Engine::Asset> asset);
    void Destroy() { loadResc_.clear(); }

    void OnDestroy() override { Destroy(); }

    size_t count() const { return loadResc_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Engine::Asset>> loadResc_;
};

}  // namespace AB

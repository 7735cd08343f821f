#pragma once

#include "base/OrderedMap.h"
#include "core/assets/ABBundle.h"
#include "engine/object/MonoBehaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace AB {

// The asset loader's bundle holder, a component of the persistent object "[Bundle]".
// Bundles stay registered until the next login destroys the holder.
class ABLoad : public Engine::MonoBehaviour {
public:
    // The key is taken as given (already lower case with '_' between folders). A key in use
    // logs "AssetBundle already Loaded {0}" and keeps the earlier bundle.
    void LoadBundle(const std::string& key, std::shared_ptr<Engine::AssetBundle> bundle);
    // The bundle under the bundle key of the full path, or null.
    ABBundle* FindBundle(std::string_view path);
    // Unloads every bundle with its assets, then forgets them.
    void Destroy();

    void OnDestroy() override { Destroy(); }

    const OrderedMap<std::string, ABBundle>& loadBundles() const { return loadBundles_; }

private:
    OrderedMap<std::string, ABBundle> loadBundles_;
};

}  // namespace AB

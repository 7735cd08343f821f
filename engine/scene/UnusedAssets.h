#pragma once

#include "engine/task/AsyncOperation.h"

#include <functional>
#include <memory>

namespace Engine {

// The unload of assets nothing uses any more. Asset caches register what they do for it; the
// returned operation is done once every unloader has run.
class UnusedAssets {
public:
    using Unloader = std::function<void()>;

    static int AddUnloader(Unloader unloader);
    static void RemoveUnloader(int token);
    static std::shared_ptr<AsyncOperation> Unload();
    static void Clear();
};

}  // namespace Engine

#pragma once

#include "appearance/ResourceCaching.h"
#include "base/Log.h"
#include "base/assets/Resource.h"

#include <memory>
#include <string>
#include <string_view>

// A cache load whose folder and file come from design tables: a key that would leave the asset
// folders is refused and logged as the failed load it is, before the cache or a loader sees it.
template <class T>
std::shared_ptr<T> SafeCacheLoad(Vesk::Models::Resource::CacheTable& table, const std::string& key,
                                 std::string_view path, std::string_view file) {
    if (!ResourceCaching::IsSafeAssetKey(path, file)) {
        Vesk::Log::Error(ResourceCaching::Tag, "resource load failed! : {0}, {1}", path, file);
        return nullptr;
    }
    return table.Load<T>(key, path, file, true);
}

#pragma once

#include "boot/patch/AssetBundlePatchList.h"

#include <cstdint>
#include <string>
#include <vector>

// The second patch pipeline's cache: its folder (the persistent data folder), download sizes and
// their text, and deletion of cached bundle versions.
class CachingUtility {
public:
    static std::string cachingPath();
    // Creates the folder when missing and makes it the engine's bundle cache; false when it cannot be made.
    static bool ReadyCache();
    static std::int64_t GetDownLoadDataSize(const std::vector<AssetBundlePatchData>& downList);
    // "{0}bytes" up to 1000 bytes, else KB, MB or GB with two decimals; beyond GB the plain byte count.
    static std::string GetDataSize(std::int64_t dataSizeByBytes);
    // Only the cached bundle versions go; settings, patch list and logs in the same folder stay.
    static void DeleteAllCache();
    // One version folder "<cache>/<name>/<hash>"; an entry whose name is no plain name is refused.
    static void DeleteCache(const AssetBundlePatchData* data);
};

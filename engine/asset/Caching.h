#pragma once

#include "engine/asset/Hash128.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's cache of downloaded bundles: one file per bundle name and version, laid out
// as <folder>/<name>/<hash>/__data. A name may be given as the bundle's download address;
// its last path segment is the name. Main thread only.
class Caching {
public:
    // No folder is set until the caller names one (usually the persistent data folder).
    static void SetCacheFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& cacheFolder();
    // True once a folder is set and exists (it is created on demand).
    static bool ready();

    static bool IsVersionCached(std::string_view nameOrUrl, const Hash128& hash);
    // The cached file of that version, or nullopt.
    static std::optional<std::filesystem::path> CachedFile(std::string_view nameOrUrl, const Hash128& hash);
    static std::vector<Hash128> GetCachedVersions(std::string_view nameOrUrl);

    // Written to a temporary file and renamed, so a crash never leaves half a version.
    static bool Store(std::string_view nameOrUrl, const Hash128& hash, std::span<const std::uint8_t> bytes);
    static bool StoreFile(std::string_view nameOrUrl, const Hash128& hash, const std::filesystem::path& file);
    // Records the version as just used (its time stamp), so an eviction keeps it.
    static bool MarkAsUsed(std::string_view nameOrUrl, const Hash128& hash);

    static bool ClearCachedVersion(std::string_view nameOrUrl, const Hash128& hash);
    static bool ClearOtherCachedVersions(std::string_view nameOrUrl, const Hash128& hash);
    static bool ClearAllCachedVersions(std::string_view nameOrUrl);
    // Removes every cached version; other files in the folder are left alone.
    static bool ClearCache();

    // The bundle name of an address or name, or nullopt when it is no safe file name.
    static std::optional<std::string> BundleNameOf(std::string_view nameOrUrl);
};

}  // namespace Engine

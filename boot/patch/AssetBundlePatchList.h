#pragma once

#include "engine/asset/Hash128.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The download phase of a bundle entry; only Essential, Base and Optional are sorted for download.
enum class PatchPhase : std::int32_t { None = 0, Essential = 1, Base = 2, Optional = 3, Max = 4 };

// One bundle of the second patch pipeline's list; the JSON keys are the field names.
struct AssetBundlePatchData {
    // The version in the bundle cache; the zero hash (no version) when fileHash does not parse.
    Engine::Hash128 hash() const { return Engine::Hash128::Parse(fileHash).value_or(Engine::Hash128()); }
    // name + ".abf"; empty when the name is empty or no plain file name.
    std::string fileName() const;
    bool isObsolete() const { return obsolete > 0; }
    PatchPhase downLoadPhase() const { return static_cast<PatchPhase>(phase); }
    bool onDependencie() const { return !dependencies.empty(); }
    // The name may form a file, cache or folder path: letters, digits, '_', '-', '.', not "." or "..".
    bool isPlainName() const;

    std::string url;
    std::string name;
    std::int32_t bytes = 0;
    std::uint32_t crc = 0;
    std::string fileHash;
    std::string revision;
    std::int32_t obsolete = 0;
    std::string desc;
    std::int32_t phase = 0;
    std::vector<std::string> dependencies;
    bool isStatic = false;
};

// The second pipeline's patch list, owned by the asset manager; replaced whole at every read.
class AssetBundlePatchList {
public:
    int patchListCount() const { return static_cast<int>(patchList.size()); }
    // Null outside the list.
    const AssetBundlePatchData* Get(int index) const;
    // The first entry of exactly that name (letter case counts), or null.
    const AssetBundlePatchData* Get2Name(const std::string& entryName) const;
    // The checksum as decimal digits; null for another text.
    const AssetBundlePatchData* Get2CRC(const std::string& crc) const;
    // The hash as 32 hex digits, either case; null for another text.
    const AssetBundlePatchData* Get2Hash(const std::string& hash) const;

    std::string gameVersion;
    std::vector<AssetBundlePatchData> patchList;
};

// Keys mapped by name; a missing key keeps its default, a wrong type throws nlohmann::json::exception.
void from_json(const nlohmann::json& j, AssetBundlePatchData& data);

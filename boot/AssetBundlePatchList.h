#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One bundle of the second patch pipeline's list; the JSON keys are the field names.
struct AssetBundlePatchData {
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

    std::string gameVersion;
    std::vector<AssetBundlePatchData> patchList;
};

// Keys mapped by name; a missing key keeps its default, a wrong type throws nlohmann::json::exception.
void from_json(const nlohmann::json& j, AssetBundlePatchData& data);

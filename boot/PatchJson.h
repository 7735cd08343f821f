#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One bundle of the login road's patch list.
struct PatchData {
    std::string dir;
    std::string bundleName;
    std::string hash1;
    std::string hash2;
    std::int32_t bytes = 0;
};

// The patch list file: the bundles in the order they are checked, downloaded and loaded.
// A file without "patchData" has no list at all, which differs from an empty one.
struct PatchJson {
    std::optional<std::vector<PatchData>> patchData;
};

// Keys are mapped by name; a missing key keeps its default, a value of the wrong type throws
// nlohmann::json::exception.
void from_json(const nlohmann::json& j, PatchData& data);
void from_json(const nlohmann::json& j, PatchJson& list);

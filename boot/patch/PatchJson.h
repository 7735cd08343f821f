#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One bundle of the login road's patch list.
struct PatchData {
    std::string dir;
    std::string bundleName;
    std::string hash1;
    std::string hash2;
    std::int32_t bytes = 0;

    bool isEqual(const PatchData& other) const { return hash1 == other.hash1 && hash2 == other.hash2; }
};

// The patch list file: the bundles in the order they are checked, downloaded and loaded.
// A file without "patchData" has no list at all, which differs from an empty one. Every search
// compares bundleName exactly and takes the first match.
struct PatchJson {
    std::optional<std::vector<PatchData>> patchData;

    // Null when the file had no list.
    const std::vector<PatchData>* GetList() const { return patchData ? &*patchData : nullptr; }
    void Add(const PatchData& data);
    bool isExists(const PatchData& data) const { return GetData(data.bundleName) != nullptr; }
    const PatchData* GetData(std::string_view name) const;
    void Delete(std::string_view name);
    // Replaces the first entry of the same name in place, else appends.
    void UpdateData(const PatchData& data);

    // Compact JSON in field order.
    std::string ToJson() const;
    // Nothing (the reason logged) for an empty text or one that is no patch list.
    static std::optional<PatchJson> Parse(std::string_view text);
};

// Keys are mapped by name; a missing key keeps its default, a value of the wrong type throws
// nlohmann::json::exception.
void from_json(const nlohmann::json& j, PatchData& data);
void from_json(const nlohmann::json& j, PatchJson& list);
void to_json(nlohmann::ordered_json& j, const PatchData& data);

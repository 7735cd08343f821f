#pragma once

#include "base/GroupedTable.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One material of a part item, its slots in the current layout.
struct PartsMaterialData {
    int TID = 0;  // the part item
    std::string name;
    int quality = 0;
    std::string mesh;       // the model to instantiate
    int materialIndex = 0;  // counted from 1
    std::string material;
    std::string shader;  // its last "/" segment is a shader property key
    std::array<std::string, Vesk::Models::Graphics::TextureCount> textures{};
    std::array<int, Vesk::Models::Graphics::ColorCount> colors{};
    std::array<float, Vesk::Models::Graphics::ValueCount> values{};
};

// "PartsMaterial": a versioned file; every TID keeps its rows in file order, one per material.
// No group of the registry loads it.
class PartsMaterialTBL : public GroupedTable<PartsMaterialTBL, int, std::vector<PartsMaterialData>> {
public:
    static constexpr std::string_view fileName = "PartsMaterial";
    static constexpr std::string_view description = "PartsMaterialTBL({0})";  // {0} the number of TIDs

    bool Initialize() override { return LoadData("TBL", fileName); }
    // The version line first: false when the file is missing or its version has no converter.
    bool LoadData(std::string_view folder, std::string_view file);
    // A row in the layout of the version being loaded.
    PartsMaterialData ReadRow(const TableRow& row) const;
    static int KeyOf(const PartsMaterialData& row) { return row.TID; }
    static void Join(std::vector<PartsMaterialData>& group, PartsMaterialData&& row) { group.push_back(std::move(row)); }

    // Null, without a message, for a TID without rows.
    static const std::vector<PartsMaterialData>* GetData(int TID);
    static const RowMap& GetDicData() { return rows(); }

protected:
    PartsMaterialTBL() = default;

private:
    std::unique_ptr<Vesk::Models::Graphics::IShaderConvert> convert_;  // of the last load's version
};

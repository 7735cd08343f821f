#pragma once

#include "base/KeyedTable.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <memory>
#include <string>
#include <string_view>

// Which slots one shader uses, under the shader's name.
struct ShaderProperty : Vesk::Models::Graphics::ShaderProperty {
    std::string name;
};

// "ShaderProperty": a versioned file, converted to the current slot layout while it loads.
class ShaderPropertyTBL : public KeyedTable<ShaderPropertyTBL, std::string, ShaderProperty> {
public:
    static constexpr std::string_view fileName = "ShaderProperty";
    static constexpr std::string_view description = "ShaderPropertyTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : Shader({1}) is not exists!";

    bool Initialize() override { return LoadData("TBL", fileName); }
    // The version line first: false when the file is missing or its version has no converter.
    bool LoadData(std::string_view folder, std::string_view file);
    // A row in the layout of the version being loaded.
    ShaderProperty ReadRow(const TableRow& row) const;
    static std::string KeyOf(const ShaderProperty& row) { return row.name; }

    // Null, and the miss logged.
    static const ShaderProperty* GetData(std::string_view shaderName);
    // The set flags of a group; 0 for a shader without a row (after the miss line).
    static int GetTextureCount(std::string_view shaderName);
    static int GetColorCount(std::string_view shaderName);
    static int GetFloatValueCount(std::string_view shaderName);
    static const RowMap& GetDicData() { return rows(); }

protected:
    ShaderPropertyTBL() = default;

private:
    std::unique_ptr<Vesk::Models::Graphics::IShaderConvert> convert_;  // of the last load's version
};

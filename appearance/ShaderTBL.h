/*
 * Defines a shader's descriptive row and the table that holds such rows by name. KeyOf takes the
 * key from the name that ReadRow puts in the row, and lookups use the same text.
 */
#pragma once

#include "base/KeyedTable.h"

#include <array>
#include <string>
#include <string_view>

// A descriptive shader row; loaded, never consulted.
struct ShaderData {
    std::string name;
    int textureCount = 0;
    std::string textureColorName;
    std::array<std::string, 4> textureName{};
    int valueCount = 0;
    std::array<std::string, 3> valueName{};
    bool useBlendColor = false;
};

// "ShaderTBL": rows by shader name in file order.
class ShaderTBL : public KeyedTable<ShaderTBL, std::string, ShaderData> {
public:
    static constexpr std::string_view fileName = "ShaderTBL";
    static constexpr std::string_view description = "ShaderTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : Shader({1}) is not exists!";

    // Null, and the miss logged.
    static const ShaderData* GetData(std::string_view shaderName) {
        // The base must be named here: an unqualified call would find this overload again, convert
        // the string back to a view and recurse without end.
        return KeyedTable::GetData(std::string(shaderName));
    }
    static const RowMap& GetDicData() { return rows(); }

    ShaderData ReadRow(const TableRow& row) const;
    static std::string KeyOf(const ShaderData& data) { return data.name; }

protected:
    ShaderTBL() = default;
};

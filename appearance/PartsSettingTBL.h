#pragma once

#include "base/KeyedTable.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <array>
#include <string>
#include <string_view>

// A material setting: the base material, the shader property set and what goes into the
// shader's texture, colour and number slots.
struct PartsSettingData {
    int tID = 0;
    std::string material;                                                      // loaded from "Player/Material"
    std::string shaderName;                                                    // a shader property set
    std::array<std::string, Vesk::Models::Graphics::TextureCount> textures{};  // resource paths, or empty
    std::array<int, Vesk::Models::Graphics::ColorCount> colors{};              // parts colour TIDs
    std::array<float, Vesk::Models::Graphics::ValueCount> values{};
    int randerTextureID = 0;  // a name and number layout; 0 for none
};

// "PartsSetting": the material settings in file order. A repeated TID keeps the first row.
class PartsSettingTBL : public KeyedTable<PartsSettingTBL, int, PartsSettingData> {
public:
    static constexpr std::string_view fileName = "PartsSetting";
    static constexpr std::string_view description = "PartsSettingTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : PartsSettingData({1}) is not exists!";
    static constexpr TablePolicy policy{.duplicateKey = TablePolicy::DuplicateKey::KeepFirst};

    PartsSettingData ReadRow(const TableRow& row) const;
    static int KeyOf(const PartsSettingData& row) { return row.tID; }

    static const RowMap& GetDicData() { return rows(); }

    // An empty cell leaves its slot as it was; colour and number cells that do not parse give 0.
    static void UpdateTexture(PartsSettingData& data, const std::string& text,
                              Vesk::Models::Graphics::shaderTexture slot);
    static void UpdateColor(PartsSettingData& data, const std::string& text, Vesk::Models::Graphics::shaderColor slot);
    static void UpdateValue(PartsSettingData& data, const std::string& text, Vesk::Models::Graphics::shaderValue slot);

protected:
    PartsSettingTBL() = default;
};

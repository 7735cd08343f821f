#pragma once

#include "base/KeyedTable.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <string>
#include <string_view>

// Where a uniform's shader lays the rendered back name, back number and front number. The
// texture slots are fixed when a part is made; the file gives only the numbers.
struct PartsRanderTexture {
    struct BackNameTexture {
        float offsetX = 0, offsetY = 0, width = 0, height = 0, bend = 0;
        Vesk::Models::Graphics::shaderTexture tex = Vesk::Models::Graphics::shaderTexture::_VarTex3;
    };
    struct BackNumberTexture {
        float offsetX = 0, offsetY = 0, scale = 0;
        Vesk::Models::Graphics::shaderTexture tex = Vesk::Models::Graphics::shaderTexture::_VarTex2;
    };
    struct FrontNumberTexture {
        float offsetX = 0, offsetY = 0, scale = 0;
        Vesk::Models::Graphics::shaderTexture tex = Vesk::Models::Graphics::shaderTexture::_VarTex1;
    };

    int tID = 0;
    BackNameTexture nameBack;
    BackNumberTexture noBack;
    FrontNumberTexture noFront;
};

// "PartsTexture": the name and number layouts, in file order. Loaded before the part settings,
// which copy the numbers in.
class PartsRanderTextureTBL : public KeyedTable<PartsRanderTextureTBL, int, PartsRanderTexture> {
public:
    static constexpr std::string_view fileName = "PartsTexture";
    static constexpr std::string_view description = "PartsRanderTextureTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : PartsRanderTexture({1}) is not exists!";

    static PartsRanderTexture ReadRow(const TableRow& row);
    static int KeyOf(const PartsRanderTexture& row) { return row.tID; }

    static const RowMap& GetDicData() { return rows(); }

protected:
    PartsRanderTextureTBL() = default;
};

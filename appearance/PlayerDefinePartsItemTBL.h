#pragma once

#include "base/KeyedTable.h"
#include "base/settings/GameSetting.h"
#include "tables/parts/PartsType.h"

#include <array>
#include <string>
#include <string_view>

// One graphic quality level of a part item: up to two materials with their maps.
struct PartsItemOption {
    GameSetting::GraphicQuality eOption = GameSetting::GraphicQuality::High;
    int nMaterialCount = 0;
    std::string szMaterial1;
    std::string szNormal1;
    std::string szCube1;
    std::string szTexture1Path;
    std::string szTexture1;
    int nColor1 = 0;
    std::string szMaterial2;
    std::string szNormal2;
    std::string szCube2;
    std::string szTexture2Path;
    std::string szTexture2;
    int nColor2 = 0;
};

struct PartsItemData_old {
    int nPartsTID = 0;
    std::string szName;
    partsType eType = partsType::total;
    int nSex = 0;
    std::string szMesh;
    std::array<PartsItemOption, 3> option{};
};

// "PlayerDefinePartsItem": per-item materials for three quality levels. No registration group
// names it, so it stays empty and every look-up misses.
class PlayerDefinePartsItemTBL : public KeyedTable<PlayerDefinePartsItemTBL, int, PartsItemData_old> {
public:
    static constexpr std::string_view fileName = "PlayerDefinePartsItem";
    static constexpr std::string_view description = "PlayerDefinePartsItemTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : PartsID({1}) is not exists!";

    static PartsItemData_old ReadRow(const TableRow& row);
    static int KeyOf(const PartsItemData_old& row) { return row.nPartsTID; }

    static const RowMap& GetDicData() { return rows(); }

protected:
    PlayerDefinePartsItemTBL() = default;
};

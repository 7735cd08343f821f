#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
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
class PlayerDefinePartsItemTBL : public Singleton<PlayerDefinePartsItemTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefinePartsItemTBL(0)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    // Null, and the miss logged.
    static const PartsItemData_old* GetData(int nPartsID);
    static const OrderedMap<int, PartsItemData_old>& GetDicData();

protected:
    PlayerDefinePartsItemTBL() = default;

private:
    OrderedMap<int, PartsItemData_old> dicData_;
};

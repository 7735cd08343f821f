#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// A flat uniform row: part ids, number colours and fonts. Loaded; the team parts table is what
// dresses the players.
struct TeamUniformData {
    int teamTID = 0;
    std::string szTeamName;
    int nYear = 0;
    int teamGroupTID = 0;
    std::string szDugOut;
    int nUnderShirtLongL = 0;
    int nUnderShirtLongR = 0;
    int nUnderShirtHalf = 0;
    int nCap1 = 0;
    int nCap2 = 0;
    int nHelmetR = 0;
    int nHelmetL = 0;
    int gladiatorHelmetR = 0;
    int gladiatorHelmetL = 0;
    int nBody = 0;
    int nBodyFat = 0;
    int nPants = 0;
    int nPantsFat = 0;
    int nPantsShort = 0;
    int nPantsShortFat = 0;
    int nShoes = 0;
    int nCBody = 0;
    int nCFoot = 0;
    int nCHelmet = 0;
    int nCGlove = 0;
    std::string fontType;
    bool useFrontFont = false;
    int nStrokeColorBack = 0;
    int nStroke2ColorBack = 0;
    int nNumColorBack = 0;
    int nStrokeColorFront = 0;
    int nStroke2ColorFront = 0;
    int nNumColorFront = 0;
    bool useNameTexture = false;
    int nNameColor = 0;
    int nameStrokeColor = 0;
    std::string szPreview;
};

// "TeamUniform": one row per uniform TID, in file order.
class TeamUniformTBL : public Singleton<TeamUniformTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamUniformTBL(6)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    // Null, and the miss logged.
    static const TeamUniformData* GetData(int nUniformTID);
    static const OrderedMap<int, TeamUniformData>& GetDicData();

protected:
    TeamUniformTBL() = default;

private:
    OrderedMap<int, TeamUniformData> dicData_;
};

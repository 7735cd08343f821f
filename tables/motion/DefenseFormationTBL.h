#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Vector3.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One formation of one stadium: where each fielder stands, and where the first and third
// basemen stand when they hold a runner. Points are field metres with y 0.
struct FormationData {
    int TID = -1;
    int stadiumTID = 0;
    int groupTID = 0;  // with the stadium, names the formation
    std::string mapIcon;
    int formNameTID = 0;
    // Pitcher, catcher, first, second and third baseman, shortstop, left, centre and right fielder.
    std::array<Engine::Vector3, 9> position{};
    int orderNo = 0;
    int runner1B = 0;  // 1: with a runner on first, the first baseman holds him at positionFB
    Engine::Vector3 positionFB;
    int runner3B = 0;  // 1: with a runner on third, the third baseman stands at positionTB
    Engine::Vector3 positionTB;

    // The point of a fielding role; nothing for the other roles.
    std::optional<Engine::Vector3> PositionOf(Vesk::Mechanism::E_PLAYER_POSITION role) const;
};

// The fielders' formations, in file order and by stadium. Refilled at every login, so callers
// copy what they keep. Written by hand: it keeps every row in file order (its description counts
// rows) and, alike after a load that fails midway, each stadium's rows; a grouped table keeps only
// the second.
class DefenseFormationTBL : public Singleton<DefenseFormationTBL>, public ITable {
public:
    std::string ToString() const override;  // "DefenseFormationTBL(6)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override;

    bool LoadData(std::string_view path, std::string_view file);

    // The stadium's first row of the group in file order; null when there is none.
    static const FormationData* GetFormationData_ByGroupTID(int stadiumTID, int GroupTID);
    // The stadium's rows in file order; null for a stadium without rows.
    static const std::vector<const FormationData*>* GetDataList_ByStadium(int stadiumTID);
    // The first row with the id.
    bool TryGetValue(int TID, const FormationData*& data) const;

    // Stable addresses: the stadium lists point into it.
    const std::deque<FormationData>& GetDataList() const { return lstData; }

protected:
    DefenseFormationTBL() = default;

private:
    std::deque<FormationData> lstData;
    OrderedMap<int, std::vector<const FormationData*>> List_ByStadiumTID;
};

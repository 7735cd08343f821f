#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/PlayerPosition.h"

#include <string>
#include <string_view>
#include <vector>

namespace Match {
class Player;
}

// A prompt to change the pitcher: when it applies and the text it shows.
struct AIPlayerChangeInduceData {
    VESK_ENUM_NESTED(E_ScoreSituation, int, (None, -1), (Chase, 1), (Draw, 2), (Lead, 3))

    int uid = 0;
    PlayerPosition position = PlayerPosition::Max;
    int inning = -1;     // below 0: any
    int lostPoint = -1;  // earned runs at least; below 0: any
    E_ScoreSituation situation = E_ScoreSituation::None;  // None: any
    float minStamina = -1.0f;  // remaining stamina rate at most; below 0: any
    int stringNo = 0;
};

// The prompts in file order. A line that does not parse ends the reading and keeps the rows
// before it: the load still counts as done.
class AIPlayerChangeInduceTBL : public Singleton<AIPlayerChangeInduceTBL>, public ITable {
public:
    std::string ToString() const override;  // "AIPlayerChangeInduceTBL(3)"
    bool Initialize() override;
    void Destroy() override {}

    bool LoadData(std::string_view path, std::string_view file);
    const std::vector<AIPlayerChangeInduceData>& GetData() const { return lstData; }

    // The first prompt for the pitcher; false, with stringNo 0, without a pitcher, his pitching
    // record or a fitting row.
    bool Check_Condition(const Match::Player* pitcher, int inning, AIPlayerChangeInduceData::E_ScoreSituation situation,
                         int& stringNo) const;

protected:
    AIPlayerChangeInduceTBL() = default;

private:
    std::vector<AIPlayerChangeInduceData> lstData;
};

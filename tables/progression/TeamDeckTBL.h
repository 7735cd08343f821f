#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/progression/TeamBuffTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One club whose buffs can be developed, how it opens and what opening costs.
struct TeamDeckData {
    int teamGroupTID = 0;
    TeamBuff::DeckOpenType openType = TeamBuff::DeckOpenType::None;
    int openValue = 0;
    int openStringID = 0;  // shown with openValue
    int costType = 0;      // a MoneyType number
    int costValue = 0;
};

// "TeamDeck" in file order.
class TeamDeckTBL : public Singleton<TeamDeckTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamDeckTBL(3)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    static const std::vector<TeamDeckData>& GetDataList() { return Inst().lstData_; }
    // The club's first row; null, and the miss logged.
    static const TeamDeckData* GetData(int teamGroupTID);

protected:
    TeamDeckTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<TeamDeckData> lstData_;
};

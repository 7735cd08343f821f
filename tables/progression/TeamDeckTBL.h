#pragma once

#include "base/KeyedTable.h"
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
class TeamDeckTBL : public ListTable<TeamDeckTBL, TeamDeckData> {
public:
    static constexpr std::string_view fileName = "TeamDeck";
    static constexpr std::string_view description = "TeamDeckTBL({0})";

    static const std::vector<TeamDeckData>& GetDataList() { return rows(); }
    // The club's first row; null, and the miss logged.
    static const TeamDeckData* GetData(int teamGroupTID) {
        return FindFirstOrLog([teamGroupTID](const TeamDeckData& r) { return r.teamGroupTID == teamGroupTID; },
                              "[TBL] {0} : teamID({1}) is not exists!", teamGroupTID);
    }

    static TeamDeckData ReadRow(const TableRow& row);

protected:
    TeamDeckTBL() = default;
};

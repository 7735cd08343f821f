#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>
#include <vector>

// A club that a new account can receive.
struct TeamCreateListData {
    int teamGroupTID = 0;
    int teamID = 0;
    int orderNo = 0;
    int itemID = 0;
    int itemCount = 0;
    std::string rescTeamEmblem;
};

// "TeamCreateList" in file order.
class TeamCreateListTBL : public ListTable<TeamCreateListTBL, TeamCreateListData> {
public:
    static constexpr std::string_view fileName = "TeamCreateList";
    static constexpr std::string_view description = "TeamCreateListTBL({0})";

    // A row drawn uniformly; null when there is none.
    static const TeamCreateListData* GetRandom();
    // The first row of the club; null after the miss line.
    static const TeamCreateListData* GetData(int teamGroupTID) {
        return FindFirstOrLog([teamGroupTID](const TeamCreateListData& r) { return r.teamGroupTID == teamGroupTID; },
                              "[TBL] {0} : teamGroupTID({1}) is not exists!", teamGroupTID);
    }

    static TeamCreateListData ReadRow(const TableRow& row);

protected:
    TeamCreateListTBL() = default;
};

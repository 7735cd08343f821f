/*
 * Reads the clubs a new account can receive and draws one at random.
 */
#include "tables/content/TeamCreateListTBL.h"

#include "engine/math/Random.h"
#include "tables/TableUtil.h"

const TeamCreateListData* TeamCreateListTBL::GetRandom() {
    const auto& all = rows();
    // Without rows there is no valid index to draw. With three rows the draw must give 0, 1 or 2.
    if (all.empty()) return nullptr;
    return &all[Engine::Random::Range(0, static_cast<int>(all.size()))];
}

TeamCreateListData TeamCreateListTBL::ReadRow(const TableRow& row) {
    TeamCreateListData data;
    data.teamGroupTID = row.Int(0);
    data.teamID = row.Int(1);
    data.orderNo = row.Int(2);
    data.itemID = row.Int(3);
    data.itemCount = row.Int(4);
    data.rescTeamEmblem = row.Text(5);
    return data;
}

/*
 * Finds a card kind's level list, then leaves the search by level or experience to that list. Rows
 * reach the list through Join, which fills in their totals, and AfterLoad puts each list in its
 * final order.
 */
#include "tables/progression/PlayerLevelupExpTBL.h"

#include <algorithm>

const PlayerLevelupExpData* PlayerLevelupExpTBL::GetDataByExp(int cardKind, int exp) {
    const PlayerLevelupExpList* list = GetDataList(cardKind);
    return list ? list->GetDataByExp(exp) : nullptr;
}

const PlayerLevelupExpData* PlayerLevelupExpTBL::GetDataByLevel(int cardKind, int level) {
    const PlayerLevelupExpList* list = GetDataList(cardKind);
    return list ? list->GetDataByLevel(level) : nullptr;
}

const PlayerLevelupExpData* PlayerLevelupExpTBL::GetDataByNextLevel(int cardKind, int level) {
    return GetDataByLevel(cardKind, level);
}

// With level 2 starting at 100, a total of 130 gives 30. On the top level the result keeps growing
// with the total.
int PlayerLevelupExpTBL::GetExp(int cardKind, int exp) {
    const PlayerLevelupExpData* row = GetDataByExp(cardKind, exp);
    return row ? std::max(0, exp - row->prevExp) : 0;
}

PlayerLevelupExpData PlayerLevelupExpTBL::ReadRow(const TableRow& row) {
    PlayerLevelupExpData data(row.Int(0), row.Int(1));
    data.needExp = row.Int(2);
    data.totalTendencyPoint = row.Int(3);
    return data;
}

void PlayerLevelupExpTBL::AfterLoad() {
    for (auto& [kind, list] : rows_) list.SortData();
}

#pragma once

#include "base/GroupedTable.h"
#include "base/TableRow.h"
#include "tables/progression/PlayerLevelupExpData.h"
#include "tables/progression/PlayerLevelupExpList.h"

#include <string>
#include <string_view>

// "PlayerLevelupExp": per card kind, the experience of each level and the tendency points a
// card holds there. Level 1 is implicit; the file lists levels 2, 3, ... in ascending order.
class PlayerLevelupExpTBL : public GroupedTable<PlayerLevelupExpTBL, int, PlayerLevelupExpList> {
public:
    static constexpr std::string_view fileName = "PlayerLevelupExp";
    static constexpr std::string_view description = "PlayerLevelupExpTBL({0})";  // the card kinds held
    static constexpr std::string_view missFormat = "[TBL] {0} : cardKind({1}) is not exists!";

    // One line's cells by position, as every reader of the file takes them (the local server too).
    static PlayerLevelupExpData ReadRow(const TableRow& row);
    static int KeyOf(const PlayerLevelupExpData& row) { return row.cardKind; }
    static PlayerLevelupExpList NewGroup(int cardKind) { return PlayerLevelupExpList(cardKind); }
    static void Join(PlayerLevelupExpList& list, PlayerLevelupExpData&& row) { list.AddNext(row); }
    void AfterLoad();

    // Null, and the miss logged.
    static const PlayerLevelupExpList* GetDataList(int cardKind) { return GroupedTable::GetData(cardKind); }
    static const PlayerLevelupExpData* GetDataByExp(int cardKind, int exp);
    static const PlayerLevelupExpData* GetDataByLevel(int cardKind, int level);
    // The same row as GetDataByLevel for the same level.
    static const PlayerLevelupExpData* GetDataByNextLevel(int cardKind, int level);
    // The experience gained within the level that holds the total, never below 0.
    static int GetExp(int cardKind, int exp);

    const RowMap& dicData() const { return rows_; }

protected:
    PlayerLevelupExpTBL() = default;
};

#pragma once

#include "base/KeyedTable.h"

#include <string_view>

struct PlayerDefineGroupData {
    int tID = 0;
    int groupStringID = 0;
};

// "PlayerDefineGroup" by id. No registration group names it, so in a running client it stays
// empty; it offers only the common operations.
class PlayerDefineGroupTBL : public KeyedTable<PlayerDefineGroupTBL, int, PlayerDefineGroupData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineGroup";
    static constexpr std::string_view description = "PlayerDefineGroupTBL({0})";

    PlayerDefineGroupData ReadRow(const TableRow& row) const {
        return {.tID = row.Int(0), .groupStringID = row.Int(1)};
    }
    static int KeyOf(const PlayerDefineGroupData& data) { return data.tID; }

protected:
    PlayerDefineGroupTBL() = default;
};

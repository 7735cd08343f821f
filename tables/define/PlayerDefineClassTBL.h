#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>

struct PlayerDefineClassData {
    int tID = 0;
    std::string name;
    int classStringID = 0;  // no column fills it
};

// "PlayerDefineClass" by id and as a list in file order. No registration group names it, so in
// a running client it stays empty and every lookup misses.
class PlayerDefineClassTBL : public KeyedTable<PlayerDefineClassTBL, int, PlayerDefineClassData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineClass";
    static constexpr std::string_view description = "PlayerDefineClassTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : TID({1}) is not exists!";

    static const RowMap& GetClassList() { return rows(); }

    PlayerDefineClassData ReadRow(const TableRow& row) const { return {.tID = row.Int(0), .name = row.Text(1)}; }
    static int KeyOf(const PlayerDefineClassData& data) { return data.tID; }

protected:
    PlayerDefineClassTBL() = default;
};

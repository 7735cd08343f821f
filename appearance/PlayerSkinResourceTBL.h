/*
 * Declares the table that gives a resource name for a skin id, with ReadRow filling a record from
 * a row's cells and KeyOf naming the field it is found by.
 */
#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>

struct PlayerSkinResourceData {
    int skinID = 0;
    std::string resource;
};

// "PlayerSkinResource": the resource name of each skin id.
class PlayerSkinResourceTBL : public KeyedTable<PlayerSkinResourceTBL, int, PlayerSkinResourceData> {
public:
    static constexpr std::string_view fileName = "PlayerSkinResource";
    static constexpr std::string_view description = "PlayerSkinResourceTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : PlayerSkinResource({1}) is not exists!";

    static const RowMap& GetDicData() { return rows(); }

    PlayerSkinResourceData ReadRow(const TableRow& row) const;
    // Must return the same id that callers look up, here the row's first cell.
    static int KeyOf(const PlayerSkinResourceData& data) { return data.skinID; }

protected:
    PlayerSkinResourceTBL() = default;
};

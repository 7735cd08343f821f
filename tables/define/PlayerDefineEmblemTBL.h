#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>

struct PlayerDefineEmblemData {
    int tID = 0;
    std::string cardTypeStr;
    std::string cardFrontEmblem;  // sprite name of the emblem on the card face
};

// "PlayerDefineEmblem" in file order; the first row of an id answers.
class PlayerDefineEmblemTBL : public ListTable<PlayerDefineEmblemTBL, PlayerDefineEmblemData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineEmblem";
    static constexpr std::string_view description = "PlayerDefineEmblemTBL({0})";

    // Null, without a log.
    static const PlayerDefineEmblemData* GetData(int typeID) {
        return FindFirst([typeID](const PlayerDefineEmblemData& row) { return row.tID == typeID; });
    }

    PlayerDefineEmblemData ReadRow(const TableRow& row) const {
        return {.tID = row.Int(0), .cardTypeStr = row.Text(1), .cardFrontEmblem = row.Text(2)};
    }

protected:
    PlayerDefineEmblemTBL() = default;
};

#pragma once

#include "base/KeyedTable.h"
#include "tables/card/CardKindType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What one card kind means: its grade name, joker item, skill count, emblem and card sprites.
struct PlayerDefineKindData {
    CardKindType kind = CardKindType::None;
    int kindString = 0;  // string id of the grade name
    std::uint8_t teamDeckUse_Year = 0;
    std::uint8_t teamDeckUse_Team = 0;
    int jokerItemID = 0;
    int value = 0;  // joker count shown on conversion
    int skillMaxCount = 0;
    int skillMaxLevel = 0;
    int mainEmblemType = 0;  // an emblem id
    int playerEnchant = 0;
    std::string frontBG;
    std::string bottomBG;
    std::string cardEffect;
};

// "PlayerDefineKind" in file order; a kind may repeat and the first row answers.
class PlayerDefineKindTBL : public ListTable<PlayerDefineKindTBL, PlayerDefineKindData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineKind";
    static constexpr std::string_view description = "PlayerDefineKindTBL({0})";

    // Null, without a log.
    static const PlayerDefineKindData* GetData(int kind) {
        return FindFirst([kind](const PlayerDefineKindData& row) { return static_cast<int>(row.kind) == kind; });
    }
    static const std::vector<PlayerDefineKindData>& GetDatas() { return rows(); }

    static PlayerDefineKindData ReadRow(const TableRow& row);

protected:
    PlayerDefineKindTBL() = default;
};

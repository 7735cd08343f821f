#pragma once

#include "base/KeyedTable.h"

#include <array>
#include <string_view>

// A card's five skill ids in slot order.
struct PlayerSkillData {
    int tID = 0;  // the card id
    std::array<int, 5> skill{};
};

// "PlayerSkill" in file order; a card id may repeat and the first row answers. Refilled at
// every login.
class PlayerSkillTBL : public ListTable<PlayerSkillTBL, PlayerSkillData> {
public:
    static constexpr std::string_view fileName = "PlayerSkill";
    static constexpr std::string_view description = "PlayerSkill({0})";  // without "TBL"

    // Null, without a log, for a card without a row.
    static const PlayerSkillData* GetData(int tID) {
        return FindFirst([tID](const PlayerSkillData& row) { return row.tID == tID; });
    }

    PlayerSkillData ReadRow(const TableRow& row) const;

protected:
    PlayerSkillTBL() = default;
};

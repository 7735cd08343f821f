#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <array>
#include <string>
#include <string_view>

// The five weights that turn a card's statistics into its overall value, by main position.
struct PlayerDefineOverallValueData {
    int positionID = 0;  // a PlayerPosition
    std::array<float, 5> statWeight{};
    float defenseValue = 0;  // no column fills it
};

// "PlayerDefineOverallValue" by position number. Refilled at every login.
class PlayerDefineOverallValueTBL : public KeyedTable<PlayerDefineOverallValueTBL, int, PlayerDefineOverallValueData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineOverallValue";
    static constexpr std::string_view description = "PlayerDefineOverallValueTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : id({1}) is not exists!";

    const OrderedMap<int, PlayerDefineOverallValueData>& dicData() const { return rows_; }

    PlayerDefineOverallValueData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerDefineOverallValueData& data) { return data.positionID; }

protected:
    PlayerDefineOverallValueTBL() = default;
};

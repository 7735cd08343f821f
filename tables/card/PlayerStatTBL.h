#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <array>
#include <string>
#include <string_view>

// A card's base rating and its ten base statistics in PlayerStat order.
struct PlayerStatData {
    int cardTID = 0;
    int rating = 0;
    int ratingGap = 0;
    std::array<int, 10> stats{};
};

// "PlayerStat" by card id. Refilled at every login.
class PlayerStatTBL : public KeyedTable<PlayerStatTBL, int, PlayerStatData> {
public:
    static constexpr std::string_view fileName = "PlayerStat";
    static constexpr std::string_view description = "PlayerStatTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : player({1}) is not exists!";

    static int GetCount() { return static_cast<int>(Inst().rows_.size()); }
    static const OrderedMap<int, PlayerStatData>& GetPlayerDataList() { return Inst().rows_; }

    PlayerStatData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerStatData& data) { return data.cardTID; }

protected:
    PlayerStatTBL() = default;
};

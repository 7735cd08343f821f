#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "base/play/PlayerPosition.h"

#include <string>
#include <string_view>

// The names of a position: its own and its English one.
struct PlayerDefineMainPositionData {
    PlayerPosition position = PlayerPosition::None;
    int stringID = 0;
    int commonStrID = 0;
};

// "PlayerDefineMainPosition" by position, and the pitcher and batter tests of positions.
class PlayerDefineMainPositionTBL
    : public KeyedTable<PlayerDefineMainPositionTBL, PlayerPosition, PlayerDefineMainPositionData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineMainPosition";
    static constexpr std::string_view description = "PlayerDefineMainPosition({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : pos({1}) is not exists!";

    // P, SP, RP and CP.
    static bool IsPitcher(PlayerPosition position);
    // Everything but P, SP, RP and CP, numbers outside the enumeration included.
    static bool IsBatter(PlayerPosition position) { return !IsPitcher(position); }
    static bool IsBatter(int position) { return !IsPitcher(static_cast<PlayerPosition>(position)); }
    // Unchecked.
    static PlayerPosition ParsePosition(int position) { return static_cast<PlayerPosition>(position); }

    const OrderedMap<PlayerPosition, PlayerDefineMainPositionData>& dicData() const { return rows_; }

    PlayerDefineMainPositionData ReadRow(const TableRow& row) const;
    static PlayerPosition KeyOf(const PlayerDefineMainPositionData& data) { return data.position; }

protected:
    PlayerDefineMainPositionTBL() = default;
};

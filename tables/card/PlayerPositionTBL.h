#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <array>
#include <string>
#include <string_view>

// A card's fitness for each field position, indexed by PlayerPosition value. The file fills C
// to CP; DH, P and BENCH stay 0.
struct PlayerPositionData {
    int TID = 0;
    std::array<int, 14> position{};
};

// "PlayerPosition" by card id. Refilled at every login.
class PlayerPositionTBL : public KeyedTable<PlayerPositionTBL, int, PlayerPositionData> {
public:
    static constexpr std::string_view fileName = "PlayerPosition";
    static constexpr std::string_view description = "PlayerPositionTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : positionID ({1}) is not exists!";

    const OrderedMap<int, PlayerPositionData>& dicData() const { return rows_; }

    PlayerPositionData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerPositionData& data) { return data.TID; }

protected:
    PlayerPositionTBL() = default;
};

#pragma once

#include "base/KeyedTable.h"

#include <array>
#include <string_view>

// A card's real-life season record: 26 values in PlayerBaseRecord order.
struct PlayerBaseRecordData {
    int cardTID = 0;
    std::array<float, 26> baseRecord{};
};

// "PlayerBaseRecord" by card id. Refilled at every login.
class PlayerBaseRecordTBL : public KeyedTable<PlayerBaseRecordTBL, int, PlayerBaseRecordData> {
public:
    static constexpr std::string_view fileName = "PlayerBaseRecord";
    static constexpr std::string_view description = "PlayerBaseRecordTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : cardTID ({1}) is not exists!";

    PlayerBaseRecordData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerBaseRecordData& data) { return data.cardTID; }

protected:
    PlayerBaseRecordTBL() = default;
};

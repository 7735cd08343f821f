#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "tables/card/PlayerDefinePitch.h"

#include <string>
#include <string_view>

// "PlayerDefinePitch" by pitch id. Refilled at every login.
class PlayerDefinePitchTBL : public KeyedTable<PlayerDefinePitchTBL, int, PlayerDefinePitch> {
public:
    static constexpr std::string_view fileName = "PlayerDefinePitch";
    static constexpr std::string_view description = "PlayerDefinePitchTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : player({1}) is not exists!";

    // Null without a log for an id below 1 (an empty pitch slot); null, and the miss logged,
    // for an id without a row.
    static const PlayerDefinePitch* GetData(int tID);

    const OrderedMap<int, PlayerDefinePitch>& dicData() const { return rows_; }

    PlayerDefinePitch ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerDefinePitch& data) { return data.tID; }

protected:
    PlayerDefinePitchTBL() = default;
};

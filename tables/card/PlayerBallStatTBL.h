#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "tables/card/PlayerPitchStat.h"

#include <array>
#include <string>
#include <string_view>

// A card's eight pitch slots, Pitch01 to Pitch08: each a pitch id and its six values.
struct PlayerBallStatData {
    int cardTID = 0;
    std::array<PlayerPitchStat, 8> ballStat{};
};

// "PlayerBallStat" by card id: the card id, then seven cells per slot. Refilled at every login.
class PlayerBallStatTBL : public KeyedTable<PlayerBallStatTBL, int, PlayerBallStatData> {
public:
    static constexpr std::string_view fileName = "PlayerBallStat";
    static constexpr std::string_view description = "PlayerBallStatTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : player({1}) is not exists!";

    // The card's first valid slot holding that pitch; null when the card has none (an id of 0
    // or less never matches, although empty slots carry it).
    static const PlayerPitchStat* GetBallStat(int cardTID, int pitchTID);
    static int GetCount() { return static_cast<int>(Inst().rows_.size()); }
    static const OrderedMap<int, PlayerBallStatData>& GetPlayerDataList() { return Inst().rows_; }

    PlayerBallStatData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerBallStatData& data) { return data.cardTID; }

protected:
    PlayerBallStatTBL() = default;
};

#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <array>
#include <string>
#include <string_view>

// A batter's scouting report: a weight for each swing zone (indexed by SwingzoneArea, entry 0
// unused) and the hit weights.
struct PlayerReportBatterData {
    int reportBatterTID = 0;  // the card id
    std::array<int, 10> courseAVG{};
    std::array<int, 8> hitWeight{};
};

// "PlayerReportBatter" by card id. Refilled at every login.
class PlayerReportBatterTBL : public KeyedTable<PlayerReportBatterTBL, int, PlayerReportBatterData> {
public:
    static constexpr std::string_view fileName = "PlayerReportBatter";
    static constexpr std::string_view description = "PlayerReportBatterTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : player({1}) is not exists!";

    const OrderedMap<int, PlayerReportBatterData>& dicData() const { return rows_; }

    PlayerReportBatterData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerReportBatterData& data) { return data.reportBatterTID; }

protected:
    PlayerReportBatterTBL() = default;
};

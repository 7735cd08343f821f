#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <array>
#include <string>
#include <string_view>

// A pitcher's scouting report: course weights (entries 1 to 9 the courses LeftUp to RightDown,
// entry 0 unused, 10 to 13 kept) and a weight for each pitch slot.
struct PlayerReportPitcherData {
    int reportPitcherTID = 0;  // the card id
    std::array<int, 14> courseWeight{};
    std::array<int, 8> pitchWeight{};
};

// "PlayerReportPitcher" by card id. Refilled at every login.
class PlayerReportPitcherTBL : public KeyedTable<PlayerReportPitcherTBL, int, PlayerReportPitcherData> {
public:
    static constexpr std::string_view fileName = "PlayerReportPitcher";
    static constexpr std::string_view description = "PlayerReportPitcherTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : player({1}) is not exists!";

    const OrderedMap<int, PlayerReportPitcherData>& dicData() const { return rows_; }

    PlayerReportPitcherData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerReportPitcherData& data) { return data.reportPitcherTID; }

protected:
    PlayerReportPitcherTBL() = default;
};

#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <string_view>

VESK_ENUM(PlayRuleType, int, (Inning1, 0), (Inning4, 1), (Inning9, 2), (TieBreaking, 3), (Max, 4))

struct PlayTypeSettingData {
    int TID = 0;
    PlayRuleType playRuleType = PlayRuleType::Max;
    int startInning = 0;
    int endInning = 0;
    int minPitchCount = 0;
    int maxPitchCount = 0;
};

// The rule types with their inning ranges and pitch counts, by id in file order. Refilled at
// every login.
class PlayTypeSettingTBL : public KeyedTable<PlayTypeSettingTBL, int, PlayTypeSettingData> {
public:
    static constexpr std::string_view fileName = "PlayTypeSetting";
    static constexpr std::string_view description = "PlayTypeSettingTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : PlayTypeSetting({1}) is not exists!";

    // The file writes a rule as its inning count, 0 for the tie-break: 0, 1, 4 and 9; anything
    // else is Max.
    static PlayRuleType ConvertPlayType(int value);

    // By id: null, and the miss logged.
    using KeyedTable::GetData;
    // The first row of the rule type in file order; null, and the miss logged.
    static const PlayTypeSettingData* GetData(PlayRuleType type);
    static const RowMap& GetDicData() { return rows(); }

    PlayTypeSettingData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayTypeSettingData& data) { return data.TID; }

protected:
    PlayTypeSettingTBL() = default;
};

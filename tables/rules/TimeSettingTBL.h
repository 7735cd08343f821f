#pragma once

#include "base/EnumNames.h"
#include "tables/WeightedDraw.h"

#include <string_view>

VESK_ENUM(TimeType, int, (Day, 0), (Sunset, 1), (Night, 2), (Max, 3))

struct TimeSettingData {
    int TID = 0;
    TimeType timeType = TimeType::Max;  // from the id
    int prob = 0;                       // the weight of a random draw
    bool timeActive = false;
    int nameTID = 0;                    // string id of the time's name
};

// The times of day a match can be played at, with the weights of a random draw. The list points
// into the dictionary; both are refilled at every login.
class TimeSettingTBL : public WeightedTable<TimeSettingTBL, TimeSettingData> {
public:
    static constexpr std::string_view fileName = "TimeSetting";
    static constexpr std::string_view description = "TimeSettingTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : TimeSetting({1}) is not exists!";

    // Ids 1, 2 and 3 are Day, Sunset and Night; any other id is Max.
    TimeType ConvertTimeType(int value) const;

    TimeSettingData ReadRow(const TableRow& row) const;

protected:
    TimeSettingTBL() = default;
};

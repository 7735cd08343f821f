#pragma once

#include "base/EnumNames.h"
#include "tables/WeightedDraw.h"

#include <string_view>

VESK_ENUM(WeatherType, int, (Sunny, 0), (Clouding, 1), (Drizzle, 2), (Max, 3))

struct WeatherSettingData {
    int TID = 0;
    WeatherType weatherType = WeatherType::Max;  // from the id
    int prob = 0;                                // the weight of a random draw
    int temp_Min = 0;
    int temp_Max = 0;
    bool weatherActive = false;
    std::string weatherIcon;
    int nameTID = 0;  // string id of the weather's name
};

// The weathers of a match with their temperature ranges and the weights of a random draw. The
// list points into the dictionary; both are refilled at every login.
class WeatherSettingTBL : public WeightedTable<WeatherSettingTBL, WeatherSettingData> {
public:
    static constexpr std::string_view fileName = "WeatherSetting";
    static constexpr std::string_view description = "WeatherSettingTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : WeatherSetting({1}) is not exists!";

    // Ids 1, 2 and 3 are Sunny, Clouding and Drizzle; any other id is Max.
    WeatherType ConvertWeatherType(int value) const;

    WeatherSettingData ReadRow(const TableRow& row) const;

protected:
    WeatherSettingTBL() = default;
};

/*
 * Reads one weather row by cell position and derives its type from the id.
 */
#include "tables/rules/WeatherSettingTBL.h"

WeatherSettingData WeatherSettingTBL::ReadRow(const TableRow& row) const {
    WeatherSettingData data;
    data.TID = row.Int(0);
    // Ids start at 1 and enumerators at 0: id 3 gives Drizzle, which is 2. Max marks an id with no
    // type.
    data.weatherType = ConvertWeatherType(data.TID);
    data.prob = row.Int(1);
    data.temp_Min = row.Int(2);
    data.temp_Max = row.Int(3);
    data.weatherActive = row.Flag(4);
    data.weatherIcon = row.Text(5);
    data.nameTID = row.Int(6);
    return data;
}

WeatherType WeatherSettingTBL::ConvertWeatherType(int value) const {
    switch (value) {
        case 1: return WeatherType::Sunny;
        case 2: return WeatherType::Clouding;
        case 3: return WeatherType::Drizzle;
        default: return WeatherType::Max;
    }
}

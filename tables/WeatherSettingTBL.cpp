/*
 * Loads the weather rows and serves them by id or by weighted random draw. Initialize passes the
 * fixed table name to LoadData, where LoadWeightedRows fills the dictionary, the list and the
 * weight sum together. Both static lookups read that state through the singleton, so loading has
 * to come first.
 */
#include "tables/WeatherSettingTBL.h"

#include "base/Format.h"
#include "tables/TableUtil.h"
#include "tables/WeightedDraw.h"

std::string WeatherSettingTBL::ToString() const { return Text::Format("WeatherSettingTBL({0})", dicData.size()); }

bool WeatherSettingTBL::Initialize() { return LoadData("TBL", "WeatherSetting"); }

void WeatherSettingTBL::Destroy() {
    listData.clear();
    dicData.clear();
}

bool WeatherSettingTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    // Returns before the containers are touched, so a failed open keeps the earlier rows.
    if (!reader.Open(path, file)) return false;
    return LoadWeightedRows(reader, dicData, listData, probMax_, [this](const TableRow& row) {
        WeatherSettingData data;
        data.TID = row.Int(0);
        // Derived from the id just read, not from a column: TID 2 gives Clouding.
        data.weatherType = ConvertWeatherType(data.TID);
        data.prob = row.Int(1);
        data.temp_Min = row.Int(2);
        data.temp_Max = row.Int(3);
        data.weatherActive = row.Flag(4);
        data.weatherIcon = row.Text(5);
        data.nameTID = row.Int(6);
        return data;
    });
}

WeatherType WeatherSettingTBL::ConvertWeatherType(int value) const {
    switch (value) {
        case 1: return WeatherType::Sunny;
        case 2: return WeatherType::Clouding;
        case 3: return WeatherType::Drizzle;
        default: return WeatherType::Max;
    }
}

const WeatherSettingData* WeatherSettingTBL::GetData(int TID) {
    const auto& self = Inst();
    return FindRowOrLog(self.dicData, TID, self, "[TBL] {0} : WeatherSetting({1}) is not exists!");
}

const WeatherSettingData* WeatherSettingTBL::GetRadomData() {
    return DrawByWeight(Inst().listData, Inst().probMax_);
}

#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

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
class WeatherSettingTBL : public Singleton<WeatherSettingTBL>, public ITable {
public:
    std::string ToString() const override;  // "WeatherSettingTBL(3)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override;

    bool LoadData(std::string_view path, std::string_view file);

    // Ids 1, 2 and 3 are Sunny, Clouding and Drizzle; any other id is Max.
    WeatherType ConvertWeatherType(int value) const;

    // Null, and the miss logged.
    static const WeatherSettingData* GetData(int TID);
    // A row drawn by weight (the active flag plays no part); null when nothing can be drawn.
    static const WeatherSettingData* GetRadomData();

    static const OrderedMap<int, WeatherSettingData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const WeatherSettingData*>& GetListData() { return Inst().listData; }
    // The sum of the weights of the last load; a failed load keeps the previous sum.
    int probMax() const { return probMax_; }

protected:
    WeatherSettingTBL() = default;

private:
    OrderedMap<int, WeatherSettingData> dicData;
    std::vector<const WeatherSettingData*> listData;
    int probMax_ = 0;
};

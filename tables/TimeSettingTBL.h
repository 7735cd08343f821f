#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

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
class TimeSettingTBL : public Singleton<TimeSettingTBL>, public ITable {
public:
    std::string ToString() const override;  // "TimeSettingTBL(3)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override;

    bool LoadData(std::string_view path, std::string_view file);

    // Ids 1, 2 and 3 are Day, Sunset and Night; any other id is Max.
    TimeType ConvertTimeType(int value) const;

    // Null, and the miss logged.
    static const TimeSettingData* GetData(int TID);
    // A row drawn by weight (the active flag plays no part); null when nothing can be drawn.
    static const TimeSettingData* GetRadomData();

    static const OrderedMap<int, TimeSettingData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const TimeSettingData*>& GetListData() { return Inst().listData; }
    // The sum of the weights of the last load; a failed load keeps the previous sum.
    int probMax() const { return probMax_; }

protected:
    TimeSettingTBL() = default;

private:
    OrderedMap<int, TimeSettingData> dicData;
    std::vector<const TimeSettingData*> listData;
    int probMax_ = 0;
};
